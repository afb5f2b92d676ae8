// The level's data loaders: each maps the bank of its data (and cartridge-RAM
// bank 1, or WRAM bank 4), takes its source from a pointer in game RAM, high
// byte first, calls a decoder, unpacker or copy and maps the caller's banks
// again.

#include "support/calls.h"

namespace {

constexpr uint8_t kCallerRamBank = 2;
constexpr uint16_t kPackedMap = w_saved_tiles;  // written for the tests, over the saved tiles
constexpr uint8_t kZH = 0xA0;  // the flags of AND A on 0
constexpr uint8_t kH = 0x20;   // on a non-zero value

// The far call's caller on bank 09 with cartridge-RAM bank 2 mapped, and every
// source pointer.
void loader_fixture(QVContext* c) {
  far_call_caller_on_other_bank(c);
  memory(c, h_sram_bank) = kCallerRamBank;
  qv_write8(c, 0x4100, kCallerRamBank);
  put(c, w_level_tiles3_ptr, {0x5A, 0x01});
  put(c, w_level_tiles1_ptr, {0x5A, 0x02});
  put(c, w_level_tiles2_ptr, {0x5A, 0x03});
  put(c, w_level_blocks_ptr, {0x5A, 0x04});
  put(c, w_level_attr_ptr, {0x5A, 0x05});
}

void expect_caller_banks(const QVContext* c) {
  expect_caller_bank(c);
  EXPECT_EQ(c->ram_bank, kCallerRamBank);
  EXPECT_EQ(c->hram[h_sram_bank - 0xFF80], kCallerRamBank);
}

TEST(LevelTileSets, EachFromItsPointerWithItsBankMapped) {
  struct Case {
    uint16_t entry;
    int model;
    uint16_t decoder;
    uint8_t bank;
    uint16_t source;
    uint8_t flags;  // the caller's, or those of the model test
  };
  const Case cases[] = {
      {0x10FE, QV_TEST_MONOCHROME, 0x18A5, 0x4C, 0x5A01, kZH},
      {0x10FE, QV_TEST_COLOUR, 0x18A5, 0x0C, 0x5A01, kH},
      {0x113B, QV_TEST_MONOCHROME, 0x198D, kLoadBank, 0x5A02, kCallerFlags},
      {0x1158, QV_TEST_COLOUR, 0x19C7, kLoadBank, 0x5A03, kCallerFlags},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " model " << t.model);
    Machines m(t.model);
    const StoppedCall call = call_on_both(m, t.entry, loader_fixture, {t.decoder});
    EXPECT_EQ(call.at(t.decoder).rom_bank, t.bank);
    EXPECT_EQ(call.at(t.decoder).h_rom_bank, t.bank);
    EXPECT_EQ(call.at(t.decoder).hl, t.source);
    const QVContext* c = m.dispatched.get();
    expect_caller_banks(c);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), t.flags);
  }
}

// The tables are read from the level tiles of bank 66, which are not all zero.
constexpr uint8_t kTableBank = 0x66;
constexpr uint16_t kTable = 0x4000;
const uint8_t* table_byte(uint16_t offset) { return rom_data + kTableBank * 0x4000 + offset; }

// Each pointer set to kTable in bank 66, and the 512 bytes of a table's
// destination and the byte after it preset.
void table_fixture(QVContext* c, uint16_t destination) {
  loader_fixture(c);
  memory(c, w_load_bank) = kTableBank;
  put(c, w_level_blocks_ptr, {kTable >> 8, kTable & 0xFF});
  put(c, w_level_attr_ptr, {kTable >> 8, kTable & 0xFF});
  for (uint16_t i = 0; i <= 0x200; ++i) memory(c, uint16_t(destination + i)) = 0x5A;
}

void expect_table_copied(QVContext* c, uint16_t destination) {
  for (uint16_t i = 0; i < 0x200; ++i) {
    ASSERT_EQ(memory(c, uint16_t(destination + i)), *table_byte(i)) << "byte " << i;
  }
  EXPECT_EQ(memory(c, uint16_t(destination + 0x200)), 0x5A) << "no byte more";
}

// 512 bytes from the pointer to w_block_table through the copy of BC bytes.
TEST(LevelBlockTable, CopiedToC400) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, load_block_table, [](QVContext* c) { table_fixture(c, w_block_table); },
                                        {copy_block_table, copy_bytes});
  EXPECT_EQ(call.at(copy_block_table).rom_bank, kTableBank);
  EXPECT_EQ(call.at(copy_bytes).hl, kTable);
  EXPECT_EQ(call.at(copy_bytes).de, w_block_table);
  EXPECT_EQ(call.at(copy_bytes).bc, 0x0200);
  QVContext* c = m.dispatched.get();
  expect_table_copied(c, w_block_table);
  expect_caller_banks(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kCallerFlags);
}

// Colour model: to w_block_attr_table in WRAM bank 4; SVBK is left 0, which
// selects bank 1, whichever bank was selected before. The monochrome model
// returns at once.
TEST(LevelBlockAttributes, ColourOnlyIntoWramBankFour) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    const StoppedCall call = call_on_both(m, load_block_attributes, [&](QVContext* c) {
      qv_write8(c, 0xFF70, 4);
      table_fixture(c, w_block_attr_table);
      qv_write8(c, 0xFF70, 3);
    }, colour ? std::vector<uint16_t>{copy_block_attributes, copy_bytes} : std::vector<uint16_t>{});
    QVContext* c = m.dispatched.get();
    if (!colour) {
      EXPECT_EQ(c->rom_bank, kOtherBank);
      EXPECT_EQ(memory(c, w_block_attr_table), 0x5A) << "nothing copied";
      EXPECT_EQ(c->a, 0);
      EXPECT_EQ(flags(c), kZH);
      continue;
    }
    EXPECT_EQ(call.at(copy_block_attributes).rom_bank, kTableBank);
    EXPECT_EQ(call.at(copy_block_attributes).wram_bank, 4);
    EXPECT_EQ(call.at(copy_bytes).hl, kTable);
    EXPECT_EQ(call.at(copy_bytes).de, w_block_attr_table);
    EXPECT_EQ(call.at(copy_bytes).bc, 0x0200);
    EXPECT_EQ(c->wram_bank, 1);
    qv_write8(c, 0xFF70, 4);
    expect_table_copied(c, w_block_attr_table);
    expect_caller_banks(c);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), kH);
  }
}

// A stream of 127 bytes, one to a page (w_map_width 1 for the block map, 2 for
// the object map), runs on through cartridge-RAM banks 1-4; the caller's bank
// is mapped again all the same.
void map_fixture(QVContext* c, uint8_t load_flags, uint8_t map_width) {
  loader_fixture(c);
  memory(c, w_level_load_flags) = load_flags;
  memory(c, w_map_width) = map_width;
  put(c, w_level_map_ptr, {0xD8, 0x00});
  put(c, kPackedMap, {0x7F, 0xAA, 0x00});
}

TEST(LevelMaps, UnpackedWithCartridgeRamBankOneMapped) {
  struct Case {
    uint16_t entry;
    uint8_t map_width;
    uint16_t unpacker, back;
  };
  for (const Case& t : {Case{0x1175, 1, 0x2249, 0x119B}, Case{0x11A8, 2, 0x22A1, 0x11C8}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call =
        call_on_both(m, t.entry, [&](QVContext* c) { map_fixture(c, 0xC3, t.map_width); }, {t.unpacker, t.back});
    const Stop& unpacker = call.at(t.unpacker);
    EXPECT_EQ(unpacker.ram_bank, 1);
    EXPECT_EQ(unpacker.h_sram_bank, 1);
    EXPECT_EQ(unpacker.rom_bank, kLoadBank);
    EXPECT_EQ(unpacker.hl, kPackedMap);
    EXPECT_EQ(call.at(t.back).h_sram_bank, 4) << "the unpacker went on into further banks";
    const QVContext* c = m.dispatched.get();
    expect_caller_banks(c);
    EXPECT_EQ(c->a, kCallerRamBank);
    EXPECT_EQ(flags(c), t.entry == 0x1175 ? kZH : kCallerFlags);
  }
}

// Any of bits 2-5 of w_level_load_flags keeps the block map: nothing is
// mapped or unpacked.
TEST(LevelMaps, BlockMapKeptAfterARestoredLevel) {
  for (const uint8_t load_flags : {0x04, 0x20, 0x3C}) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, load_level_map, [&](QVContext* c) { map_fixture(c, load_flags, 1); }, {});
    const QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->rom_bank, kOtherBank);
    EXPECT_EQ(c->ram_bank, kCallerRamBank);
    EXPECT_EQ(cartridge_ram(m.dispatched.get(), 1, s_level_map), kLevelAir) << "as the fixture left it";
    EXPECT_EQ(c->a, load_flags);
    EXPECT_EQ(flags(c), kH);
  }
}

}  // namespace
