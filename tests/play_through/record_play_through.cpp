// Records the play-through input scripts: plays the stand-in from power-on on
// one model, choosing each frame's buttons by what the game shows, and writes
// them as an input script, one entry for each stretch a button is held. Each
// place the game arrives at is logged. The fixtures are made by
//   record_play_through kqv tests/fixtures/play_through.input
//   record_play_through nqv tests/fixtures/play_through_nqv.input

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "support/scripted_run.h"

namespace {

constexpr char kButtons[] = "UDLRABTS";

class Recorder {
 public:
  explicit Recorder(bool colour) : run_(colour) {}

  ScriptedRun& run() { return run_; }
  const ScriptedRun& run() const { return run_; }

  // `buttons` ("RA", "" for none) written into the script at this frame,
  // which the program holds in the next (scripted_run.h), and the frame run.
  void frame(const std::string& buttons) {
    for (int b = 0; b < 8; ++b) {
      if (buttons.find(kButtons[b]) == std::string::npos) continue;
      if (open_[b] >= 0 && entry_end(open_[b]) == uint64_t(run_.frame())) {
        ++run_.script().entries[size_t(open_[b])].length;
        continue;
      }
      QVDiffInputScript one;
      std::string error;
      qv_diff_parse_input_script((std::to_string(run_.frame()) + ":" + kButtons[b] + ":1").c_str(), &one, &error);
      open_[b] = int(run_.script().entries.size());
      run_.script().entries.push_back(one.entries.front());
      letters_.push_back(kButtons[b]);
    }
    run_.run_frame();
    log_place();
  }

  void hold(const std::string& buttons, int frames) {
    for (int i = 0; i < frames; ++i) frame(buttons);
  }

  // Frames until `arrived` holds after one, each holding what `buttons`
  // gives for its number counted from 0 here; false after `latest` frames.
  bool until(
      const std::function<bool()>& arrived, int latest,
      const std::function<std::string(int)>& buttons = [](int) { return ""; }) {
    for (int frames = 0; !arrived(); ++frames) {
      if (frames == latest) return false;
      frame(buttons(frames));
    }
    return true;
  }

  bool in(int state, int substate = -1) const {
    const Place p = run_.place();
    return p.state == state && (substate < 0 || p.substate == substate);
  }

  int x() const { return run_.player_x(); }

  std::string script() const {
    std::string text;
    const auto& entries = run_.script().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i != 0) text += ',';
      text += std::to_string(entries[i].start) + ":" + letters_[i] + ":" + std::to_string(entries[i].length);
    }
    return text;
  }

 private:
  uint64_t entry_end(int i) const {
    const QVDiffInputEntry& e = run_.script().entries[size_t(i)];
    return e.start + e.length;
  }

  void log_place() {
    const Place now = run_.place();
    if (now == last_) return;
    std::fprintf(stderr, "frame %d: state %d sub %02x level %d x %d\n", run_.frame(), now.state, now.substate,
                 now.level, x());
    last_ = now;
  }

  ScriptedRun run_;
  std::array<int, 8> open_ = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::string letters_;
  Place last_;
};

// `buttons` pressed for `length` frames every `period` frames, `held` in every frame.
std::function<std::string(int)> every(int period, const std::string& buttons, const std::string& held = "",
                                      int length = 2) {
  return [=](int frame) { return frame % period < length ? held + buttons : held; };
}

bool in_play(const Recorder& r) { return r.in(3, 0x11); }

// A level from its play to its end: Right held, A held 25 frames of every 50
// up to column `past`, then Right alone into the way out, `button` pressed
// each time the walk has stood still for a while.
bool play_level(Recorder& r, int past, const std::string& button) {
  if (!r.until([&] { return in_play(r); }, 300)) return false;
  if (!r.until([&] { return r.x() >= 16 * past || !in_play(r); }, 6000, every(50, "A", "R", 25))) return false;
  int last_x = -1, still = 0;
  return r.until([&] { return !in_play(r); }, 3000,
                 [&](int) {
                   still = r.x() == last_x ? still + 1 : 0;
                   last_x = r.x();
                   return still % 40 >= 8 && still % 40 < 10 ? "R" + button : std::string("R");
                 });
}

// A every 20 frames once a screen has shown itself for a second.
std::function<std::string(int)> a_on_the_screens(const Recorder& r) {
  auto shown = std::make_shared<std::pair<Place, int>>();
  return [&r, shown](int) {
    const Place now = {r.run().place().state, r.run().place().substate, -1};
    shown->second = now == shown->first ? shown->second + 1 : 0;
    shown->first = now;
    return shown->second >= 60 && shown->second % 20 < 2 ? "A" : "";
  };
}

// From the level's end through its tally, counter screen and save screens
// and the next level's entry screen to its set-up, or to the scene.
bool on_to_the_next(Recorder& r) {
  return r.until([&] { return r.in(3, 0x0D) || r.in(11); }, 20000, a_on_the_screens(r));
}

// From power-on or a soft reset: Start in the intro's title scene once it has
// shown itself, then on the title menu, after `menu` (Down for the second
// entry, the saved game).
bool through_the_title(Recorder& r, const std::string& menu) {
  if (!r.until([&] { return r.in(0, 0x13); }, 4000)) return false;
  r.hold("", 40);
  if (!r.until([&] { return !r.in(0, 0x13); }, 200, every(10, "S"))) return false;
  if (!r.until([&] { return r.in(0, 6); }, 600)) return false;
  r.hold("", 70);
  r.hold(menu, 2);
  r.hold("", 10);
  return r.until([&] { return !r.in(0, 6); }, 200, every(10, "S"));
}

// Level 26: Right alone over the coins to the card game's door, Up in it,
// the card game played with A, and from the way back to the level's door.
bool through_the_card_game(Recorder& r) {
  constexpr int kCardGameDoorColumn = 64;
  if (!r.until([&] { return in_play(r); }, 300)) return false;
  if (!r.until([&] { return r.x() >= 16 * kCardGameDoorColumn + 4; }, 2000, [](int) { return "R"; })) return false;
  if (!r.until([&] { return r.in(4); }, 200, every(20, "U", "", 4))) return false;
  if (!r.until([&] { return in_play(r); }, 20000, every(20, "A"))) return false;
  return play_level(r, 88, "U");
}

// The scene, with no button, to the closing sequence of game state 12; A
// every 60 frames to its totals screen, held a while; the soft reset.
bool through_the_scene(Recorder& r) {
  if (!r.until([&] { return r.in(12); }, 40000)) return false;
  if (!r.until([&] { return r.in(12, 0x0F); }, 5000, every(60, "A"))) return false;
  r.hold("", 200);
  r.hold("ABTS", 4);
  return true;
}

// On to the map (its entry screen left with A), where `moves` take the
// cursor to the level that A chooses, and on to that level's set-up.
bool choose_on_the_map(Recorder& r, const std::string& moves) {
  if (!r.until([&] { return r.in(1, 0x0A); }, 20000, every(20, "A"))) return false;
  r.hold("", 30);
  for (const char move : moves) {
    r.hold(std::string(1, move), 2);
    r.hold("", 40);
  }
  r.hold("A", 2);
  return on_to_the_next(r);
}

bool play(Recorder& r) {
  const std::pair<const char*, std::function<bool()>> stages[] = {
      {"the title", [&] { return through_the_title(r, ""); }},
      {"the opening", [&] { return on_to_the_next(r); }},
      {"level 0's second way out", [&] { return play_level(r, 140, "B"); }},
      {"level 25", [&] { return on_to_the_next(r) && play_level(r, 88, "U"); }},
      {"level 26", [&] { return on_to_the_next(r) && through_the_card_game(r); }},
      {"level 27", [&] { return on_to_the_next(r) && play_level(r, 104, "U"); }},
      {"level 28", [&] { return on_to_the_next(r) && play_level(r, 86, "B"); }},
      {"level 29", [&] { return on_to_the_next(r) && play_level(r, 86, "B"); }},
      {"scene 2", [&] { return on_to_the_next(r) && through_the_scene(r); }},
      {"the title again", [&] { return through_the_title(r, "D"); }},
      // From level 29 back along the road to level 0, and from it to level 1.
      {"level 0 from the map", [&] { return choose_on_the_map(r, "UUUUU") && play_level(r, 124, "B"); }},
      {"level 1 from the map", [&] { return choose_on_the_map(r, "D") && play_level(r, 86, "B"); }},
  };
  for (const auto& [name, stage] : stages) {
    if (!stage()) {
      std::fprintf(stderr, "stuck in %s at frame %d\n", name, r.run().frame());
      return false;
    }
  }
  // Level 1's end screen shown a while.
  r.hold("", 60);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: record_play_through kqv|nqv SCRIPT\n");
    return 2;
  }
  Recorder recorder(std::string(argv[1]) == "kqv");
  const bool played = play(recorder);
  std::ofstream(argv[2]) << recorder.script() << "\n";
  std::fprintf(stderr, "%zu entries, %d frames\n", recorder.run().script().entries.size(), recorder.run().frame());
  return played ? 0 : 1;
}
