// Where the counter screens' set-up, its branches, the level marks and the
// picture tables of bank 13 lie, the calls the game fixes inside them, the
// entries that must start instructions or fall back in step, and the formats
// of the tables and tile streams.

#include <gtest/gtest.h>

#include <set>

#include "support/code_layout.h"
#include "support/unit_stubs.h"

namespace {

constexpr int kBank = 0x13;
constexpr uint8_t kCall = 0xCD, kCallZ = 0xCC, kCallNZ = 0xC4, kLoadA = 0x3E, kRst28 = 0xEF, kReturn = 0xC9;

TEST(CounterScreenSetUpLayout, RoutinesAndTablesAtTheirAddresses) {
  expect_labels_at(kBank, {{0x457F, queue_current_level_mark},
                           {0x46B0, draw_level_marks},
                           {0x46CA, draw_level_mark},
                           {0x46E6, level_mark_table},
                           {0x47AE, set_up_counter_screen},
                           {0x47FF, set_up_card_game_screen},
                           {0x496F, set_up_number_grid_screen},
                           {0x4AED, draw_hidden_digit},
                           {0x6068, turn_card_over},
                           {0x64CF, reward_block_blank},
                           {0x6500, card_game_frame_patch},
                           {0x6525, reward_picture_patch},
                           {0x6558, slot_picture_b},
                           {0x6631, slot_picture_a},
                           {0x6709, digit_pictures},
                           {0x6871, cell_pictures},
                           {0x6899, cover_patch},
                           {0x68A5, cover_patch_lower_rows},
                           {0x6FE2, demo_sprite_tiles_colour},
                           {0x73E0, demo_sprite_tiles_monochrome}});
}

TEST(CounterScreenSetUpLayout, CallsWhereTheGameFixesThem) {
  expect_fixed_operands(kBank, {{0x47AE, 0x47AE, kCall, 0x1FB1, "LCD off"},
                                {0x47AE, 0x47CD, kCallZ, 0x2F97, "the attribute maps, colour model"},
                                {0x47AE, 0x47D8, kCall, 0x3C6E, "the screen graphics"},
                                {0x47FF, 0x47FF, kCall, 0x4030, "the card game's VBlank handler"},
                                {0x47FF, 0x48FD, kCallNZ, 0x0CDB, "the level's picture tiles"},
                                {0x47FF, 0x4920, kLoadA, 3, "colour effect 3"},
                                {0x496F, 0x496F, kCall, 0x40BF, "the number grid's VBlank handler"},
                                {0x496F, 0x497B, kCall, 0x0799, "the progress totals"},
                                {0x496F, 0x4983, kCall, 0x4AED, "the hidden digit"},
                                {0x496F, 0x4989, kCall, 0x07AD, "the level's bit"},
                                {0x4B50, 0x4B50, 0xFA, w_demo_pending, "the demonstration's route: pending"},
                                {0x4B50, 0x4B55, kCall, 0x07AD, "and the level's bit"},
                                {0x496F, 0x49D4, kCall, 0x1831, "the monochrome sprite tiles"},
                                {0x496F, 0x4A82, kLoadA, 4, "colour effect 4"},
                                {0x496F, 0x4AD0, kCall, 0x2165, "the counter"},
                                {0x6068, 0x6068, 0x11, 0x5692, "the turn-over sequence"},
                                {0x6068, 0x606B, 0x06, 3, "then the face"},
                                {0x6068, 0x606D, 0xC3, 0x3D62, "one animation step"}});
  expect_fixed_instructions({{0x47AE, 0x47FA, kRst28, "the branch by screen mode"},
                             {0x496F, 0x4AED, 0xF0, "DIV read"},
                             {0x496F, 0x4B05, kReturn, "the digit's return"},
                             {0x46CA, 0x46E5, kReturn, "the mark's return"}},
                            kBank);
  EXPECT_EQ(rom_word(kBank, 0x47FB), 0x47FF);
  EXPECT_EQ(rom_word(kBank, 0x47FD), 0x496F);
  EXPECT_TRUE(starts_instruction(0x47FC, 0x47FF, kBank)) << "the table's bytes fall into the card game's branch";
  EXPECT_TRUE(starts_instruction(0x4722, 0x47AE, kBank)) << "the mark table's bytes fall into the set-up";
}

// Every entry of the units in these routines and tables starts an instruction
// or comes back in step within a few instructions.
TEST(CounterScreenSetUpLayout, EntriesFallBackInStep) {
  const struct {
    uint16_t from;
    std::vector<uint16_t> entries;
  } routines[] = {
      {0x457F, {0x457F, 0x4580, 0x458B, 0x459B}},
      {0x46B0, {0x46B0, 0x46B1, 0x46C6}},
      {0x46CA, {0x46CA, 0x46CB, 0x46CC, 0x46CD, 0x46D1, 0x46D2, 0x46E0}},
      {0x4722, {0x4722, 0x4727, 0x472A, 0x4794, 0x4799, 0x479B, 0x47A0, 0x47A2, 0x47AC}},
      {0x47AE, {0x47AE, 0x47AF, 0x47C0, 0x47C3, 0x47C6, 0x47C8, 0x47C9, 0x47CB, 0x47CD, 0x47D0, 0x47D2, 0x47D5,
                0x47E0, 0x47E1, 0x47E3, 0x47E7, 0x47EA, 0x47F0, 0x47F9}},
      {0x47FC, {0x47FC, 0x47FE, 0x47FF, 0x4800, 0x481A, 0x4821, 0x4828, 0x4838, 0x4848, 0x4849, 0x484F, 0x4858,
                0x488E, 0x4899, 0x489B, 0x48A4, 0x48AC, 0x48C0, 0x48C1, 0x48CD, 0x48CF, 0x48D0, 0x48D1, 0x48E0,
                0x48EA, 0x48F0, 0x48FF, 0x4900, 0x4901, 0x491A, 0x4920, 0x4921, 0x4931, 0x4939, 0x4948, 0x494A,
                0x4955}},
      {0x496F, {0x496F, 0x4970, 0x497F, 0x499B, 0x49AE, 0x49AF, 0x49B9, 0x49C3, 0x49C5, 0x49CD, 0x49DF, 0x49E0,
                0x49F0, 0x49FF, 0x4A00, 0x4A03, 0x4A10, 0x4A1F, 0x4A26, 0x4A3E, 0x4A52, 0x4A5A, 0x4A5F, 0x4A6A,
                0x4A72, 0x4A7C, 0x4A8E, 0x4A9B, 0x4AA3, 0x4AAA, 0x4AB7, 0x4AC6, 0x4ACD, 0x4ADD, 0x4ADE, 0x4AE6,
                0x4AEA, 0x4AED, 0x4AEE, 0x4AEF, 0x4AFA, 0x4AFF}},
      {0x6068, {0x6068}},
      {0x66F8, {0x66F8, 0x685F, 0x6860, 0x686B, 0x686F, 0x6871, 0x688D, 0x688E, 0x6898}},
      {0x73E0, {0x73E0, 0x73FB, 0x73FF, 0x742E, 0x743E}},
      {0x7632, {0x7632, 0x7634, 0x7639, 0x7649}},
      {0x7656, {0x7F3F}},
  };
  for (const auto& routine : routines) {
    std::vector<OutOfStep> entries;
    for (const uint16_t entry : routine.entries) entries.push_back({routine.from, entry});
    expect_fall_back_in_step(kBank, entries);
  }
  expect_stubs_reach_their_units(kBank, {{"body_13_401c", {0x46CA, 0x4722, 0x47AE, 0x47F9, 0x6068, 0x66F8, 0x7649}},
                                         {"body_13_4169", {0x47FC, 0x47FF, 0x496F, 0x4AED, 0x73E0, 0x743E}},
                                         {"body_13_457f", {0x4580, 0x458B, 0x459B}},
                                         {"body_13_46b0", {0x46B1, 0x46C6}}});
}

// A patch list's records: (address high, low, tile), ended by 80.
struct PatchRecord {
  uint16_t address;
  uint8_t tile;
};

std::vector<PatchRecord> patch_list(uint16_t at, int records) {
  std::vector<PatchRecord> list;
  for (int i = 0; i < records; ++i, at = uint16_t(at + 3)) {
    list.push_back({uint16_t(rom_byte(kBank, at) << 8 | rom_byte(kBank, at + 1u)), rom_byte(kBank, at + 2u)});
  }
  return list;
}

// The map addresses of a block of `columns` x `rows` tiles at `at`.
std::vector<uint16_t> block(uint16_t at, int columns, int rows) {
  std::vector<uint16_t> addresses;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) addresses.push_back(uint16_t(at + 0x20 * r + c));
  }
  return addresses;
}

std::vector<uint16_t> addresses_of(const std::vector<PatchRecord>& list) {
  std::vector<uint16_t> addresses;
  for (const PatchRecord& r : list) addresses.push_back(r.address);
  return addresses;
}

TEST(CounterScreenSetUpLayout, PatchListsCoverTheirBlocks) {
  const struct {
    uint16_t list;
    int records;
    std::vector<uint16_t> addresses;
    int blank_tile;  // -1: any tiles
  } lists[] = {
      {0x64CF, 12, block(0x9868, 4, 3), 0xFF},  // the reward block blanked, monochrome model
      {0x64DB, 8, block(0x9888, 4, 2), 0xFF},   // its lower rows, colour model
      {0x6500, 12, block(0x9868, 4, 3), -1},
      {0x6525, 12, block(0x9868, 4, 3), -1},
      {0x6899, 12, block(0x98EE, 4, 3), 0xFF},
      {0x68A5, 8, block(0x990E, 4, 2), 0xFF},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(testing::Message() << std::hex << l.list);
    const std::vector<PatchRecord> records = patch_list(l.list, l.records);
    EXPECT_EQ(addresses_of(records), l.addresses);
    EXPECT_EQ(rom_byte(kBank, uint32_t(l.list + 3 * l.records)), 0x80) << "end byte";
    for (const PatchRecord& r : records) {
      if (l.blank_tile >= 0) {
        EXPECT_EQ(r.tile, l.blank_tile);
      }
    }
  }
  EXPECT_EQ(rom_bytes_of(kBank, 0x68BD, 13), std::vector<uint8_t>(13, 0x80)) << "a 37-byte copy from 68A5 ends";
  const uint16_t slots[] = {0x9921, 0x9926, 0x992B, 0x9930, 0x99A1, 0x99A6, 0x99AB, 0x99B0};
  for (const uint16_t pictures : {uint16_t(0x6558), uint16_t(0x6631)}) {
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(testing::Message() << std::hex << pictures << " slot " << k);
      const std::vector<PatchRecord> records = patch_list(uint16_t(pictures + 27 * k), 9);
      EXPECT_EQ(addresses_of(records), block(slots[k], 3, 3));
    }
  }
}

// Both streams hold the same 1 KiB of sprite tiles; the two-plane stream's
// decoder stops at 7652, before its last run and end byte, both zero after the
// run's count; zero fill follows to the end of the bank.
TEST(CounterScreenSetUpLayout, DemonstrationTileStreams) {
  const DecodedStream colour = decode_stream(kBank, 0x6FE2);
  ASSERT_EQ(colour.bytes.size(), 0x400u);
  EXPECT_LE(colour.end, 0x73E0);
  std::vector<uint8_t> tiles(0x400, 0);
  uint32_t at = 0x73E0, out = 0;
  const auto put = [&](uint8_t byte) {
    tiles[out] = byte;
    out += 2;
    if (out == 0x400) out = 1;
  };
  while (out != 0x401) {
    const uint8_t control = rom_byte(kBank, at++);
    ASSERT_NE(control, 0) << "the stream ends before 83FF";
    if (control < 0x80) {
      const uint8_t value = rom_byte(kBank, at++);
      for (int n = control; n > 0 && out != 0x401; --n) put(value);
    } else {
      for (int n = control - 0x80; n > 0 && out != 0x401; --n) put(rom_byte(kBank, at++));
    }
  }
  EXPECT_EQ(at, 0x7653u) << "the decoder's last byte is 7652";
  EXPECT_EQ(tiles, colour.bytes);
  EXPECT_EQ(rom_bytes_of(kBank, 0x7654, 0x7FFF - 0x7654 + 1), std::vector<uint8_t>(0x7FFF - 0x7654 + 1, 0));
}

// The counter screens' figures of bank 14: frame tables with an entry for
// every frame their states name (0-1F), each a frame of two sprites, and the
// card game's cards; the
// too-few sequence's figure holds frame 1C in the last of its five pairs.
TEST(CounterScreenSetUpLayout, FiguresOfBank14) {
  for (const uint16_t table : {uint16_t(0x6428), uint16_t(0x6938), uint16_t(0x6CA0)}) {
    for (int frame = 0; frame < 0x20; ++frame) {
      SCOPED_TRACE(testing::Message() << std::hex << table << " frame " << frame);
      const uint16_t entries = rom_word(0x14, uint32_t(table + 2 * frame));
      EXPECT_EQ(rom_byte(0x14, entries + 8u), 0x80) << "two sprites, then the end";
    }
  }
  // The cards' table 684B: frames 0-3 the back and its turn, 4-11 the faces
  // 1-8, each one sprite, the faces eight different tiles; 0C a figure.
  std::set<uint8_t> face_tiles;
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(testing::Message() << "card frame " << frame);
    const uint16_t entries = rom_word(0x14, uint32_t(0x684B + 2 * frame));
    EXPECT_EQ(rom_byte(0x14, entries + 4u), 0x80) << "one sprite, then the end";
    if (frame >= 4) face_tiles.insert(rom_byte(0x14, entries + 2u));
  }
  EXPECT_EQ(face_tiles.size(), 8u);
  EXPECT_EQ(rom_byte(0x14, rom_word(0x14, 0x684B + 2 * 0x0C) + 8u), 0x80) << "frame 0C: two sprites, then the end";
  const std::vector<uint8_t> pairs = rom_bytes_of(0x14, 0x5680, 10);
  EXPECT_EQ(pairs[0], 0x1C);
  EXPECT_GT(pairs[1], 100) << "a long pair";
}

}  // namespace
