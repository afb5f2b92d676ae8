// The pause menu's save and the resumed level in the program, on both
// models: from an empty save folder, level 0's pause menu saves the level in
// progress, the warm start loads it, and the title and the entry screen lead
// back into it, with only code in RAM falling back to the interpreter; the
// battery file at exit holds that one save. And from a savestate at the
// level-selection map's entry with a level kept in progress, a refused and a
// granted cursor move, another level chosen and the level in progress dropped
// on the confirmation screen, translated and interpreted runs agreeing for
// 300 frames, all memory compared.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "state/savestate.h"
#include "support/program_run.h"
#include "support/save_data.h"

namespace {

const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";

class LevelSaveProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model_option() const { return std::string(" --model ") + GetParam(); }
  int model() const { return std::string(GetParam()) == "kqv" ? QV_TEST_COLOUR : QV_TEST_MONOCHROME; }
};

std::vector<uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Start at 100 skips the intro and Start at 130 plays level 0, in its
// per-frame step by frame 300 on either model; Select there opens the pause
// menu (up by 320), Up and Left take the cursor to entry 2 and A saves; the
// after-save screen waits by 540 and A at 580 restarts the game. Start at 690
// skips the intro again, Start at 740 leaves the title's first panel, the
// entry screen with the kept level's picture waits by 780 and A at 840 leads
// through game state 2 into the resumed level, in play by frame 1000.
const char* const kSaveAndResume =
    "100:S:2,130:S:2,300:T:2,340:U:2,360:L:2,380:A:2,580:A:2,690:S:2,740:S:2,840:A:2";

TEST_P(LevelSaveProgramRunOnModel, PauseMenuSaveIsLoadedAndTheLevelResumed) {
  Scratch saves, files;
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model_option() + " --headless --limit-frames 1400 --input \"" + kSaveAndResume +
                                         "\" --dump-state '" + dump.string() + "' --report-interpreter-hotspots",
                                     {}, saves.path);
  const bool colour = model() == QV_TEST_COLOUR;
  expect_fallbacks_only_at(run, [&](unsigned bank, unsigned address) { return interpreted_code(colour, bank, address); });
  EXPECT_EQ(dumped_byte(dump, w_game_state), 3);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 0x11) << "level play";
  EXPECT_EQ(dumped_byte(dump, w_level_load_flags), 0x04) << "the level-in-progress blocks loaded";
  EXPECT_EQ(dumped_bytes(dump, w_progress_counter, 4), (std::vector<int>{0, 0, 0, 1}));

  QVContextPtr ctx = make_cartridge_context(model());
  QVContext* c = ctx.get();
  put_save_ram(c, read_file(saves.path / kGameSave));
  const std::vector<uint8_t> record = block_record(c, 3);
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 1}));
  const uint16_t sum = byte_sum(record);
  for (int number = 3; number <= 6; ++number) {
    SCOPED_TRACE(testing::Message() << "block " << number);
    EXPECT_EQ(sram_bytes(c, 0, save_block(number).address, 4), save_marker(model()));
    EXPECT_EQ(block_record(c, number), record);
    EXPECT_EQ(checksum_copies(c, save_block(number).checksum_offset), (std::array<uint16_t, 3>{sum, sum, sum}));
  }
  const uint16_t backup = byte_sum(map_backup(c));
  EXPECT_EQ(checksum_copies(c, kMapBackupChecksum), (std::array<uint16_t, 3>{backup, backup, backup}));
  EXPECT_EQ(checksum_copies(c, kMapAreaChecksum), (std::array<uint16_t, 3>{0, 0, 0})) << "cleared by the level set-up";
  for (uint16_t copy : {0xA000, 0xA100, 0xA200}) EXPECT_EQ(sram(c, 0, copy), 0) << "status";
  for (int number = 1; number <= 2; ++number) expect_rebuilt(c, model(), number);
}

// Frame 200 of the program, in the intro, turned into the map's entry as the
// way back to it leaves it (00:28F8: game state 1 at step 6, the sound
// stopped, a fade asked for), with the STAT interrupt off: progress mode 2,
// levels 0-3 and 24 open, level 2 kept in progress (the level-in-progress
// bit of w_level_load_flags set beside bit 1), the cursor on level 0.
void make_map_state(const std::string& model, bool colour, const std::filesystem::path& state) {
  const std::filesystem::path start = state.parent_path() / "start.state";
  const ProgramRun run = run_program(model + " --headless --limit-frames 200 --save-state-file '" + start.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, start);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  qv_write8(c, 0xFF70, 1);
  memory(c, w_game_state) = 1;
  memory(c, w_game_substate) = 6;
  memory(c, w_fade_active) = 1;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_scene_select) = 0;
  memory(c, w_progress_mode) = 2;
  put(c, w_level_bits3, {0x0F, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  memory(c, w_kept_level) = 2;
  memory(c, w_level) = 0;
  memory(c, w_level_load_flags) = 0x06;
  qv_write8(c, 0xFFFF, uint8_t(qv_read8(c, 0xFFFF) & ~0x02));  // 00:28C2: no STAT interrupt
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFF45, 0);
  ASSERT_TRUE(qv_context_save_state_file(c, state.c_str()));
}

// From the map's entry, the map runs by frame 30: Right at 50 tries level 25,
// which is closed, and the cursor stays; Down at 70 moves it to level 1; A at
// 90 chooses level 1, not the kept level, so the confirmation screen comes up
// (by frame 120) on its first option; Left at 140 takes the other, which A at
// 160 confirms: the level in progress is dropped and level 1 is played. All
// memory agrees between translated and interpreted runs for 300 frames.
const char* const kChooseAnotherLevel = "50:R:2,70:D:2,90:A:2,140:L:2,160:A:2";

TEST_P(LevelSaveProgramRunOnModel, MapDropsTheKeptLevelForAnotherInLockstep) {
  Scratch files;
  const std::filesystem::path state = files.path / "map.state", dump = files.path / "end.json";
  make_map_state(model_option(), model() == QV_TEST_COLOUR, state);
  const ProgramRun run = run_program(model_option() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --input \"" + kChooseAnotherLevel +
                                     "\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_level), 1) << "level 25 refused, level 1 granted and chosen";
  EXPECT_EQ(dumped_byte(dump, w_kept_level), 0xFF);
  EXPECT_EQ(dumped_byte(dump, w_level_load_flags) & 0xFC, 0) << "no level in progress";
}

INSTANTIATE_TEST_SUITE_P(Models, LevelSaveProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
