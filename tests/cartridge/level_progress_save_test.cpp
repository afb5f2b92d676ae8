// The save of a level in progress (21:4E34) on both engines: the four
// level-in-progress blocks with their checksums, the map area's checksum,
// its copy into the backup with the backup's checksum, the journal closed,
// and the after-save screen's variables.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

struct LevelSaveRun {
  std::vector<uint8_t> ram_before, record_before;
  QVContextPtr ctx;
};

LevelSaveRun run_level_save(int model, uint32_t counter) {
  LevelSaveRun run;
  run.ctx = run_save_routine(model, save_level_in_progress, [&](QVContext* c) {
    fill_save_ram(c, 0x6B);
    for (uint16_t at = w_progress; at <= w_play_frames; ++at) memory(c, at) = uint8_t(at * 7);
    for (uint16_t at = 0xC000; at <= w_defeat_count; ++at) memory(c, at) = uint8_t(at * 5 + 1);
    put_progress_counter(c, counter);
    memory(c, w_soft_reset_lock) = 1;
    memory(c, w_game_substate) = 18;
    memory(c, h_sram_bank) = 2;
    qv_write8(c, 0x4100, 2);
    run.ram_before = save_ram(c);
    run.record_before = level_record_in_wram(c);
  });
  return run;
}

// Offsets into save_ram of bank 0's header copies and of the banks.
size_t header_at(int copy, uint8_t offset) { return size_t(0x100 * copy + offset); }
size_t bank_at(int bank, uint16_t address) { return size_t(bank * kSramBankSize + (address - 0xA000)); }

void put_checksum(std::vector<uint8_t>& ram, uint8_t offset, uint16_t sum) {
  for (int copy = 0; copy < 3; ++copy) {
    ram[header_at(copy, offset)] = uint8_t(sum >> 8);
    ram[header_at(copy, offset) + 1] = uint8_t(sum);
  }
}

// The cartridge RAM a complete save leaves: blocks 3-6 with the marker and
// the record, their checksums, the map backup equal to the map area, both
// map checksums, the status copies 0; every other byte as it was.
std::vector<uint8_t> after_complete_save(const std::vector<uint8_t>& before, const std::vector<uint8_t>& record,
                                         int model) {
  std::vector<uint8_t> ram = before;
  std::vector<uint8_t> block = save_marker(model);
  block.insert(block.end(), record.begin(), record.end());
  for (int number = 3; number <= 6; ++number) {
    std::copy(block.begin(), block.end(), ram.begin() + bank_at(0, save_block(number).address));
    put_checksum(ram, save_block(number).checksum_offset, byte_sum(record));
  }
  std::copy_n(before.begin() + bank_at(1, 0xA000), 0x2000, ram.begin() + bank_at(3, 0xA000));
  std::copy_n(before.begin() + bank_at(2, 0xA000), 0x1000, ram.begin() + bank_at(2, 0xB000));
  std::vector<uint8_t> area(before.begin() + bank_at(1, 0xA000), before.begin() + bank_at(1, 0xA000) + 0x2000);
  area.insert(area.end(), before.begin() + bank_at(2, 0xA000), before.begin() + bank_at(2, 0xA000) + 0x1000);
  put_checksum(ram, kMapAreaChecksum, byte_sum(area));
  put_checksum(ram, kMapBackupChecksum, byte_sum(area));
  for (int copy = 0; copy < 3; ++copy) ram[header_at(copy, 0)] = 0;
  return ram;
}

TEST(LevelProgressSaveTest, TheLevelGoesIntoFourBlocksAndTheMapIntoItsBackup) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    const LevelSaveRun run = run_level_save(model, 0x00FFFFFF);
    QVContext* c = run.ctx.get();
    std::vector<uint8_t> record = run.record_before;
    record[0] = 0x01, record[1] = record[2] = record[3] = 0x00;
    EXPECT_EQ(level_record_in_wram(c), record);
    const std::vector<uint8_t> ram = save_ram(c);
    const std::vector<uint8_t> expected = after_complete_save(run.ram_before, record, model);
    const auto differs = std::mismatch(ram.begin(), ram.end(), expected.begin());
    EXPECT_EQ(differs.first, ram.end()) << "cartridge RAM differs from offset " << std::hex
                                        << (differs.first - ram.begin());
    EXPECT_EQ(word_at(c, w_save_checksum), byte_sum(record));
    expect_bytes(c, {{w_soft_reset_lock, 0}, {w_game_substate, 19}, {w_fade_active, 1}, {w_fade_step, 0},
                     {w_step_timer, 0x00}, {w_step_timer + 1, 0x02}, {h_sram_bank, 2}});
    EXPECT_EQ(c->ram_bank, 2);
    EXPECT_EQ(qv_read8(c, 0xFF40), 0x87);
  }
}

// After a complete save the next start loads block 3, the first of four
// blocks with the same, newest counter, and leaves the map area as it is.
TEST(LevelProgressSaveTest, TheNextStartResumesFromBlock3) {
  const LevelSaveRun run = run_level_save(QV_TEST_MONOCHROME, 0x41);
  const std::vector<uint8_t> ram = save_ram(run.ctx.get());
  std::vector<uint8_t> resumed(run.record_before.begin(), run.record_before.begin() + 69);
  resumed[3] = 0x42;
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    const StartResult start = start_with(QV_TEST_MONOCHROME, ram, engine);
    EXPECT_EQ(start.level_load_flags, 0x04);
    EXPECT_EQ(start.record, resumed);
    EXPECT_TRUE(std::equal(ram.begin() + bank_at(1, 0xA000), ram.begin() + bank_at(3, 0xA000),
                           start.ram.begin() + bank_at(1, 0xA000)));
  }
}

}  // namespace
