// The player's update of one frame: the state table and its dispatch, and the
// hold sequence that drops a held player to the ground.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

const uint8_t* bank05(uint16_t address) { return rom_data + 0x05 * 0x4000 + (address - 0x4000); }

// The handlers of states 0x00-0x47; 4108 (a jump to the soft reset) serves the
// spare states.
TEST(PlayerStateTable, HoldsTheHandlersOfTheStatesBelow48) {
  const uint16_t handlers[0x48] = {
      0x410B, 0x41AF, 0x42E1, 0x4449, 0x4533, 0x4582, 0x45AE, 0x4609, 0x46DF, 0x473E, 0x48C2, 0x48E6,
      0x490C, 0x494E, 0x4A3F, 0x4A57, 0x4AE9, 0x4B75, 0x4C44, 0x4D1A, 0x4D71, 0x4DE7, 0x4E21, 0x4E9D,
      0x4EC2, 0x4F42, 0x5038, 0x4108, 0x5083, 0x5123, 0x51B6, 0x522C, 0x52EC, 0x5397, 0x53CA, 0x543A,
      0x54AD, 0x5561, 0x557A, 0x5592, 0x55C5, 0x55DB, 0x560B, 0x5674, 0x56F6, 0x57D4, 0x5827, 0x5931,
      0x5A29, 0x4108, 0x4108, 0x4108, 0x5B6B, 0x5C13, 0x5C97, 0x5D61, 0x5D8A, 0x5DEB, 0x5E10, 0x5E6D,
      0x5E70, 0x5E8B, 0x5E92, 0x5E96, 0x5EA7, 0x5EAE, 0x4108, 0x4108, 0x4108, 0x4108, 0x4108, 0x4108,
  };
  EXPECT_EQ(*bank05(0x4077), 0xEF) << "rst $28";
  for (int state = 0; state < 0x48; ++state) {
    const uint8_t* entry = bank05(uint16_t(0x4078 + 2 * state));
    EXPECT_EQ(entry[0] | entry[1] << 8, handlers[state]) << "state " << std::hex << state;
  }
  EXPECT_EQ(std::vector<uint8_t>(bank05(0x4108), bank05(0x410B)), (std::vector<uint8_t>{0xC3, 0x5A, 0x01}));
}

// Where the update's instructions start: its entries, and what stands at the
// jump to the water entry, the state's read, the jump to bank 24's states, the
// table's rst, and in the water entry its far call and where that returns.
TEST(PlayerUpdate, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_instruction_starts(5, 0x4000, {0x4003, 0x4006, 0x4011, 0x401D, 0x4021, 0x4029, 0x4032, 0x403A, 0x403F,
                                        0x4042, 0x4044, 0x4054, 0x4060, 0x406A});
  expect_fixed_instructions({{0x4000, 0x406C, 0xC3, "jp 2A44", 5},
                             {0x4000, 0x406F, 0xFA, "ld a,(w_player_state)", 5},
                             {0x4000, 0x4074, 0xC2, "jp nz,09FC", 5},
                             {0x4000, 0x4077, 0xEF, "rst $28", 5},
                             {0x2A44, 0x2A68, 0xF0, "the water entry's far call of 05:4280", 0},
                             {0x2A44, 0x2A75, 0xF1, "where that call returns", 0}});
}

// States 0x80 and above go to bank 24's dispatcher; no bank-05 handler runs.
TEST(PlayerUpdate, StatesFrom80RunInBank24) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_state) = 0x85;
  });
  constexpr uint16_t kBank24Returned = 0x0A09;  // in the far call 09FC
  const StoppedCall call = f.run(buttons(0), {kBank24Returned, 0x410B});
  EXPECT_EQ(call.at(kBank24Returned).rom_bank, 0x24);
  EXPECT_FALSE(call.stops[1].reached) << "no bank-05 handler";
  expect_rom_code_translated(f.c());
}

// A spare state restarts the game: the run arrives at the soft reset.
TEST(PlayerUpdate, ASpareStateRestartsTheGame) {
  for (const uint8_t state : {0x1B, 0x31, 0x32, 0x33, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}) {
    const QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
    stand_on_floor(ctx.get());
    memory(ctx.get(), w_player_state) = state;
    push_word(ctx.get(), kReturnMarker);
    run_until(ctx.get(), update_player, soft_reset, Engine::dispatcher);
    EXPECT_EQ(ctx->pc, 0x015A) << std::hex << int(state);
  }
}

// The effect step stuns a free player (state 0x22) before the dispatch, which
// then runs that state's handler in the same frame.
TEST(PlayerUpdate, TheEffectStepsStateIsDispatchedInTheSameFrame) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_effect_timer) = 0x10;
  });
  const StoppedCall call = f.run(buttons(0), {0x53CA, 0x410B});
  EXPECT_TRUE(call.at(0x53CA).reached);
  EXPECT_FALSE(call.stops[1].reached) << "the standing handler did not run";
  EXPECT_EQ(memory(f.c(), w_effect_timer), 0x0F);
}

struct HoldCase {
  const char* name;
  uint8_t state, held, in_water;
  uint16_t y;
  bool water;  // in the block the body stands in
  uint8_t state_after;
  uint16_t y_after;
};

// The hold: the player stands (not walking on with a direction held), drops
// 2 pixels a frame where nothing holds him (snapping onto a floor he reaches)
// and enters the water where his body meets it; already in water he stays.
TEST(PlayerUpdate, AHeldPlayerStandsAndDropsToTheGround) {
  constexpr uint16_t kAbove = kFloorY - 0x10;  // feet a block above the floor
  const HoldCase cases[] = {
      {"standing on the floor", 0x00, 0, 0, kFloorY, false, 0x00, kFloorY},
      {"walking left on the floor", 0x01, kLeft, 0, kFloorY, false, 0x00, kFloorY},
      {"standing in the air", 0x00, 0, 0, kAbove, false, 0x00, kAbove + 2},
      {"a pixel above the floor", 0x00, 0, 0, kFloorY - 1, false, 0x00, kFloorY},
      {"walking into water", 0x01, kLeft, 0, kAbove, true, 0x16, kAbove},
      {"in water since the last frame", 0x16, 0, 1, kAbove, false, 0x16, kAbove},
  };
  for (const HoldCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);
      put_position(c, t.y, kStartX);
      if (t.water) block(c, kFloorRow - 1, kStartX / 16) = kWater;
      memory(c, w_player_state) = t.state;
      memory(c, w_inside_block_flag) = t.in_water;
      memory(c, w_player_hold) = 1;
      memory(c, w_dash_timer) = 0x33;
    });
    f.run(buttons(t.held));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    EXPECT_EQ(y_of(c), t.y_after);
    EXPECT_EQ(memory(c, w_ignore_held), 0) << "w_ignore_held";
    if (t.in_water == 0) {
      // In state 0 no standing reset runs.
      EXPECT_EQ(memory(c, w_player_charge_timer), t.state == 0 ? 0x33 : 0) << "w_dash_timer";
    }
    if (t.state == 1) {
      EXPECT_EQ(memory(c, w_player_attr), 2) << "w_player_attr on the colour model";
    }
    expect_rom_code_translated(c);
  }
}

}  // namespace
