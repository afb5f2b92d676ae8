// Every screen on the way from power-on to the level and back shows a
// picture, on both models: one run of the translated program per model from
// power-on, pressing buttons as a player does when each screen comes (Start
// in the intro's title scene and on the title menu, A on level 0's entry
// screen once it takes a button, a walk to the lever and a strike that ends
// the level, A on the tally, on the counter screen and on the saved screen, A
// on level 1's entry screen, Select in level 1, its last entry). The same run
// then enters the screens that play does not reach yet as the game's own way
// in leaves them, with the states their program checks start from: the
// level-marks window and the number grid with levels won, the level-selection
// map and its confirmation, level 1 again, the card game behind a door, scene
// 1 after a level and scene 6. Each screen of the table (screen_pictures_table.h) is judged in a frame a little after
// the first one in which the run arrives at its game state and sub-state (or,
// in the new game's opening, its scene), as screen_picture_check.h judges it.
// A long run: its own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "differential/input_script.h"
#include "screen_picture_check.h"
#include "state/savestate.h"
#include "support/fixtures.h"
#include "support/map_entry.h"
#include "support/marks_board.h"
#include "support/program_run.h"

namespace {

using Arrival = std::function<bool(QVContext*)>;

// The program from power-on, frame by frame, with the buttons a player holds.
class Player {
 public:
  explicit Player(bool colour) : ctx_(make_cartridge_context(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1)) {
    ctx_->joypad_state = pad_.bytes;
  }
  ~Player() { ctx_->joypad_state = nullptr; }

  QVContext* ctx() { return ctx_.get(); }
  int frame() const { return frame_; }

  // Frames holding `held` ("R", "" for none) until `arrived` holds after one;
  // false when it has not within `latest` frames.
  bool run_until(const Arrival& arrived, int latest, const std::string& held = "") {
    for (int frames = 0; !arrived(ctx()); ++frames) {
      if (frames == latest) return false;
      run_frames(1, held);
    }
    return true;
  }

  void run_frames(int frames, const std::string& held = "") {
    for (int i = 0; i < frames; ++i) {
      start_frame(held);
      qv_run_cycles(ctx(), 0);
      end_frame();
    }
  }

  // `buttons` pressed for two frames.
  void press(const std::string& buttons) { run_frames(2, buttons); }

  // One frame without a button, what it shows kept as `screen`'s.
  SeenScreen look() {
    start_frame("");
    const FrameLines lines = run_frame_by_lines(ctx());
    end_frame();
    return seen_screen(ctx(), frame_, lines);
  }

 private:
  void start_frame(const std::string& held) {
    script_.entries.clear();
    std::string error;
    if (!held.empty()) qv_diff_parse_input_script(("0:" + held + ":1").c_str(), &script_, &error);
    script_.frame_counter = 0;
    qv_reset_frame(ctx());
    qv_diff_apply_input_state(&script_, ctx(), &pad_);
  }

  void end_frame() {
    qv_write8(ctx(), 0xFF70, 1);
    ++frame_;
  }

  QVContextPtr ctx_;
  QVDiffInputScript script_;
  QVDiffJoypadState pad_;
  int frame_ = 0;
};

uint8_t bank1(QVContext* c, uint16_t address) { return c->wram[0x1000 + (address - 0xD000)]; }

Arrival in_state(int state, int substate) {
  return [=](QVContext* c) { return memory(c, w_game_state) == state && memory(c, w_game_substate) == substate; };
}

// The new game's opening (game state 2, the scene screens' sub-mode 1) at
// its scene `scene`, counted from 0 in w_screen_step.
Arrival in_opening_scene(int scene) {
  return [=](QVContext* c) { return memory(c, w_game_state) == 2 && bank1(c, w_screen_step) == scene; };
}

// The game state just left.
Arrival leaves_state(int state, int substate) { return [=](QVContext* c) { return !in_state(state, substate)(c); }; }

// The card game of game state 4 at its step `step`.
Arrival in_card_game_step(int step) {
  return [=](QVContext* c) { return memory(c, w_game_state) == 4 && memory(c, w_state4_step) == step; };
}

// The card game's first step, its eight cards face up, once its timer has
// run `frames` of the 40 after which they turn face down.
Arrival in_card_game_faces_shown(int frames) {
  return [=](QVContext* c) { return in_card_game_step(0)(c) && memory(c, w_state4_step_timer) == frames; };
}

constexpr int kMapFrameStep = 10;
constexpr int kCardChoiceStep = 4;
// The scenes' steps: the first section (6); scene 1's second screen, whose
// section (12) is the first with figures; scene 1's closing sections.
constexpr int kFirstSectionStep = 0x06, kScene1FiguresStep = 0x0C;
constexpr int kClosingSection1Step = 0x14, kFinalSectionStep = 0x18;
constexpr int kFinalSectionTotalsWritten = 1100;
constexpr int kChartStep = 3, kTotalsFadeOutStep = 0x0F, kTotalsWaitStep = 0x12;
constexpr int kCopyTheMovesMenuStep = 3, kCopyTheMovesTurnStep = 9;
// The too-few-units screen's step that waits for the slide and then a button.
constexpr int kBoardButtonStep = 6;
constexpr uint8_t kCopyTheMovesPosition = 0x33;

// Game state 4's first frame as a level's door leaves the level, to resume
// at sub-state 12 with its view restored, 250 on the third counter.
void enter_card_game(QVContext* c) {
  memory(c, w_game_state) = 4;
  memory(c, w_game_substate) = 0;
  memory(c, w_return_substate) = 0x12;
  memory(c, w_state4_door) = 1;
  put(c, w_door_saved_scroll, {memory(c, h_scroll_y), memory(c, h_scroll_x)});
  put(c, w_bcd_counter3, {0x02, 0x50});
  memory(c, w_level_bit1_set) = 0;
}

// The number grid of game state 10 as a level's end leaves it, with too few
// units for a round, so that it slides down to the board of the level marks.
void enter_number_grid(QVContext* c) {
  memory(c, w_game_state) = 10;
  memory(c, w_game_substate) = 0;
  memory(c, w_return_substate) = 0x55;
  put(c, w_bcd_counter6, {0x00, 0x00, 0x10});
}

// The number grid's screen slid down to the board of the level marks, which
// waits for a button.
bool number_grid_slid_down(QVContext* c) {
  return memory(c, w_game_state) == 10 && memory(c, w_state10_step) == kBoardButtonStep &&
         memory(c, w_scroll_slide) == 0;
}

// Marks on every row of the boards and at the ends of their rows; level 1,
// the current level where the run looks, is left to each look.
const std::vector<int> kOtherLevelsWon = {0, 2, 9, 10, 19, 25, 26, 27, 28, 29, 33, 40, 49};

// Every level 0-49.
std::vector<int> every_level() {
  std::vector<int> levels;
  for (int level = 0; level < 50; ++level) levels.push_back(level);
  return levels;
}

// Game state 11 as a level's end leaves it, scene `scene` selected.
void enter_scene(QVContext* c, uint8_t scene) {
  memory(c, w_game_state) = 0x0B;
  memory(c, w_game_substate) = 0;
  memory(c, w_scene_select) = scene;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_fade_active) = 1;
}

// The frames after the level's set-up at which the walk to the lever jumps
// over the walker and, stopped by the lever, strikes it (from first runs).
constexpr PerModelFrames kWalkerJump = {836, 818}, kLeverStrike = {1110, 1089};
constexpr int kJumpFrames = 25;

class ScreenPicturesProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

TEST_P(ScreenPicturesProgramRunOnModel, EveryScreenShowsAPicture) {
  Player player(colour());
  std::map<std::string, SeenScreen> seen;
  // Arrives, lets the screen settle for `settle` frames and looks at it.
  const auto arrive_and_look = [&](const std::string& screen, const Arrival& arrived, int latest, int settle) {
    const bool arrived_in_time = player.run_until(arrived, latest);
    EXPECT_TRUE(arrived_in_time) << screen << " not reached by frame " << player.frame();
    if (!arrived_in_time) return false;
    player.run_frames(settle);
    seen[screen] = player.look();
    return true;
  };
  // The intro's first scene once its last figure has come into view, its
  // title scene during the hold before the band drops, then Start.
  ASSERT_TRUE(arrive_and_look("intro's first scene", in_state(0, 15), 1200, 2));
  ASSERT_TRUE(arrive_and_look("intro's title scene", in_state(0, 19), 600, 30));
  player.press("S");
  ASSERT_TRUE(arrive_and_look("title menu", in_state(0, 6), 600, 60));
  player.press("S");
  for (int scene = 0; scene < 7; ++scene) {
    ASSERT_TRUE(arrive_and_look("opening scene " + std::to_string(scene + 1), in_opening_scene(scene), 3000, 150));
  }
  // The entry screen takes a button 30 frames after it is first run.
  ASSERT_TRUE(arrive_and_look("level 0 entry screen", in_state(3, 0x0B), 600, 31));
  player.press("A");
  ASSERT_TRUE(player.run_until(in_state(3, 0x0D), 200));
  const int set_up = player.frame();
  player.run_frames(kWalkerJump.of(colour()), "R");
  player.run_frames(kJumpFrames, "RA");
  ASSERT_TRUE(player.run_until(in_state(3, 0x11), 1));
  player.run_frames(60, "R");
  seen["level 0"] = player.look();
  player.run_frames(set_up + kLeverStrike.of(colour()) - player.frame(), "R");
  player.press("B");
  ASSERT_TRUE(arrive_and_look("level end", in_state(3, 0x53), 600, 60));
  player.press("A");
  ASSERT_TRUE(arrive_and_look("counter screen", in_state(10, 8), 200, 30));
  // Once its figure has shown itself, the screen slides down to the board of
  // the level marks, none won yet.
  ASSERT_TRUE(arrive_and_look("number grid's level marks", number_grid_slid_down, 600, 10));
  // The screen closes on a button once its figure has shown itself.
  for (int tries = 0; tries < 30 && memory(player.ctx(), w_game_state) == 10; ++tries) {
    player.press("A");
    player.run_frames(20);
  }
  ASSERT_TRUE(arrive_and_look("save screen", in_state(3, 0x58), 200, 70));
  ASSERT_TRUE(arrive_and_look("saved screen", in_state(3, 0x5C), 200, 10));
  player.press("A");
  ASSERT_TRUE(arrive_and_look("level 1 entry screen", in_state(3, 0x0B), 300, 31));
  EXPECT_EQ(bank1(player.ctx(), w_level), 1);
  player.press("A");
  ASSERT_TRUE(player.run_until(in_state(3, 0x11), 300));
  player.run_frames(30);
  player.press("T");
  ASSERT_TRUE(arrive_and_look("pause menu", in_state(5, 4), 200, 30));
  // A on the first entry shows the level-marks screen, B leaves it for the
  // menu again, and the last entry, Down from there, shows the level-marks window.
  player.press("A");
  ASSERT_TRUE(arrive_and_look("pause menu's level marks", in_state(5, 9), 200, 30));
  player.press("B");
  ASSERT_TRUE(player.run_until(in_state(5, 4), 200));
  player.press("D");
  player.run_frames(2);
  player.press("A");
  ASSERT_TRUE(arrive_and_look("level-marks window", in_state(5, 0x1A), 200, 30));
  // B leaves it for the menu, and A on the entry shows it again: with levels
  // won, the current one among them under its figure, then with all fifty
  // under the figure of the whole.
  const auto look_at_window_again = [&](const std::string& screen) {
    player.press("B");
    EXPECT_TRUE(player.run_until(in_state(5, 4), 200)) << screen;
    player.run_frames(2);
    player.press("A");
    return arrive_and_look(screen, in_state(5, 0x1A), 200, 30);
  };
  std::vector<int> won = kOtherLevelsWon;
  won.push_back(1);
  win_levels(player.ctx(), won);
  ASSERT_TRUE(look_at_window_again("level-marks window, levels won"));
  win_levels(player.ctx(), every_level());
  ASSERT_TRUE(look_at_window_again("level-marks window, every level won"));
  win_levels(player.ctx(), {});

  // The screens that play does not reach yet, each entered as the game's own
  // way in leaves it (the states the screens' program checks start from).
  // The map with level 2 kept in progress: Down to level 1 and A ask whether
  // to drop it; Left and A drop it, and level 1 is played.
  enter_map(player.ctx(), 0, 2);
  ASSERT_TRUE(arrive_and_look("level-selection map", in_state(1, kMapFrameStep), 300, 30));
  player.press("D");
  player.run_frames(10);
  player.press("A");
  ASSERT_TRUE(arrive_and_look("map's confirmation", leaves_state(1, kMapFrameStep), 100, 40));
  player.press("L");
  player.run_frames(10);
  player.press("A");
  ASSERT_TRUE(player.run_until(in_state(3, 0x0B), 300));
  player.run_frames(31);
  player.press("A");
  ASSERT_TRUE(player.run_until(in_state(3, 0x11), 300));
  player.run_frames(150);
  // The number grid as a level's end leaves it with levels won: their marks
  // on the board it slides down to; then the level goes on where it was.
  const Scratch scratch;
  const std::string level_play = (scratch.path / "level_play.state").string();
  ASSERT_TRUE(qv_context_save_state_file(player.ctx(), level_play.c_str()));
  win_levels(player.ctx(), kOtherLevelsWon);
  enter_number_grid(player.ctx());
  ASSERT_TRUE(arrive_and_look("number grid's level marks, levels won", number_grid_slid_down, 600, 10));
  ASSERT_TRUE(qv_context_load_state_file(player.ctx(), level_play.c_str()));
  // The card game behind a door of level 1, its cards face up, then at its
  // choice of a round, the cards put away.
  enter_card_game(player.ctx());
  ASSERT_TRUE(arrive_and_look("card game's cards", in_card_game_faces_shown(20), 600, 0));
  ASSERT_TRUE(arrive_and_look("card game", in_card_game_step(kCardChoiceStep), 600, 10));
  // Scene 1 after a level, in its second screen's section with its figures
  // risen, then the closing screen it ends on, in its first section and in
  // its final one once the three totals are written (the first 20 steps of
  // its timeline take 1064 frames), before its button steps end it.
  enter_scene(player.ctx(), 1);
  ASSERT_TRUE(arrive_and_look("scene 1 after a level", in_state(0x0B, kScene1FiguresStep), 3000, 100));
  ASSERT_TRUE(arrive_and_look("closing screen", in_state(0x0B, kClosingSection1Step), 3000, 120));
  ASSERT_TRUE(arrive_and_look("closing screen's final section", in_state(0x0B, kFinalSectionStep), 20000,
                              kFinalSectionTotalsWritten));
  // A once the final section waits for it leads into game state 12, where
  // the totals screen comes after a scene 6 with a new record: its fade-out
  // step, the scenes' screen work cleared as they leave it.
  for (int tries = 0; tries < 60 && memory(player.ctx(), w_game_state) == 0x0B; ++tries) {
    player.press("A");
    player.run_frames(30);
  }
  ASSERT_TRUE(player.run_until(in_state(0x0C, kChartStep), 600));
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(player.ctx(), a) = 0;
  memory(player.ctx(), w_game_substate) = kTotalsFadeOutStep;
  memory(player.ctx(), w_scene_select) = 6;
  memory(player.ctx(), w_record_new) = 1;
  ASSERT_TRUE(arrive_and_look("totals screen", in_state(0x0C, kTotalsWaitStep), 3000, 30));
  // The copy-the-moves game from the map's position 33, which the completed
  // game opens: A on the map, its menu; Down twice, A for the fee and A for
  // the tally, its play screen in the first turn.
  enter_map(player.ctx(), kCopyTheMovesPosition, kNoKeptLevel);
  put(player.ctx(), w_bcd_counter6, {0x00, 0x01, 0x50});  // 150 units, enough for the fee
  ASSERT_TRUE(player.run_until(in_state(1, kMapFrameStep), 300));
  player.run_frames(2);
  player.press("A");
  ASSERT_TRUE(arrive_and_look("copy-the-moves menu", in_state(16, kCopyTheMovesMenuStep), 300, 80));
  for (const char* button : {"D", "D", "A", "A"}) {
    player.press(button);
    player.run_frames(4);
  }
  arrive_and_look("copy-the-moves play screen", in_state(16, kCopyTheMovesTurnStep), 600, 20);
  // Scene 6, another screen set and other figures, in its first section.
  enter_scene(player.ctx(), 6);
  arrive_and_look("scene 6 after a level", in_state(0x0B, kFirstSectionStep), 3000, 300);

  for (const ScreenPicture& screen : kScreenPictures) {
    const auto found = seen.find(screen.name);
    if (found == seen.end()) {
      ADD_FAILURE() << screen.name << " not reached";
      continue;
    }
    expect_screen_picture(screen, found->second, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ScreenPicturesProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
