// The play-through input scripts (tests/fixtures/play_through.input on the
// colour model, play_through_nqv.input on the monochrome one) replayed from
// power-on, frame by frame as the headless program runs them, in one run per
// model:
// - each arrival (the first frame after which the game state or the level
//   differs from the frame before) is the game state, sub-state and level
//   that the game's rules give next, all along the road;
// - the closing screen's final section ends, without a press, in the game
//   frame its timeline gives;
// - the screens the road passes show pictures (screen_picture_check.h), each
//   in a frame a little after its arrival;
// - from savestates the replay makes, translated and interpreted runs agree
//   over four windows of the road, without memory, and over one of them with
//   all memory compared after every instruction.
// A long run: its own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screen_picture_check.h"
#include "state/savestate.h"
#include "support/program_run.h"
#include "support/scripted_run.h"

namespace {

// An arrival: the place of the frame in which the game enters a game state
// or a level (sub-state -1 in the road's table: whichever).
using Arrival = Place;

// A test of where the replay is.
using PlaceTest = std::function<bool(const ScriptedRun&)>;

// The road as the game's rules lead it: a level's end opens the counter
// screen (game state 10), which returns to the level state's steps after a
// level at the save screen (0x55), which takes the successor level (0x5B)
// and leaves through the scene screens of game state 2 for it; the successor
// table's rows lead level 0, left the second way, to level 25 and level 29 to
// scene 2 (game state 11), whose end is game state 12. The soft reset there
// clears the work RAM and starts again (game state 0), the start-up reads the
// saved game (level 29) and the title's saved game opens the map (game state
// 1, progress mode 1), on which the cursor walks back along the road; after a
// level the map comes back (sub-state 6).
std::vector<Arrival> after_a_level(int level, int next) {
  return {{10, 0, level}, {3, 0x55, level}, {3, 0x5B, next}, {2, 0, next}, {3, 0, next}};
}

std::vector<Arrival> road_arrivals() {
  std::vector<Arrival> road = {{2, 0, 0}, {3, 0, 0}};
  const auto add = [&road](const std::vector<Arrival>& more) { road.insert(road.end(), more.begin(), more.end()); };
  add(after_a_level(0, 25));
  add(after_a_level(25, 26));
  add({{4, 0, 26}, {3, 0x12, 26}});  // the card game's door, and the area change back
  add(after_a_level(26, 27));
  add(after_a_level(27, 28));
  add(after_a_level(28, 29));
  add({{10, 0, 29}, {3, 0x55, 29}, {11, 0, 29}, {12, 0, 29}});
  add({{12, 0x12, 0}, {0, 0, 0}, {0, -1, 29}, {1, 0, 29}});
  add({{1, 0x0A, 28}, {1, 0x0A, 27}, {1, 0x0A, 26}, {1, 0x0A, 25}, {1, 0x0A, 0}, {2, 0, 0}, {3, 0, 0}});
  add({{10, 0, 0}, {3, 0x55, 0}, {1, 6, 0}, {1, 0x0A, 1}, {2, 0, 1}, {3, 0, 1}});
  return road;
}

// The final section of the closing screen (scene step 0x18) runs its
// timeline's steps one game frame each time the main loop passes: 0x3C
// frames of the song's wait, one to show the actors, their palette fade-in
// (0x5A + 0x18), the attribute rows' wait (0x78), the rise (0x38), then the
// three lines of text, each a wait of 0x3C, a table of 8 frames a tile (12,
// 8 and 14 tiles), its number's table (one frame), a wait of 0x1E and the
// number's 7 tiles; the skip past the record line and the step without a new
// record (one frame each), a wait of 0x78, and without a press 512 frames of
// the two button steps, in whose last the section ends and takes the exit
// step, which enters game state 12 in the next.
constexpr int kFinalSectionFrames = [] {
  int frames = 0x3C + 1 + 0x5A + 0x18 + 0x78 + 0x38;
  for (const int tiles : {12, 8, 14}) frames += 0x3C + 8 * tiles + 1 + 0x1E + 8 * 7;
  return frames + 1 + 1 + 0x78 + 512 + 1;
}();
constexpr int kFinalSectionStep = 0x18;

// A screen's picture, judged by its row of the pictures' tables in the frame
// `settle` frames after the first in which `arrived` holds.
struct Moment {
  std::string screen;
  PlaceTest arrived;
  int settle;
};

PlaceTest in(int state, int substate, int level = -1) {
  return [=](const ScriptedRun& run) {
    const Place p = run.place();
    return p.state == state && p.substate == substate && (level < 0 || p.level == level);
  };
}

// The new game's opening (game state 2 before level 0 is first played) at its
// scene `scene`, counted from 0 in w_screen_step.
PlaceTest in_opening_scene(int scene) {
  return [=](const ScriptedRun& run) { return run.place().state == 2 && run.bank1(w_screen_step) == scene; };
}

std::vector<Moment> road_moments() {
  std::vector<Moment> moments = {
      {"intro's first scene", in(0, 15), 2},
      {"intro's title scene", in(0, 19), 30},
      {"title menu", in(0, 6), 60},
  };
  for (int scene = 0; scene < 7; ++scene) {
    moments.push_back({"opening scene " + std::to_string(scene + 1), in_opening_scene(scene), 150});
  }
  const std::vector<Moment> road = {
      {"level 0 entry screen", in(3, 0x0B, 0), 31},
      {"level 0", in(3, 0x11, 0), 60},
      {"level end", in(3, 0x53), 50},
      {"counter screen", in(10, 8), 30},
      {"save screen", in(3, 0x58), 50},
      {"saved screen", in(3, 0x5C), 10},
      {"level 1 entry screen", in(3, 0x0B, 1), 31},
      {"card game", in(4, 4), 60},
      {"scene 2", in(11, 6), 120},
      {"closing screen", in(11, 0x14), 120},
      {"totals screen", in(12, 0x12), 30},
      {"level-selection map", in(1, 0x0A), 20},
  };
  moments.insert(moments.end(), road.begin(), road.end());
  return moments;
}

std::string fixture_text(const std::string& name) {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/fixtures/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  while (!script.empty() && (script.back() == '\n' || script.back() == ' ')) script.pop_back();
  return script;
}

// The script's presses from frame `from` on, counted from it.
std::string presses_from(const QVDiffInputScript& script, int from) {
  static constexpr char kDirections[] = "RLUD", kButtons[] = "ABTS";
  std::string text;
  for (const QVDiffInputEntry& e : script.entries) {
    if (e.start + e.length <= uint64_t(from)) continue;
    std::string held;
    for (int bit = 0; bit < 4; ++bit) {
      if (!(e.direction_mask & (1 << bit))) held += kDirections[bit];
      if (!(e.button_mask & (1 << bit))) held += kButtons[bit];
    }
    const uint64_t start = std::max<uint64_t>(e.start, uint64_t(from));
    if (!text.empty()) text += ',';
    text += std::to_string(start - uint64_t(from)) + ":" + held + ":" + std::to_string(e.start + e.length - start);
  }
  return text;
}

// A window of the road for the differential runs: its savestate is made at
// the end of the first frame after which `starts` holds, and it runs until
// `after` frames past the first frame after that in which `ends` holds, at
// most kWindowFrames; without `ends`, `after` frames.
struct Window {
  std::string name;
  PlaceTest starts, ends;
  int after;
};

// Level 26's play with the player past column `column`.
bool in_level_26_past(const ScriptedRun& run, int column) {
  return run.place() == Place{3, 0x11, 26} && run.player_x() >= 16 * column;
}

PlaceTest in_state(int state) {
  return [=](const ScriptedRun& run) { return run.place().state == state; };
}

constexpr int kWindowFrames = 1400, kLockstepFrames = 300;

// Without memory: a level's end into its successor (level 25's end screen,
// its counter and save screens, the scene screens and level 26's start, to
// its play), the card game's door (the walk into it, Up, the card game and
// the area change back), the scene's start (its set-up, fades, screen load
// and opening split effect, and its first section's actors) and the map's
// entry (its entry screen, the map, the cursor's walk back and the choice of
// level 0, to the level's set-up). In lock-step, all memory compared: the map
// from the first frame of its own step, 300 frames of the cursor's walk back,
// the choice and the way out of the map.
const Window kWindows[] = {
    {"a level's end", in(3, 0x50, 25), in(3, 0x11, 26), 30},
    {"the door", [](const ScriptedRun& run) { return in_level_26_past(run, 60); }, in(3, 0x13, 26), 60},
    {"the scene's start", in_state(11), in(11, 6), 300},
    {"the map's entry", in_state(1), in(3, 0x0D, 0), 30},
};
const Window kLockstepWindow = {"the map", in(1, 0x0A), nullptr, kLockstepFrames};

// A window as the replay found it: its savestate, its first frame and
// length, and the place the replay reached at its end.
struct WindowRun {
  std::filesystem::path state;
  int start = -1, frames = -1;
  Place end;
};

// What the replay found.
struct Findings {
  std::vector<Arrival> arrivals;
  std::map<std::string, SeenScreen> seen;
  std::map<std::string, WindowRun> windows;
  int final_section_frames = -1;  // game frames, counted as the main loop passes
  Place last;
};

std::vector<Window> all_windows() {
  std::vector<Window> windows(std::begin(kWindows), std::end(kWindows));
  windows.push_back(kLockstepWindow);
  return windows;
}

// The frame after the script's last press and 60 more (level 1's end screen).
int replay_end(const QVDiffInputScript& presses) {
  int last = 0;
  for (const QVDiffInputEntry& e : presses.entries) last = std::max(last, int(e.start + e.length));
  return last + 60;
}

// The replay of `presses` from power-on, the windows' savestates in `dir`.
Findings replay_the_road(bool colour, const QVDiffInputScript& presses, const std::filesystem::path& dir) {
  ScriptedRun run(colour);
  run.script() = presses;
  Findings found;
  const std::vector<Moment> moments = road_moments();
  const std::vector<Window> windows = all_windows();
  std::map<std::string, int> arrived_at;  // a moment's first frame
  int game_frames = 0, final_section_start = -1;
  Place before = run.place();
  uint8_t counter = run.bank0(w_frame_counter);
  for (const int end = replay_end(presses); run.frame() < end;) {
    const auto look = std::find_if(moments.begin(), moments.end(), [&](const Moment& m) {
      return arrived_at.count(m.screen) && run.frame() == arrived_at[m.screen] + m.settle;
    });
    if (look != moments.end() && !found.seen.count(look->screen)) {
      run.start_frame();
      const FrameLines lines = run_frame_by_lines(run.ctx());
      run.end_frame();
      found.seen[look->screen] = seen_screen(run.ctx(), run.frame(), lines);
    } else {
      run.run_frame();
    }
    game_frames += uint8_t(run.bank0(w_frame_counter) - counter);
    counter = run.bank0(w_frame_counter);
    for (const Moment& m : moments) {
      if (!arrived_at.count(m.screen) && m.arrived(run)) arrived_at[m.screen] = run.frame();
    }
    for (size_t i = 0; i < windows.size(); ++i) {
      const Window& w = windows[i];
      WindowRun& window = found.windows[w.name];
      if (window.start < 0 && w.starts(run)) {
        window = {dir / ("window" + std::to_string(i) + ".state"), run.frame(), w.ends ? -1 : w.after, {}};
        EXPECT_TRUE(qv_context_save_state_file(run.ctx(), window.state.c_str())) << w.name;
      } else if (window.start >= 0 && window.frames < 0 &&
                 (w.ends(run) || run.frame() - window.start == kWindowFrames)) {
        window.frames = std::min(kWindowFrames, run.frame() - window.start + w.after);
      }
      if (window.start >= 0 && run.frame() == window.start + window.frames) window.end = run.place();
    }
    const Place now = run.place();
    if (now.state != before.state || now.level != before.level) {
      found.arrivals.push_back({now.state, now.substate, now.level});
      if (now.state == 12 && before.state == 11) found.final_section_frames = game_frames - final_section_start;
    }
    if (now.state == 11 && now.substate == kFinalSectionStep && before.substate != kFinalSectionStep) {
      final_section_start = game_frames;
    }
    before = now;
  }
  found.last = run.place();
  return found;
}

void expect_the_road(const std::vector<Arrival>& arrivals) {
  const std::vector<Arrival> road = road_arrivals();
  for (size_t i = 0; i < std::max(road.size(), arrivals.size()); ++i) {
    if (i >= road.size() || i >= arrivals.size()) {
      ADD_FAILURE() << "arrival " << i << (i < road.size() ? " missing: " : " not expected: ")
                    << (i < road.size() ? road[i] : arrivals[i]);
      continue;
    }
    Arrival expected = road[i];
    if (expected.substate < 0) expected.substate = arrivals[i].substate;
    EXPECT_EQ(arrivals[i], expected) << "arrival " << i;
  }
}

// Each row of the pictures' tables whose screen the road passes, judged.
void expect_the_pictures(const std::map<std::string, SeenScreen>& seen, const char* model) {
  const std::vector<Moment> moments = road_moments();
  std::vector<ScreenPicture> rows(std::begin(kScreenPictures), std::end(kScreenPictures));
  rows.insert(rows.end(), std::begin(kRoadScreenPictures), std::end(kRoadScreenPictures));
  for (const ScreenPicture& screen : rows) {
    const auto on_the_road = [&](const Moment& m) { return m.screen == screen.name; };
    if (std::none_of(moments.begin(), moments.end(), on_the_road)) continue;
    const auto found = seen.find(screen.name);
    if (found == seen.end()) {
      ADD_FAILURE() << screen.name << " not reached";
      continue;
    }
    expect_screen_picture(screen, found->second, model);
  }
}

// The window from its savestate with the script's presses, translated and
// interpreted, to the place the replay reached at its end.
void expect_the_window_matched(const std::string& model_option, const Window& w, const WindowRun& window,
                               const QVDiffInputScript& presses, const std::filesystem::path& dir) {
  SCOPED_TRACE(w.name);
  ASSERT_NE(window.end.state, -1) << "the window never ended in the replay";
  const std::filesystem::path dump = dir / "end.json";
  // The differential runner holds its script's frame F in its frame F, the
  // program one frame later (scripted_run.h).
  const std::string there = presses_from(presses, window.start - 1);
  if (w.ends) {
    const ProgramRun run = run_matched_to_dump(model_option, window.state, window.frames, dump, there);
    expect_generated_fallbacks_only_at(
        run, [](unsigned bank, unsigned address) { return interpreted_code(true, bank, address); });
  } else {
    const ProgramRun run = run_program(
        model_option + " --input \"" + there + "\" --differential --differential-state '" + window.state.string() +
        "' --differential-frames " + std::to_string(window.frames) + " --dump-state '" + dump.string() + "'");
    EXPECT_EQ(run.exit_code, 0) << run.log;
    EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  }
  const Place end = {dumped_byte(dump, w_game_state), dumped_byte(dump, w_game_substate), dumped_byte(dump, w_level)};
  EXPECT_EQ(end, window.end) << "where the replay was " << window.frames << " frames after the window's start";
}

class PlayThroughProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  bool colour() const { return std::string(GetParam()) == "kqv"; }
  std::string model_option() const { return std::string(" --model ") + GetParam(); }
};

TEST_P(PlayThroughProgramRunOnModel, ReplaysTheRoadFromPowerOn) {
  QVDiffInputScript presses;
  std::string error;
  const std::string script = fixture_text(colour() ? "play_through.input" : "play_through_nqv.input");
  ASSERT_TRUE(qv_diff_parse_input_script(script.c_str(), &presses, &error)) << error;
  Scratch files;
  const Findings found = replay_the_road(colour(), presses, files.path);

  expect_the_road(found.arrivals);
  EXPECT_EQ(found.last, (Place{3, found.last.substate, 1})) << "in level 1";
  EXPECT_GE(found.last.substate, 0x50) << "level 1 ended";
  EXPECT_EQ(found.final_section_frames, kFinalSectionFrames) << "the closing screen's end";
  expect_the_pictures(found.seen, GetParam());

  // The windows on the colour model alone: the monochrome replay checks its
  // road, and the windows' CPU time counts twice as much as the replays'.
  if (!colour()) return;
  for (const Window& w : all_windows()) {
    expect_the_window_matched(model_option(), w, found.windows.at(w.name), presses, files.path);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, PlayThroughProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
