// A power cut in game state 9's erase of the cartridge RAM, which runs over
// several frames with interrupts off and the LCD on, on both engines: the
// cartridge RAM at the first arrival at each bank's fill and halfway through
// bank 0's is started again. While a block keeps the other model's marker the
// start goes to game state 9 again; once the blocks are gone it goes on in
// game state 0 with this model's default blocks, none loaded from what the
// cut left. Cut in the closing scene, before any erase, the RAM is as it was
// and the start goes to game state 9 again.

#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"
#include "support/save_data.h"

namespace {

// Where the erase is cut: the first arrival with cartridge-RAM bank `bank`
// mapped and HL at `next_byte`, the fill's next address; bank -1: no erase.
struct EraseCut {
  const char* where;
  int bank;
  uint16_t next_byte;
  bool game_state_9_again;
};

// The other model's progress in block 2 (counter 5) and a saved level map in
// banks 1-3.
std::vector<uint8_t> other_models_battery(int model) {
  QVContextPtr fixture = make_cartridge_context(model);
  clear_save_ram(fixture.get());
  put_saved_map_regions(fixture.get(), 0x17);
  put_valid_block(fixture.get(), other_model(model), 2, 5, 0x15);
  return save_ram(fixture.get());
}

// The cartridge RAM when the erase, chosen in scene 2 of a start from
// `battery`, reaches the cut.
std::vector<uint8_t> ram_at_cut(int model, const std::vector<uint8_t>& battery, const EraseCut& cut, Engine engine) {
  QVContextPtr ctx = make_cartridge_context(model);
  QVContext* c = ctx.get();
  put_save_ram(c, battery);
  run_on_until(c, main_loop, engine, 20000000);
  EXPECT_EQ(memory(c, w_game_state), 9);
  if (cut.bank < 0) return save_ram(c);
  map_rom_bank(c, 0x40);
  memory(c, w_game_substate) = 11;
  memory(c, w_step_timer) = 0;
  memory(c, w_joy_pressed) = 0x01;  // A
  put(c, w_scene_sprites, {0, 0x6A, 0, 0x32, 0, 0, 1, 0});
  push_word(c, kReturnMarker);
  c->pc = 0x4164;
  for (uint32_t step = 0; c->ram_bank != cut.bank || qv_hl(c) != cut.next_byte; ++step) {
    if (step == 1000000 || c->pc == 0x015A) {
      ADD_FAILURE() << "the erase never reached its cut";
      break;
    }
    qv_debug_step(c, engine == Engine::interpreter ? 1 : 0);
  }
  EXPECT_EQ(c->ime, 0) << "interrupts off through the erase";
  EXPECT_NE(qv_read8(c, 0xFF40) & 0x80, 0) << "the LCD on";
  return save_ram(c);
}

TEST(OtherModelSaveEraseCut, TheNextStartGoesByWhatTheCutLeft) {
  const EraseCut cuts[] = {
      {"at bank 0's fill", 0, 0xA000, true},
      {"halfway through bank 0", 0, 0xB000, false},
      {"at bank 1's fill", 1, 0xA000, false},
      {"at bank 2's fill", 2, 0xA000, false},
      {"at bank 3's fill", 3, 0xA000, false},
      {"in the closing scene", -1, 0, true},
  };
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const std::vector<uint8_t> battery = other_models_battery(model);
    const std::vector<uint8_t> defaults = default_save_record(model);
    const std::vector<uint8_t> default_progress(defaults.begin() + 4, defaults.begin() + 4 + 0x45);
    for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      for (const EraseCut& cut : cuts) {
        SCOPED_TRACE(testing::Message() << cut.where << ", model " << model
                                        << (engine == Engine::interpreter ? ", interpreter" : ", dispatcher"));
        const std::vector<uint8_t> left = ram_at_cut(model, battery, cut, engine);
        if (cut.bank < 0) {
          EXPECT_EQ(left, battery);
        }
        QVContextPtr again = make_cartridge_context(model);
        QVContext* c = again.get();
        put_save_ram(c, left);
        run_on_until(c, main_loop, engine, 20000000);
        if (cut.game_state_9_again) {
          EXPECT_EQ(memory(c, w_game_state), 9);
          EXPECT_EQ(memory(c, w_game_substate), 0);
          EXPECT_EQ(save_ram(c), left) << "game state 9 touches nothing";
          continue;
        }
        EXPECT_EQ(memory(c, w_game_state), 0);
        EXPECT_EQ(memory(c, w_level_load_flags), 0) << "no block loaded";
        EXPECT_EQ(memory_bytes(c, w_progress, w_progress + 0x45), default_progress);
        for (int number = 1; number <= 6; ++number) expect_rebuilt(c, model, number);
      }
    }
  }
}

}  // namespace
