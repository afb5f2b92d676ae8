// Every screen on the way from power-on to the level and back shows a
// picture, on both models: one run of the translated program per model from
// power-on, pressing buttons as a player does when each screen comes (Start
// in the intro's title scene and on the title menu, A on level 0's entry
// screen once it takes a button, a walk to the lever and a strike that ends
// the level, A on the tally, on the counter screen and on the saved screen, A
// on level 1's entry screen, Select in level 1, its last entry). Each screen
// of the table (screen_pictures_table.h) is judged in a frame a little after
// the first one in which the run arrives at its game state and sub-state (or,
// in the new game's opening, its scene): more than one colour, at least the
// table's distinct 8x8 cells, no cell on the screen over a tile with nothing
// drawn but the screen's listed blanks, and no sprite on it of a tile with
// nothing drawn. With QV_SCREEN_PICTURES_DIR set, each screen's frame is
// written there as a PPM file to look at.
// A long run: its own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "differential/input_script.h"
#include "screen_pictures_table.h"
#include "support/program_run.h"
#include "support/screen_pictures.h"

namespace {

// What the run saw of a screen.
struct Seen {
  int frame = -1;
  std::vector<uint32_t> pixels;
  std::set<int> blank_tiles;
  std::set<int> blank_sprite_tiles;
};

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
  Seen look() {
    start_frame("");
    const FrameLines lines = run_frame_by_lines(ctx());
    end_frame();
    return {frame_, finished_frame(ctx()), blank_tiles_on_screen(ctx(), lines),
            blank_sprite_tiles_on_screen(ctx(), lines)};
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

// A frame with a name, written as NAME_MODEL.ppm in `folder`.
void write_picture(const std::string& folder, const std::string& name, const char* model, const Seen& seen) {
  std::string file = folder + "/" + name + "_" + model + ".ppm";
  for (char& c : file) c = c == ' ' ? '_' : c;
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fprintf(out, "P6\n160 144\n255\n");
    for (uint32_t pixel : seen.pixels) {
      std::fputc(int(pixel >> 16 & 0xFF), out);
      std::fputc(int(pixel >> 8 & 0xFF), out);
      std::fputc(int(pixel & 0xFF), out);
    }
    std::fclose(out);
  }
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
  std::map<std::string, Seen> seen;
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
  // Down to the last entry, whose A shows the level-marks window.
  player.press("D");
  player.run_frames(2);
  player.press("A");
  arrive_and_look("pause menu's level marks", in_state(5, 0x1A), 200, 30);

  const char* folder = std::getenv("QV_SCREEN_PICTURES_DIR");
  for (const ScreenPicture& screen : kScreenPictures) {
    SCOPED_TRACE(screen.name);
    const auto found = seen.find(screen.name);
    ASSERT_NE(found, seen.end()) << "not reached";
    const Seen& picture = found->second;
    if (folder) write_picture(folder, screen.name, GetParam(), picture);
    ASSERT_EQ(picture.pixels.size(), size_t(QV_SCREEN_PIXELS)) << "frame " << picture.frame;
    EXPECT_GT(colours_in(picture.pixels), 1u) << "frame " << picture.frame;
    EXPECT_GE(distinct_cells(picture.pixels), size_t(screen.distinct_cells)) << "frame " << picture.frame;
    for (int tile : picture.blank_tiles) {
      EXPECT_TRUE(screen.blank_tiles.count(tile))
          << "frame " << picture.frame << ": a cell over tile " << std::hex << tile << ", which nothing drew";
    }
    for (int tile : picture.blank_sprite_tiles) {
      ADD_FAILURE() << "frame " << picture.frame << ": a sprite of tile " << std::hex << tile << ", which nothing drew";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ScreenPicturesProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
