// The pause menu's save and the resumed level in the program, on both
// models: from an empty save folder, level 0's pause menu saves the level in
// progress, the warm start loads it, and the title and the entry screen lead
// back into it, with only code in RAM falling back to the interpreter; the
// battery file at exit holds that one save.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

// The way into level 0 (way_into_level.h; the frames here counted from the
// level's set-up), in its per-frame step by frame 55 on either model; Select
// there opens the pause menu (up by 75), Up and Left take the cursor to entry
// 2 and A saves; the after-save screen waits by 295 and A at 335 restarts the
// game. Start at 445 skips the intro again, Start at 495 leaves the title's
// first panel, the entry screen with the kept level's picture waits by 535 and
// A at 595 leads into game state 2, where the resumed level's opening may be
// cut short: A at 795 ends it. A on the resumed level's entry screen, in the
// first frame it takes one (from a first run), begins the level, which is in
// play by frame 1255 and the screen's delay.
const char* const kSaveAndResume = "55:T:2,95:U:2,115:L:2,135:A:2,335:A:2,445:S:2,495:S:2,595:A:2,795:A:2";
constexpr PerModelFrames kResumedEntryScreenPress = {871, 891};
constexpr int kSaveAndResumeFrames = 1255;

std::string save_and_resume(bool colour) {
  return std::string(kSaveAndResume) + "," + std::to_string(kResumedEntryScreenPress.of(colour)) + ":A:2";
}

TEST_P(LevelSaveProgramRunOnModel, PauseMenuSaveIsLoadedAndTheLevelResumed) {
  Scratch saves, files;
  const std::filesystem::path dump = files.path / "end.json";
  const bool colour = model() == QV_TEST_COLOUR;
  const ProgramRun run = run_program(model_option() + " --headless --limit-frames " +
                                         std::to_string(frame_after_level_set_up(colour, kSaveAndResumeFrames + kEntryScreenDelay.of(colour))) +
                                         " --input \"" + presses_into_level(colour, save_and_resume(colour)) + "\" --dump-state '" + dump.string() + "' --report-interpreter-hotspots",
                                     {}, saves.path);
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

INSTANTIATE_TEST_SUITE_P(Models, LevelSaveProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
