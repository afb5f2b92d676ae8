// The level's object-map reload (00:12AC) and the far call of the tile
// behaviours (00:12F9), and where their instructions stand.

#include "support/screen_actors.h"

namespace {

constexpr uint8_t kCallerSramBank = 2;
constexpr uint8_t kCallerRomBank = 0x27;
constexpr uint8_t kStale = 0xEE;

// The caller of the level state: ROM bank 0x27 and cartridge-RAM bank 2
// mapped, the level's width set by its start, the object map overwritten.
void level_caller(QVContext* c, uint8_t level, uint8_t load_flags) {
  map_rom_bank(c, kCallerRomBank);
  memory(c, h_sram_bank) = kCallerSramBank;
  qv_write8(c, 0x4100, kCallerSramBank);
  wram_byte(c, 1, w_level) = level;
  memory(c, w_map_width) = 160;
  memory(c, w_level_load_flags) = load_flags;
  memory(c, w_load_bank) = 0x55;
  memory(c, w_level_map_ptr) = memory(c, w_level_map_ptr + 1) = 0x55;
  for (uint32_t offset = 0x2000; offset < 4 * 0x2000; ++offset) c->eram[offset] = kStale;
}

// The object-map pointer of the level's header (bytes 5-6), by the model.
uint16_t object_map_pointer(int model, uint8_t level) {
  const uint16_t header = rom_word(0x0A, uint32_t((model == QV_TEST_COLOUR ? 0x4195 : 0x41FD) + 2 * level));
  return rom_word(0x0A, uint32_t(header + 5));
}

std::vector<uint8_t> object_map(QVContext* c) {
  return std::vector<uint8_t>(c->eram + 0x2000, c->eram + 4 * 0x2000);
}

// The map the unpack 00:11A8 makes from the header's pointer in bank 0F.
std::vector<uint8_t> unpacked_map(int model, uint8_t level) {
  ScreenActors a(model);
  a.set([&](QVContext* c) {
    level_caller(c, level, 0);
    memory(c, w_load_bank) = 0x0F;
    const uint16_t pointer = object_map_pointer(model, level);
    memory(c, w_level_map_ptr) = pointer >> 8;
    memory(c, w_level_map_ptr + 1) = pointer & 0xFF;
  });
  a.call(load_object_map);
  return object_map(a.c());
}

// Whatever the load flags, the reload unpacks the level's map, the same on
// both models, and comes back with both banks the caller had mapped.
TEST(LevelObjectMapReload, UnpacksTheMapAndMapsTheCallersBanksAgain) {
  for (const uint8_t level : {0, 1, 11, 50}) {
    for (const uint8_t flags : {0x00, 0x3C}) {
      std::vector<uint8_t> maps[2];
      for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
        SCOPED_TRACE(testing::Message() << "level " << int(level) << " flags " << int(flags) << " model " << model);
        ScreenActors a(model);
        a.set([&](QVContext* c) { level_caller(c, level, flags); });
        a.call(reload_level_object_map);
        QVContext* c = a.c();
        EXPECT_EQ(c->rom_bank, kCallerRomBank);
        EXPECT_EQ(memory(c, h_rom_bank), kCallerRomBank);
        EXPECT_EQ(c->ram_bank, kCallerSramBank);
        EXPECT_EQ(memory(c, h_sram_bank), kCallerSramBank);
        EXPECT_EQ(c->a, kCallerRomBank);
        EXPECT_EQ(memory(c, w_load_bank), 0x0F);
        const uint16_t pointer = object_map_pointer(model, level);
        EXPECT_EQ(memory(c, w_level_map_ptr), pointer >> 8);
        EXPECT_EQ(memory(c, w_level_map_ptr + 1), pointer & 0xFF);
        maps[model] = object_map(c);
        EXPECT_EQ(maps[model], unpacked_map(model, level));
      }
      EXPECT_EQ(maps[0], maps[1]) << "level " << int(level);
    }
  }
}

// After 00:12F9, A is the bank mapped at the call, not a behaviour's answer;
// the cartridge-RAM bank stays as the behaviours' end left it (bank 0).
TEST(LevelObjectMapReload, TheTileBehaviourFarCallReturnsTheEntryBank) {
  ScreenActors a(QV_TEST_COLOUR);
  a.set([](QVContext* c) {
    map_rom_bank(c, kCallerRomBank);
    memory(c, h_sram_bank) = kCallerSramBank;
    qv_write8(c, 0x4100, kCallerSramBank);
    memory(c, w_query_map_addr) = 0xA1;
    memory(c, w_query_map_addr + 1) = 0x13;
    memory(c, w_query_sram_bank) = 2;
  });
  const StoppedCall call = a.call(far_call_block_query, 0, 0, {0x4778});
  EXPECT_EQ(call.at(0x4778).rom_bank, 0x20);
  QVContext* c = a.c();
  EXPECT_EQ(c->a, kCallerRomBank);
  EXPECT_EQ(c->rom_bank, kCallerRomBank);
  EXPECT_EQ(memory(c, h_sram_bank), 0);
}

// The unpack's call at 12E9 with its return point 12EC, which the level
// engine's far calls fix; the store before 12AB ends on C635's bytes.
TEST(LevelObjectMapReload, WhereItsInstructionsStand) {
  EXPECT_EQ(reload_level_object_map.address, 0x12AC);
  EXPECT_EQ(far_call_block_query.address, 0x12F9);
  EXPECT_TRUE(starts_instruction(0x12AC, 0x12E9));
  EXPECT_EQ(rom_bytes_of(0, 0x12E9, 3), (std::vector<uint8_t>{0xCD, 0xA8, 0x11}));
  EXPECT_TRUE(starts_instruction(0x12AC, 0x12EC));
  EXPECT_EQ(rom_bytes_of(0, 0x12A9, 3), (std::vector<uint8_t>{0x35, 0xC6, 0xC9})) << "DEC (HL), ADD A,C9";
  EXPECT_EQ(instructions_in(0, 0x12F9, 0x130C), 10);
}

}  // namespace
