// The start-up's check of the save data in the program, on both models: a
// battery file that a progress save cut in block 1's record left is repaired
// and its newest save loaded, with only code in RAM falling back to the
// interpreter, up to the level-selection map's entry screen; and from a savestate at the reset vector whose battery holds
// a level in progress beside the map backup, translated and interpreted runs
// agree for 300 frames, all memory compared, loading block 5.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "state/savestate.h"
#include "support/program_run.h"
#include "support/save_data.h"

namespace {

const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";

class SaveCheckProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model_option() const { return std::string(" --model ") + GetParam(); }
  int model() const { return std::string(GetParam()) == "kqv" ? QV_TEST_COLOUR : QV_TEST_MONOCHROME; }
};

// A context of the model whose cartridge RAM the fixture sets from zero.
QVContextPtr battery_of(int model, const std::function<void(QVContext*)>& fixture, uint8_t audio = 0) {
  QVContextPtr ctx = make_cartridge_context(model, audio);
  clear_save_ram(ctx.get());
  fixture(ctx.get());
  return ctx;
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(SaveCheckProgramRunOnModel, ACutProgressSaveIsRepairedAndTheOtherBlockLoaded) {
  Scratch saves, files;
  QVContextPtr before = battery_of(model(), [&](QVContext* c) {
    put_valid_block(c, model(), 1, 5, 0x15);
    put_valid_block(c, model(), 2, 5, 0x15);
    // The next save's status, marker and first record bytes (its counter).
    put_status_copies(c, 0x10, 0x10, 0x10);
    sram(c, 0, 0xA407) = 6;
  });
  write_file(saves.path / kGameSave, save_ram(before.get()));
  const std::filesystem::path dump = files.path / "end.json";
  const bool colour = model() == QV_TEST_COLOUR;
  const std::string presses = presses_from_power_on(colour, {{100, "S"}, {300, "D"}, {330, "U"}, {360, "S"}});
  const ProgramRun run = run_program(model_option() + " --headless --limit-frames " +
                                         std::to_string(from_power_on(colour, 1200)) + " --input \"" + presses +
                                         "\" --dump-state '" + dump.string() + "' --report-interpreter-hotspots",
                                     {}, saves.path);
  expect_fallbacks_only_at(run, [&](unsigned bank, unsigned address) { return interpreted_code(colour, bank, address); });
  EXPECT_EQ(dumped_byte(dump, w_save_status), 0x10);
  EXPECT_EQ(dumped_byte(dump, w_save_valid_flags), 0x02);
  EXPECT_EQ(dumped_byte(dump, w_level_load_flags), 0x02);
  EXPECT_EQ(dumped_bytes(dump, w_progress_counter, 4), (std::vector<int>{0, 0, 0, 5}));
  // The loaded progress (progress mode $15) makes the start of play open the
  // level-selection map's entry screen, which waits for a button by frame 410,
  // no level kept in progress.
  EXPECT_EQ(dumped_byte(dump, w_game_state), 1);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 5);
  EXPECT_EQ(dumped_byte(dump, w_kept_level), 0xFF);

  QVContextPtr after = battery_of(model(), [&](QVContext* c) { put_save_ram(c, read_file(saves.path / kGameSave)); });
  expect_rebuilt(after.get(), model(), 1);
  EXPECT_EQ(block_record(after.get(), 2), block_record(before.get(), 2));
  EXPECT_EQ(checksum_copies(after.get(), save_block(2).checksum_offset),
            checksum_copies(before.get(), save_block(2).checksum_offset));
  for (int number = 3; number <= 6; ++number) expect_rebuilt(after.get(), model(), number);
  // The map area holds the level's map by now; neither region is saved.
  EXPECT_EQ(map_backup(after.get()), std::vector<uint8_t>(0x3000, 0));
  EXPECT_EQ(checksum_copies(after.get(), kMapAreaChecksum), (std::array<uint16_t, 3>{0, 0, 0}));
  EXPECT_EQ(checksum_copies(after.get(), kMapBackupChecksum), (std::array<uint16_t, 3>{0, 0, 0}));
  for (uint16_t copy : {0xA000, 0xA100, 0xA200}) EXPECT_EQ(sram(after.get(), 0, copy), 0);
}

TEST_P(SaveCheckProgramRunOnModel, TheNewestLevelSaveBesideTheMapBackupLoadsInLockstep) {
  Scratch files;
  const std::filesystem::path state = files.path / "reset.state", dump = files.path / "end.json";
  std::array<uint16_t, 3> area_checksum{}, backup_checksum{};
  {
    QVContextPtr ctx = battery_of(
        model(),
        [&](QVContext* c) {
          put_saved_map_regions(c, 0x44);
          for (int number = 1; number <= 2; ++number) put_valid_block(c, model(), number, 2, 0x12);
          for (int number = 3; number <= 4; ++number) put_valid_block(c, model(), number, 3, 0x34);
          for (int number = 5; number <= 6; ++number) put_valid_block(c, model(), number, 4, 0x56);
          sram(c, 0, 0xA640) ^= 0x10;  // block 3 damaged
          area_checksum = checksum_copies(c, kMapAreaChecksum);
          backup_checksum = checksum_copies(c, kMapBackupChecksum);
        },
        1);
    ASSERT_EQ(ctx->pc, 0x0100);
    ASSERT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  }
  const ProgramRun run = run_program(model_option() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_level_load_flags), 0x10);
  const std::vector<int> header = dumped_cartridge_ram(dump);
  ASSERT_EQ(header.size(), 0x100u);
  EXPECT_EQ(header[0x0D] << 8 | header[0x0E], area_checksum[0]);
  EXPECT_EQ(header[0x13] << 8 | header[0x14], backup_checksum[0]);
}

INSTANTIATE_TEST_SUITE_P(Models, SaveCheckProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
