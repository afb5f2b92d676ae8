// State 0x98, the tile swap: eight handler calls, with the level's VBlank
// handler run between them as the interrupt runs it, copy the other tile set
// into 8000-83FF and end by jumping through w_player_next_routine.

#include "support/level_state.h"

namespace {

// Never the 0xEE that marks VRAM not yet copied.
uint8_t source_byte(uint16_t address) { return uint8_t((address * 7 + (address >> 8)) & 0x7F); }

// A level in play entering the swap, as 00:263A leaves it: the VBlank handler
// and the tile-copy routine of the level start installed (source DC00 while no
// form is in force), VRAM open and marked, both tile sets in WRAM bank 1.
void swap_fixture(QVContext* c, uint8_t alt_active, uint16_t vector) {
  map_rom_bank(c, kLevelBank);
  memory(c, w_alt_tileset_active) = 0;
  call_routine(c, copy_level_vblank_handler, Engine::interpreter);
  call_routine(c, install_tile_copy_routine, Engine::interpreter);
  qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7C);
  qv_write8(c, 0xFF0F, 0);  // no VBlank left pending from the start-up: the handler runs only where called
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_saved_tiles; a != 0xE000 && a != 0; ++a) wram_byte(c, 1, a) = source_byte(a);
  for (uint16_t a = 0x8000; a < 0x8400; ++a) vram_bank_byte(c, 0, a) = 0xEE;
  memory(c, w_alt_tileset_active) = alt_active;
  memory(c, w_player_state) = 0x98;
  put(c, w_player_anim_counter, {0, 0});
  memory(c, w_object_halt) = 2;
  memory(c, w_pause_lock) = 1;
  memory(c, w_player_facing) = 1;
  put(c, w_player_next_routine, {uint8_t(vector >> 8), uint8_t(vector)});
  map_rom_bank(c, 0x24);
}

// VRAM bytes 8000-83FF that hold the source set's byte at the same offset.
int copied_bytes(QVContext* c, uint16_t source) {
  int copied = 0;
  for (uint16_t offset = 0; offset < 0x400; ++offset) {
    copied += vram_bank_byte(c, 0, uint16_t(0x8000 + offset)) == source_byte(uint16_t(source + offset));
  }
  return copied;
}

struct Swap {
  std::vector<int> passes;  // the bytes each VBlank copied
  QVContextPtr ctx;
};

// The eight frames on one engine; after each of the first seven the VBlank
// handler at C800 runs as a routine (its RETI returns to the marker).
Swap run_swap(int model, uint8_t alt_active, uint16_t vector, Engine engine) {
  Swap swap{{}, started_cartridge(model)};
  QVContext* c = swap.ctx.get();
  swap_fixture(c, alt_active, vector);
  // A form that begins shows the alternative set (the level start pointed the
  // routine at DC00); one that ends shows the normal set again, from D800, where
  // the swap that began it left the routine.
  const uint16_t source = alt_active ? w_alt_tileset : w_saved_tiles;
  if (!alt_active) wram_byte(c, 1, 0xD602) = 0xD8;
  for (int frame = 1; frame <= 8; ++frame) {
    call_routine(c, tile_swap_state, engine);
    if (frame == 8) break;
    const int before = copied_bytes(c, source);
    call_routine(c, w_vblank_handler, Engine::interpreter);
    swap.passes.push_back(copied_bytes(c, source) - before);
  }
  return swap;
}

TEST(TileSwapState, SevenPassesCopyTheSetThenTheVectorRuns) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t alt_active : {0, 1}) {
      SCOPED_TRACE(testing::Message() << model_name(model) << " alternative set " << int(alt_active));
      Swap interpreted = run_swap(model, alt_active, 0x4C54, Engine::interpreter);
      Swap dispatched = run_swap(model, alt_active, 0x4C54, Engine::dispatcher);
      EXPECT_EQ(qv_machine_hash(interpreted.ctx.get()), qv_machine_hash(dispatched.ctx.get()));
      QVContext* c = dispatched.ctx.get();
      EXPECT_EQ(dispatched.passes, std::vector<int>({0x90, 0x90, 0x90, 0x94, 0x94, 0x94, 0x94}));
      EXPECT_EQ(copied_bytes(c, alt_active ? w_alt_tileset : w_saved_tiles), 0x400);
      EXPECT_EQ(std::vector<uint8_t>({memory(c, 0xC804), memory(c, 0xC805), memory(c, 0xC806)}),
                std::vector<uint8_t>({0xFA, 0x55, 0xC6}));
      EXPECT_EQ(wram_byte(c, 1, 0xD7B6), 0x18);
      EXPECT_EQ(wram_byte(c, 1, 0xD7B7), 0x09);
      EXPECT_EQ(wram_byte(c, 1, 0xD601), 0x00);
      EXPECT_EQ(wram_byte(c, 1, 0xD602), alt_active ? 0xD8 : 0xDC) << "the next swap copies the other set";
      EXPECT_EQ(wram_byte(c, 1, 0xD604), 0x00);
      EXPECT_EQ(wram_byte(c, 1, 0xD605), 0x80);
      EXPECT_EQ(memory(c, w_object_halt), 0);
      EXPECT_EQ(memory(c, w_pause_lock), 0);
      // The vector's entry, after the restore, in the same call.
      EXPECT_EQ(memory(c, w_player_state), 0xA0);
      EXPECT_EQ(memory(c, w_player_anim_table), 0x5C);
      EXPECT_EQ(memory(c, 0xC74F), 0xD1);
      EXPECT_EQ(memory(c, w_player_attr), is_colour(model) ? 4 : 0);
    }
  }
}

TEST(TileSwapState, TheFirstFrameRedirectsTheVBlankAndTheFourthLengthensThePass) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, tile_swap_state,
                                         [](QVContext* c) { swap_fixture(c, 0, 0x0F2F); });
  QVContext* first = ctx.get();
  EXPECT_EQ(std::vector<uint8_t>({memory(first, 0xC804), memory(first, 0xC805), memory(first, 0xC806)}),
            std::vector<uint8_t>({0xC3, 0x00, 0xD6}));
  EXPECT_EQ(memory(first, w_player_state), 0x98);
  QVContextPtr fourth = run_on_both_engines(QV_TEST_COLOUR, tile_swap_state, [](QVContext* c) {
    swap_fixture(c, 0, 0x0F2F);
    memory(c, w_player_anim_counter) = 3;
  });
  EXPECT_EQ(wram_byte(fourth.get(), 1, 0xD7B6), 0x2A);
  EXPECT_EQ(wram_byte(fourth.get(), 1, 0xD7B7), 0x12);
  EXPECT_EQ(wram_byte(fourth.get(), 1, 0xD601), 0xB0);
  EXPECT_EQ(wram_byte(fourth.get(), 1, 0xD604), 0xB0);
}

// A home-bank vector: the reset to standing runs in the eighth frame.
TEST(TileSwapState, AHomeBankVectorRunsInTheEighthFrame) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, tile_swap_state, [](QVContext* c) {
    swap_fixture(c, 1, 0x0F2F);
    memory(c, w_player_anim_counter) = 7;
    memory(c, w_joy_held) = 0;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_player_state), 0x00);
  EXPECT_EQ(memory(c, w_player_frame), 0x02) << "standing, facing right";
  EXPECT_EQ(memory(c, w_object_halt), 0);
}

}  // namespace
