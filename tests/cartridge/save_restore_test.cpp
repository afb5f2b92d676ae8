// The restore of the newest save (21:5B7D) and the copies between the map
// area and its backup (21:5FAD, 21:5F4C), on both engines.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

// Reads through memory() byte by byte; the cast keeps the address in 16 bits.
std::vector<uint8_t> wram_bytes(QVContext* ctx, uint16_t address, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(memory(ctx, uint16_t(address + i)));
  return bytes;
}

// WRAM before the restore: the record and the object slots hold 0xEE, so
// what the restore leaves alone shows.
void mark_restored_wram(QVContext* c) {
  // 0x45 is 69 bytes, the part of a level record that goes to w_progress. A progress record fills
  // just 51 of them, so the marks also show where the shorter copy ends.
  for (int i = 0; i < 0x45; ++i) memory(c, uint16_t(w_progress + i)) = 0xEE;
  // 0x115 is one byte more than the 276 the restore may write, so C114 stays behind as a guard
  // against an overrun.
  for (int i = 0; i < 0x115; ++i) memory(c, uint16_t(0xC000 + i)) = 0xEE;
}

// The valid flags are handed in rather than worked out by the block check, so a test decides which
// blocks count. They are stored last, after `blocks` has built the cartridge RAM, and bit n - 1
// stands for block n.
QVContextPtr restore(int model, uint8_t valid_flags, const std::function<void(QVContext*)>& blocks) {
  return run_save_routine(model, restore_newest_save, [&](QVContext* c) {
    clear_save_ram(c);
    mark_restored_wram(c);
    blocks(c);
    memory(c, w_save_valid_flags) = valid_flags;
  });
}

TEST(SaveRestoreTest, WithoutACountingBlockTheDefaultProgressIsLoaded) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    // Blocks 1-6 use bits 0-5. Bits 6 and 7 belong to no block, so 0x40, 0x80 and 0xC0 must lead
    // to the defaults just as 0x00 does.
    for (uint8_t flags : {0x00, 0x40, 0x80, 0xC0}) {
      QVContextPtr ctx = restore(model, flags, [](QVContext*) {});
      std::vector<uint8_t> progress(0x45, 0);
      progress[0x1A] = 0x01;
      progress[0x2C] = progress[0x2D] = progress[0x2E] = 0x59;
      EXPECT_EQ(wram_bytes(ctx.get(), w_progress, 0x45), progress);
      EXPECT_EQ(wram_bytes(ctx.get(), 0xC000, 0x114), std::vector<uint8_t>(0x114, 0));
      // The clearing of the slots must stop at C113.
      EXPECT_EQ(memory(ctx.get(), 0xC114), 0xEE);
      EXPECT_EQ(memory(ctx.get(), w_level_load_flags), 0);
    }
  }
}

struct NewestCase {
  const char* name;
  std::vector<std::pair<int, uint32_t>> blocks;  // counting blocks and their counters
  int loaded;
};

// Each case sets the flags of its own blocks only. The carry case pits 00FFFFFF against 01000000,
// where a comparison led by the low byte would pick block 1, and counter 1 must not pass for newer
// than FFFFFFFF.
TEST(SaveRestoreTest, LoadsTheGreatestCounterAndTheFirstAmongEqualOnes) {
  const NewestCase cases[] = {
      {"blocks 1 and 2 equal", {{1, 5}, {2, 5}}, 1},
      {"a progress save after the level saves", {{1, 9}, {2, 9}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}, 1},
      {"blocks 3-6 equal", {{3, 4}, {4, 4}, {5, 4}, {6, 4}}, 3},
      {"only blocks 5 and 6", {{5, 2}, {6, 2}}, 5},
      {"the most significant byte decides", {{1, 0x00FFFFFF}, {2, 0x01000000}}, 2},
      {"no wrap", {{4, 0xFFFFFFFE}, {6, 0xFFFFFFFF}, {5, 1}}, 6},
      {"first in order but older", {{1, 3}, {4, 7}, {5, 6}}, 4},
  };
  for (const NewestCase& t : cases) {
    SCOPED_TRACE(t.name);
    uint8_t flags = 0;
    // Blocks 5 and 6, for example, give 0x10 | 0x20 = 0x30.
    for (const auto& [number, counter] : t.blocks) flags |= uint8_t(1 << (number - 1));
    QVContextPtr ctx = restore(QV_TEST_COLOUR, flags, [&](QVContext* c) {
      put_saved_map_regions(c, 1);
      for (const auto& [number, counter] : t.blocks) {
        // The fill differs by block, 0x10 for block 1 up to 0x60 for block 6, so the record found
        // in WRAM tells which block was loaded.
        put_valid_block(c, QV_TEST_COLOUR, number, counter, uint8_t(0x10 * number));
      }
    });
    // The flags end with the loaded block's bit alone: block 3 leaves 0x04, block 6 leaves 0x20.
    EXPECT_EQ(memory(ctx.get(), w_level_load_flags), 1 << (t.loaded - 1));
    const std::vector<uint8_t> record = block_record(ctx.get(), t.loaded);
    if (t.loaded <= 2) {
      EXPECT_EQ(wram_bytes(ctx.get(), w_progress, 51), record);
      // A progress record has 51 bytes; the other 18 of the 69 and the object slots must keep
      // their marks.
      EXPECT_EQ(wram_bytes(ctx.get(), w_progress + 51, 0x12), std::vector<uint8_t>(0x12, 0xEE));
      EXPECT_EQ(wram_bytes(ctx.get(), 0xC000, 0x114), std::vector<uint8_t>(0x114, 0xEE));
    } else {
      // A level record's 345 bytes are split: the first 69 go to w_progress, the remaining 276 to
      // C000.
      EXPECT_EQ(wram_bytes(ctx.get(), w_progress, 69), std::vector<uint8_t>(record.begin(), record.begin() + 69));
      EXPECT_EQ(wram_bytes(ctx.get(), 0xC000, 276), std::vector<uint8_t>(record.begin() + 69, record.end()));
    }
    // Loading block 5 or 6 brings the map area back from its backup. For blocks 1-4 the two
    // regions must still differ, as the fixture left them.
    EXPECT_EQ(map_area(ctx.get()) == map_backup(ctx.get()), t.loaded >= 5);
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 0);
  }
}

TEST(SaveRestoreTest, LevelRecordLoadLeavesHlPastTheRecord) {
  QVContextPtr ctx = run_save_routine(QV_TEST_MONOCHROME, load_level_record, [](QVContext* c) {
    put_valid_block(c, QV_TEST_MONOCHROME, 4, 2, 0x66);
    // The load takes its source from HL, here the first record byte of block 4, behind the 4-byte
    // marker.
    qv_set_hl(c, 0xAC04);
  });
  // 345 is 69 + 276, both parts of the record.
  EXPECT_EQ(qv_hl(ctx.get()), 0xAC04 + 345);
  EXPECT_EQ(memory(ctx.get(), w_defeat_count), 0x66);
}

struct MapCopyCase {
  Label routine;
  uint8_t status;  // journaled before the copy
  bool into_backup;
};

TEST(MapBackupTest, CopiesWholeRegionsUnderTheirStatusAndKeepEveryChecksum) {
  for (const MapCopyCase& t : {MapCopyCase{back_up_map_area, 0x70, true}, MapCopyCase{restore_map_area, 0x40, false}}) {
    std::vector<uint8_t> area, backup;
    std::array<uint16_t, 3> checksums{};
    QVContextPtr ctx = run_save_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      clear_save_ram(c);
      put_saved_map_regions(c, 0x21);
      // A nonzero status beforehand means that the zeros expected at the end must have been stored
      // by the routine.
      put_status_copies(c, 0x5A, 0x5A, 0x5A);
      area = map_area(c);
      backup = map_backup(c);
      checksums = checksum_copies(c, kMapBackupChecksum);
    });
    // Whichever way the copy runs, both regions end up holding the source's old bytes.
    EXPECT_EQ(map_area(ctx.get()), t.into_backup ? area : backup);
    EXPECT_EQ(map_backup(ctx.get()), t.into_backup ? area : backup);
    EXPECT_EQ(checksum_copies(ctx.get(), kMapBackupChecksum), checksums);
    for (uint16_t copy : {0xA000, 0xA100, 0xA200}) EXPECT_EQ(sram(ctx.get(), 0, copy), 0);
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 0);
    EXPECT_EQ(ctx->ram_bank, 0);
  }
}

// The status of each copy is on record before its first byte moves.
TEST(MapBackupTest, StatusIsStoredBeforeTheFirstByteMoves) {
  for (const MapCopyCase& t : {MapCopyCase{back_up_map_area, 0x70, true}, MapCopyCase{restore_map_area, 0x40, false}}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
    map_rom_bank(ctx.get(), 0x21);
    clear_save_ram(ctx.get());
    put_saved_map_regions(ctx.get(), 0x30);
    const std::vector<uint8_t> before = save_ram(ctx.get());
    push_word(ctx.get(), kReturnMarker);
    // The routine is entered by hand and stepped in the interpreter, because the test has to stop
    // in the middle of it, once the third status copy holds the code.
    ctx->pc = t.routine;
    while (sram(ctx.get(), 0, 0xA200) != t.status) qv_debug_step(ctx.get(), 1);
    std::vector<uint8_t> now = save_ram(ctx.get());
    // The status copies were zero in `before`, so zeroing them here leaves any other changed byte
    // as the sole cause of a mismatch.
    for (uint16_t copy : {0xA000, 0xA100, 0xA200}) now[copy - 0xA000] = 0;
    EXPECT_EQ(now, before);
  }
}

}  // namespace
