// The progress save at a level's end (27:4948) on both engines: the level's
// bookkeeping, the counter, both progress blocks with their checksums under
// the journal, the after-save screen's variables, and the start that follows.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

constexpr uint8_t kFinishedLevel = 10;
constexpr uint16_t kProgressMode = w_progress_mode, kModeChangeFlag = w_mode_change_flag;

// The record before the save: a pattern of `seed`, level 10 finished in the
// levels' order, the progress mode 0 and bits 10 and 11 of the level bits
// clear.
void put_finished_level(QVContext* c, uint8_t seed, uint32_t counter) {
  for (uint16_t at = w_progress; at <= w_play_frames; ++at) memory(c, at) = uint8_t(seed + at * 3);
  put_progress_counter(c, counter);
  memory(c, w_level) = kFinishedLevel;
  memory(c, kProgressMode) = 0;
  memory(c, kModeChangeFlag) = 0;
  memory(c, w_level_bits3 + 1) &= 0xF3;
  memory(c, w_level_bits4 + 1) &= 0xF3;
  memory(c, w_progress_flags) = 0;  // the exit leads on to the next level
}

struct SaveRun {
  std::vector<uint8_t> ram_before, record_before;
  QVContextPtr ctx;
};

SaveRun run_progress_save(int model, uint8_t stage_code, uint8_t scene_select, uint32_t counter) {
  SaveRun run;
  run.ctx = run_save_routine(model, save_progress_record, [&](QVContext* c) {
    fill_save_ram(c, 0x47);
    put_valid_block(c, model, 1, 0x33, 0x11);
    put_valid_block(c, model, 2, 0x33, 0x11);
    put_finished_level(c, 0x29, counter);
    memory(c, w_stage_code) = stage_code;
    memory(c, w_scene_select) = scene_select;
    memory(c, w_game_substate) = 0x5A;
    memory(c, w_level_load_flags) = 0x04;
    memory(c, h_sram_bank) = 3;
    qv_write8(c, 0x4100, 3);
    run.ram_before = save_ram(c);
    run.record_before = memory_bytes(c, w_progress, w_progress + w_progress.size);
  }, 0x27);
  return run;
}

// Both progress blocks hold the marker and the record now in WRAM, all six
// checksum words its sum, the journal is closed, and nothing else of
// cartridge RAM changed.
void expect_both_blocks_written(const SaveRun& run, int model) {
  QVContext* c = run.ctx.get();
  const std::vector<uint8_t> record = memory_bytes(c, w_progress, w_progress + w_progress.size);
  const uint16_t sum = byte_sum(record);
  std::vector<uint8_t> expected = run.ram_before;
  std::vector<uint8_t> block = save_marker(model);
  block.insert(block.end(), record.begin(), record.end());
  for (uint16_t at : {0x0400, 0x0A00}) std::copy(block.begin(), block.end(), expected.begin() + at);
  for (uint16_t copy : {0x000, 0x100, 0x200}) {
    expected[copy] = 0;
    for (uint8_t offset : {save_block(1).checksum_offset, save_block(2).checksum_offset}) {
      expected[copy + offset] = uint8_t(sum >> 8);
      expected[copy + offset + 1] = uint8_t(sum);
    }
  }
  EXPECT_EQ(save_ram(c), expected);
  EXPECT_EQ(sram_bytes(c, 0, s_save_blocks, 0x37), sram_bytes(c, 0, s_save_blocks + 0x600, 0x37));
  EXPECT_EQ(word_at(c, w_save_checksum), sum);
}

// The after-save screen is set up and the bank of the entry mapped again.
void expect_after_save_screen(QVContext* c) {
  expect_bytes(c, {{w_game_substate, 0x5B}, {w_level_load_flags, 0}, {w_map_level_choice, 0xFF},
                   {w_fade_active, 1}, {w_fade_step, 0}, {w_step_timer, 0x00}, {w_step_timer + 1, 0x02},
                   {h_sram_bank, 3}});
  EXPECT_EQ(c->ram_bank, 3);
  EXPECT_EQ(qv_read8(c, 0xFF40), 0x87);
}

TEST(ProgressSaveTest, TheFinishedLevelGoesIntoBothBlocks) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    const SaveRun run = run_progress_save(model, 0, 1, 0x000001FF);
    QVContext* c = run.ctx.get();
    // The level's bit in the fourth bit set, the next level's in the third,
    // the next level as both levels, and the progress mode moved on by the
    // scene selection.
    std::vector<uint8_t> expected = run.record_before;
    expected[0x00] = 0x00, expected[0x01] = 0x00, expected[0x02] = 0x02, expected[0x03] = 0x00;
    expected[0x22 + 1] |= 0x04;
    expected[0x1A + 1] |= 0x08;
    expected[0x10] = kFinishedLevel + 1;
    expected[0x29] = kFinishedLevel + 1;
    expected[0x12] = 1;
    expected[0x2A] = 1;
    EXPECT_EQ(memory_bytes(c, w_progress, w_progress + w_progress.size), expected);
    expect_both_blocks_written(run, model);
    expect_after_save_screen(c);
  }
}

TEST(ProgressSaveTest, BookkeepingFollowsTheStageCodeAndTheSceneSelection) {
  struct Case {
    const char* name;
    uint8_t stage_code, scene_select;
    bool bookkeeping, mode_change;
  };
  const Case cases[] = {
      {"stage code 52: only the counter grows", 0x52, 1, false, false},
      {"no scene selected: the mode stays", 0x00, 0, true, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const SaveRun run = run_progress_save(QV_TEST_MONOCHROME, t.stage_code, t.scene_select, 7);
    QVContext* c = run.ctx.get();
    EXPECT_EQ(progress_counter(c), 8u);
    EXPECT_EQ(memory(c, w_level), t.bookkeeping ? kFinishedLevel + 1 : kFinishedLevel);
    EXPECT_EQ(memory(c, w_alt_level), t.bookkeeping ? kFinishedLevel + 1 : run.record_before[0x29]);
    EXPECT_EQ(memory(c, w_level_bits4 + 1) & 0x04, t.bookkeeping ? 0x04 : 0);
    EXPECT_EQ(memory(c, w_level_bits3 + 1) & 0x08, t.bookkeeping ? 0x08 : 0);
    EXPECT_EQ(memory(c, kProgressMode), t.mode_change ? 1 : 0);
    EXPECT_EQ(memory(c, kModeChangeFlag), t.mode_change ? 1 : 0);
    expect_both_blocks_written(run, QV_TEST_MONOCHROME);
    expect_after_save_screen(c);
  }
}

// A counter of FFFFFFFF wraps to 0: both blocks are written, and the next
// start loads neither, since a block whose counter is 0 never counts.
TEST(ProgressSaveTest, ACounterThatWrapsToZeroSavesABlockThatNeverCounts) {
  const SaveRun run = run_progress_save(QV_TEST_COLOUR, 0, 0, 0xFFFFFFFF);
  EXPECT_EQ(progress_counter(run.ctx.get()), 0u);
  expect_both_blocks_written(run, QV_TEST_COLOUR);
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    const StartResult start = start_with(QV_TEST_COLOUR, save_ram(run.ctx.get()), engine);
    EXPECT_EQ(start.level_load_flags, 0);
    const std::vector<uint8_t> defaults = default_save_record(QV_TEST_COLOUR);
    EXPECT_EQ(start.record, std::vector<uint8_t>(defaults.begin() + 4, defaults.begin() + 4 + 69));
  }
}

}  // namespace
