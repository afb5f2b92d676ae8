// The start-up check and repair of the save blocks (21:52E7) on both engines:
// which blocks count, which are rebuilt from the model's default record, and
// when a map region is zeroed.

#include <gtest/gtest.h>

#include "support/save_data.h"

namespace {

// Runs the check over cartridge RAM that is cleared first and then filled by the fixture, so a
// block that a test does not write starts out empty. The tests then compare records, map regions
// and checksum copies with w_save_valid_flags, where block n has bit n - 1, the map area bit 6 and
// the map backup bit 7. Blocks 3 and 4 depend on the map area, blocks 5 and 6 on the backup. One
// test bypasses this helper and steps the routine itself, to see the stores in between.
QVContextPtr verify(int model, const std::function<void(QVContext*)>& fixture) {
  return run_save_routine(model, verify_save_blocks, [&](QVContext* c) {
    clear_save_ram(c);
    fixture(c);
  });
}

TEST(SaveBlockRepairTest, EmptyCartridgeRamGetsTheDefaultRecordInEveryBlock) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = verify(model, [](QVContext*) {});
    for (int number = 1; number <= 6; ++number) expect_rebuilt(ctx.get(), model, number);
    // Bits 6 and 7 are clear as well: zeroed regions beside zero checksums do not count as saved.
    EXPECT_EQ(memory(ctx.get(), w_save_valid_flags), 0);
    EXPECT_EQ(map_area(ctx.get()), std::vector<uint8_t>(0x3000, 0));
    EXPECT_EQ(map_backup(ctx.get()), std::vector<uint8_t>(0x3000, 0));
    EXPECT_EQ(checksum_copies(ctx.get(), kMapAreaChecksum), (std::array<uint16_t, 3>{0, 0, 0}));
    EXPECT_EQ(checksum_copies(ctx.get(), kMapBackupChecksum), (std::array<uint16_t, 3>{0, 0, 0}));
    EXPECT_EQ(sram(ctx.get(), 0, 0xA100), 0);
    EXPECT_EQ(memory(ctx.get(), h_sram_bank), 0);
  }
}

// The status values that the pass stores, in order, watched after every
// instruction of the interpreter's run.
TEST(SaveBlockRepairTest, EveryRebuildAndZeroingIsAJournaledStep) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  map_rom_bank(ctx.get(), 0x21);
  clear_save_ram(ctx.get());
  std::vector<uint8_t> written;
  // The marker serves as the return address, so the loop below ends when the routine returns.
  push_word(ctx.get(), kReturnMarker);
  ctx->pc = verify_save_blocks;
  uint8_t last = sram(ctx.get(), 0, 0xA200);
  while (ctx->pc != kReturnMarker) {
    qv_debug_step(ctx.get(), 1);
    const uint8_t copy3 = sram(ctx.get(), 0, 0xA200);
    // Only changes are kept, so storing the same status twice in a row would show once. The first
    // store is seen because the cleared RAM starts at 0.
    if (copy3 != last) written.push_back(copy3);
    last = copy3;
  }
  // Each rebuilt block gives four codes and a closing 0, and each zeroed region one code and a 0:
  // 6 * 5 + 2 * 2 = 34 values. The map area's 0x40 follows the rebuilds of blocks 3 and 4, and the
  // backup's 0x70 comes last, after blocks 5 and 6.
  const std::vector<uint8_t> expected{0x10, 0x11, 0x12, 0x13, 0x00, 0x20, 0x21, 0x22, 0x23, 0x00, 0x30, 0x31,
                                      0x32, 0x33, 0x00, 0x50, 0x51, 0x52, 0x53, 0x00, 0x40, 0x00, 0x60, 0x61,
                                      0x62, 0x63, 0x00, 0x80, 0x81, 0x82, 0x83, 0x00, 0x70, 0x00};
  EXPECT_EQ(written, expected);
}

TEST(SaveBlockRepairTest, DamagedProgressBlockIsRebuiltBesideAnIntactOne) {
  QVContextPtr ctx = verify(QV_TEST_MONOCHROME, [](QVContext* c) {
    // The block to be damaged has the higher counter, 7 against 6, so a newer counter does not
    // rescue a record that fails its checksum.
    put_valid_block(c, QV_TEST_MONOCHROME, 1, 7, 0x11);
    put_valid_block(c, QV_TEST_MONOCHROME, 2, 6, 0x22);
    sram(c, 0, 0xA420) ^= 0x01;  // block 1's record changed after its checksum
  });
  expect_rebuilt(ctx.get(), QV_TEST_MONOCHROME, 1);
  EXPECT_EQ(block_record(ctx.get(), 2), record_with_counter(2, 6, 0x22));
  EXPECT_EQ(memory(ctx.get(), w_save_valid_flags) & 0x03, 0x02);
}

TEST(SaveBlockRepairTest, AnEmptyBlockThatPassesIsKeptOnlyWhenItIsAProgressBlock) {
  QVContextPtr ctx = verify(QV_TEST_COLOUR, [](QVContext* c) {
    put_saved_map_regions(c, 3);
    put_valid_block(c, QV_TEST_COLOUR, 1, 0, 0x31);
    for (int number = 3; number <= 4; ++number) put_valid_block(c, QV_TEST_COLOUR, number, 0, 0x33);
  });
  // Block 1 is kept but does not count: the mask 0x4F below includes its bit 0, which is expected
  // clear.
  EXPECT_EQ(block_record(ctx.get(), 1), record_with_counter(1, 0, 0x31));
  expect_rebuilt(ctx.get(), QV_TEST_COLOUR, 3);
  expect_rebuilt(ctx.get(), QV_TEST_COLOUR, 4);
  // The map area matched: bit 6 stays, but with neither block counting it is zeroed.
  EXPECT_EQ(memory(ctx.get(), w_save_valid_flags) & 0x4F, 0x40);
  EXPECT_EQ(map_area(ctx.get()), std::vector<uint8_t>(0x3000, 0));
}

struct RegionCase {
  const char* name;
  std::function<void(QVContext*)> spoil;  // after both regions and blocks 3-6 were saved
  uint8_t flags;                          // w_save_valid_flags after the pass
  // True in the rows where bits 2 and 3 are both clear. With 0xF8 block 4 still counts, which is
  // enough to keep the area.
  bool area_zeroed;
};

TEST(SaveBlockRepairTest, LevelBlocksCountOnlyBesideTheirMatchingMapRegion) {
  // 0xFC is blocks 3 to 6 (0x3C) plus both regions (0xC0). Losing the map area takes away bit 6
  // and, with it, bits 2 and 3 of its blocks, which leaves 0xB0.
  const RegionCase cases[] = {
      {"all saved", [](QVContext*) {}, 0xFC, false},
      {"map area changed since", [](QVContext* c) { sram(c, 1, 0xB123) ^= 0x40; }, 0xB0, true},
      {"checksum 7 zero in two copies",
       [](QVContext* c) {
         const uint16_t area = checksum_copies(c, kMapAreaChecksum)[0];
         // Two equal copies outvote the third, so the right sum in copy 2 does not help and the
         // area fails.
         put_checksum_copies(c, kMapAreaChecksum, 0, area, 0);
       },
       0xB0, true},
      {"checksum 8 copies all different, the map backup matching copy 3",
       [](QVContext* c) {
         const uint16_t backup = checksum_copies(c, kMapBackupChecksum)[0];
         // No two copies agree here, so there is no majority, and a match with any one copy is
         // enough.
         put_checksum_copies(c, kMapBackupChecksum, uint16_t(backup + 1), uint16_t(backup + 2), backup);
       },
       0xFC, false},
      {"block 3 of the other model",
       [](QVContext* c) {
         const std::vector<uint8_t> marker = save_marker(QV_TEST_MONOCHROME);
         std::copy(marker.begin(), marker.end(), &sram(c, 0, save_block(3).address));
       },
       0xF8, false},
      {"block 6's record checksum all copies different, record matching copy 2",
       [](QVContext* c) {
         const uint16_t sum = checksum_copies(c, save_block(6).checksum_offset)[0];
         // Flipping a different bit in copies 1 and 3 makes all three differ, the same no-majority
         // case for a block's record.
         put_checksum_copies(c, save_block(6).checksum_offset, uint16_t(sum ^ 0x0100), sum, uint16_t(sum ^ 1));
       },
       0xFC, false},
  };
  for (const RegionCase& t : cases) {
    SCOPED_TRACE(t.name);
    QVContextPtr ctx = verify(QV_TEST_COLOUR, [&](QVContext* c) {
      put_saved_map_regions(c, 9);
      // Counter 4 is nonzero, so these blocks are not empty and fail only through what spoil
      // changes.
      for (int number = 3; number <= 6; ++number) put_valid_block(c, QV_TEST_COLOUR, number, 4, uint8_t(number));
      t.spoil(c);
    });
    EXPECT_EQ(memory(ctx.get(), w_save_valid_flags), t.flags);
    for (int number = 3; number <= 6; ++number) {
      // A clear bit must mean a rebuilt block.
      if (!(t.flags & (1 << (number - 1)))) expect_rebuilt(ctx.get(), QV_TEST_COLOUR, number);
    }
    EXPECT_EQ(map_area(ctx.get()) == std::vector<uint8_t>(0x3000, 0), t.area_zeroed);
  }
}

TEST(SaveBlockRepairTest, ZeroedRegionKeepsItsChecksum) {
  QVContextPtr ctx = verify(QV_TEST_MONOCHROME, [](QVContext* c) {
    put_saved_map_regions(c, 5);
    sram(c, 3, 0xA010) ^= 0x08;  // the map backup changed: blocks 5 and 6 fail
  });
  EXPECT_EQ(map_backup(ctx.get()), std::vector<uint8_t>(0x3000, 0));
  // Read after the pass: the copies must agree on a nonzero value, although the region they belong
  // to is now all zero.
  const uint16_t old_backup_sum = checksum_copies(ctx.get(), kMapBackupChecksum)[1];
  EXPECT_NE(old_backup_sum, 0);
  EXPECT_EQ(checksum_copies(ctx.get(), kMapBackupChecksum),
            (std::array<uint16_t, 3>{old_backup_sum, old_backup_sum, old_backup_sum}));
}

TEST(SaveBlockRepairTest, BlocksOfTheOtherModelAreRebuiltWithThisModelsMarker) {
  QVContextPtr ctx = verify(QV_TEST_COLOUR, [](QVContext* c) {
    // These blocks are valid for the monochrome model, so the marker is what makes them fail on
    // the colour one.
    for (int number = 1; number <= 2; ++number) put_valid_block(c, QV_TEST_MONOCHROME, number, 3, 0x44);
  });
  // Blocks 3 to 6 were left empty, and their rebuild writes the same marker.
  for (int number = 1; number <= 6; ++number) {
    EXPECT_EQ(sram_bytes(ctx.get(), 0, save_block(number).address, 4), save_marker(QV_TEST_COLOUR));
  }
  EXPECT_EQ(memory(ctx.get(), w_save_valid_flags), 0);
}

}  // namespace
