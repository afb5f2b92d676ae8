// The level entry screen in the program, on both models, all memory compared
// for 300 frames: from its set-up step with the scene sprite's condition met,
// through the fade-in and the sprite's first phases to A, the fade-out and
// the level's set-up.

#include <filesystem>
#include <string>

#include "support/fixtures.h"
#include "support/program_run.h"

namespace {

class LevelEntryScreenLockstep : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// Frame 200 of the program, in the intro, turned into game state 3 at its
// entry screen's set-up (step 9) as game state 2 hands over, all sound
// stopped, with progress mode 2 on stage $05 and no level in progress, the
// intro's raster split off: "screen.state" in `dir`.
void make_entry_screen_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  QVContextPtr ctx = context_at_intro_frame(model, colour, dir);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  memory(c, w_game_state) = 3;
  memory(c, w_game_substate) = 9;
  memory(c, w_fade_active) = 0;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_level) = 0;
  memory(c, w_progress_mode) = 2;
  memory(c, w_stage_code) = 0x05;
  memory(c, w_level_load_flags) = 0;
  qv_write8(c, 0xFFFF, uint8_t(qv_read8(c, 0xFFFF) & ~0x02));
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFF45, 0);
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "screen.state").c_str()));
}

// The frame, counted from the state, after the one in which the sprite was
// first drawn (its phase left the hidden one).
int frame_after_first_sprite(bool colour, const std::filesystem::path& dir) {
  int frames = -1;
  run_frames_until(
      colour, dir / "screen.state", "", 300,
      [](QVContext* c) { return memory(c, w_game_substate) == 11 && memory(c, 0xCBC6) != 6; }, &frames);
  return frames;
}

TEST_P(LevelEntryScreenLockstep, MemoryAgreesFromTheSetUpToTheLevel) {
  Scratch files;
  make_entry_screen_state(model(), colour(), files.path);
  const int press = frame_after_first_sprite(colour(), files.path);
  ASSERT_GT(press, 0) << "the sprite shows within 300 frames";
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "screen.state").string() + "' --differential-frames 300 --input \"" +
                                     std::to_string(press) + ":A:2\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 3);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x0D) << "the level set up";
}

INSTANTIATE_TEST_SUITE_P(Models, LevelEntryScreenLockstep, testing::Values("nqv", "kqv"));

}  // namespace
