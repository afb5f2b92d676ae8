// The hold of a carried object above the player's head, facing right (08:45D1,
// far jump 3A6B) and left (08:4678, far jump 3A78): the carry phase's three
// ways, the place above the head, and the two block tests, whose answers block
// by different bits in the twins.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/far_call_stubs.h"

namespace {

constexpr uint8_t kHeld = 0x04;

// Codes of the tile table tile_behaviours_5868: 02 is solid (answer 1), 4F the
// block under a slope (answer 0x10 in every mode) and 78 air.
constexpr uint8_t kAir = 0x78, kSolid = 0x02, kAnswer10 = 0x4F;

struct Twin {
  const char* name;
  uint16_t jump, routine;
  uint8_t state, wind_up, set_down, knocked_loose;
  uint8_t column;  // of the hold position X, where both tests look
};
// The player at Y 0260, X 0150: the object at Y 0242, X 0156 or 0149. Its box
// (top -24, left -8, right 8) puts the top test in block row 22, the side
// test (Y 023A) in row 23, and both at X 015E or 0141.
const Twin kRight{"right", hold_above_player_right, carried_object_hold_right, 0x49, 0x4B, 0x15, 0x14, 0x15};
const Twin kLeft{"left", hold_above_player_left, carried_object_hold_left, 0x48, 0x4A, 0x14, 0x15, 0x14};

uint8_t& block(QVContext* c, uint8_t row, uint8_t column) {
  return cartridge_ram(c, 1 + (row >> 5), uint16_t((0xA0 + (row & 0x1F)) << 8 | column));
}

void hold_fixture(QVContext* c, const Twin& t, uint8_t submode, uint8_t top_block, uint8_t side_block) {
  caller_fixture(c);
  use_tile_table(c, tile_behaviours_5868);
  block(c, 0x22, t.column) = top_block;
  block(c, 0x23, t.column) = side_block;
  put(c, w_player_y, {0x02, 0x60, 0x01, 0x50});
  put(c, h_obj_y, {0x11, 0x11, 0x22, 0x22});
  put(c, h_obj_box, {0xE8, 0x00, 0xF8, 0x08});
  put(c, h_obj, {0x0D});
  put(c, h_obj_speed, {0x5A});
  put(c, h_obj_state, {t.state, 0x00});
  put(c, h_sfx_request, {0x33, 0x44});
  memory(c, h_player_submode) = submode;
  memory(c, w_player_crouch) = 0;
}

struct Hold {
  uint8_t flags, speed, state, prestep, submode, sfx;
  uint16_t y, x;
};

Hold held(QVContext* c) {
  return {memory(c, h_obj),   memory(c, h_obj_speed), memory(c, h_obj_state),
          memory(c, h_obj_prestep), memory(c, h_player_submode),  memory(c, h_sfx_request + 1),
          uint16_t(memory(c, h_obj_y) | memory(c, h_obj_y + 1) << 8),
          uint16_t(memory(c, h_obj_x) | memory(c, h_obj_x + 1) << 8)};
}

Hold run_hold(const Twin& t, const std::function<void(QVContext*)>& fixture) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, t.jump, fixture, {});
  QVContext* c = m.dispatched.get();
  expect_back_at_caller(c);
  EXPECT_EQ(c->sp, kCallerStack);
  expect_rom_code_translated(c);
  EXPECT_EQ(memory(c, h_sfx_request), 0x33) << "the other byte of the sound request";
  return held(c);
}

void expect_hold(const Hold& got, const Hold& want) {
  EXPECT_EQ(got.flags, want.flags);
  EXPECT_EQ(got.speed, want.speed);
  EXPECT_EQ(got.state, want.state);
  EXPECT_EQ(got.prestep, want.prestep);
  EXPECT_EQ(got.submode, want.submode);
  EXPECT_EQ(got.sfx, want.sfx);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.x, want.x);
}

// The phase is the submode's low nibble: 2 holds (the high bits ignored), 3
// hands over to the wind-up without moving or testing the object, any other
// lets it go from where it is, set down in front at speed 1 while the player
// ducks; only the wind-up keeps the held mark, and only the hold writes the
// position.
TEST(CarriedObjectHold, CarryPhaseChoosesTheWay) {
  enum class Way { hold, wind_up, set_down, let_go };
  struct Case {
    uint8_t submode, ducking;
    Way way;
  };
  const Case cases[] = {{0x82, 0, Way::hold},     {0x12, 1, Way::hold},     {0x43, 1, Way::wind_up},
                        {0x13, 0, Way::wind_up},  {0x00, 1, Way::set_down}, {0x81, 0, Way::let_go},
                        {0x44, 0, Way::let_go}};
  for (const Twin* t : {&kRight, &kLeft}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << t->name << std::hex << " submode " << int(k.submode) << " ducking "
                                      << int(k.ducking));
      Hold want{0x0D, 0x5A, t->state, 0x81, k.submode, 0x44, 0x1111, 0x2222};
      if (k.way == Way::hold) {
        want.y = 0x0242;
        want.x = t == &kRight ? 0x0156 : 0x0149;
      } else if (k.way == Way::wind_up) {
        want.state = t->wind_up;
      } else {
        want.flags = 0x09;
        want.state = k.way == Way::set_down ? t->set_down : 0x12;
        if (k.way == Way::set_down) want.speed = 1;
      }
      expect_hold(run_hold(*t, [&](QVContext* c) {
                    hold_fixture(c, *t, k.submode, kAir, kAir);
                    memory(c, w_player_crouch) = k.ducking;
                  }),
                  want);
    }
  }
}

// An answer of 0x10 blocks 45D1's side test and 4678's top test, not their
// other test; a solid block (answer 1) blocks every test. A knock empties the
// player's hands, asks for sound 1B and sends the object backwards at speed 2
// from the hold position, 31 pre-steps out of the contact pass.
TEST(CarriedObjectHold, BlockTestsKnockTheObjectLoose) {
  struct Case {
    const Twin* twin;
    uint8_t top, side;
    bool blocked;
  };
  const Case cases[] = {{&kRight, kAnswer10, kAir, false}, {&kRight, kAir, kAnswer10, true},
                        {&kLeft, kAnswer10, kAir, true},   {&kLeft, kAir, kAnswer10, false},
                        {&kRight, kSolid, kAir, true},     {&kRight, kAir, kSolid, true},
                        {&kLeft, kSolid, kAir, true},      {&kLeft, kAir, kSolid, true}};
  for (const Case& k : cases) {
    const Twin& t = *k.twin;
    SCOPED_TRACE(testing::Message() << t.name << std::hex << " top " << int(k.top) << " side " << int(k.side));
    Hold want{0x0D, 0x5A, t.state, 0x81, 0x82, 0x44, 0x0242, uint16_t(t.column == 0x15 ? 0x0156 : 0x0149)};
    if (k.blocked) {
      want.flags = 0x09;
      want.speed = 2;
      want.state = t.knocked_loose;
      want.prestep = 0x9F;
      want.submode = 0;
      want.sfx = 0x1B;
    }
    expect_hold(run_hold(t, [&](QVContext* c) { hold_fixture(c, t, 0x82, k.top, k.side); }), want);
  }
}

// The hold position borrows into the high bytes: a player at Y 0010, X 0003
// holds the object at Y FFF2 and, facing left, at X FFFC.
TEST(CarriedObjectHold, HoldPositionBorrowsIntoTheHighByte) {
  const Hold got = run_hold(kLeft, [&](QVContext* c) {
    hold_fixture(c, kLeft, 0x02, kAir, kAir);
    put(c, w_player_y, {0x00, 0x10, 0x00, 0x03});
  });
  EXPECT_EQ(got.y, 0xFFF2);
  EXPECT_EQ(got.x, 0xFFFC);
}

// The block queries' return points and what other code names inside the
// routines: the forwarding entries on operand bytes, the speed's operand at
// 4698, the zero bytes between the twins and the end before the wind-up.
TEST(CarriedObjectHold, Layout) {
  expect_fixed_operands(0x08, {{carried_object_hold_right, 0x4637, 0xCD, 0x1481, "top test"},
                               {carried_object_hold_right, 0x4656, 0xCD, 0x14B8, "side test"},
                               {carried_object_hold_left, 0x46DE, 0xCD, 0x1481, "top test"},
                               {carried_object_hold_left, 0x46FF, 0xCD, 0x14B8, "side test"}});
  expect_straight_runs(0x08,
                       {{carried_object_hold_right, {0x463A, 0x4659}, {0x45D2, 0x45E0, 0x45EA, 0x45FC, 0x4609, 0x464F}},
                        {carried_object_hold_left, {0x4697, 0x46E1, 0x4702}, {0x4698}}});
  EXPECT_EQ(rom_byte(0x08, 0x4697), 0xE0);
  EXPECT_EQ(rom_byte(0x08, 0x4698), 0x98) << "ldh (h_obj_speed), a";
  EXPECT_EQ(decode_to(0x08, 0x4659, 0x4676), 0x4676u) << "45D1 ends at 4675";
  EXPECT_EQ(rom_word(0x08, 0x4676), 0);
  EXPECT_EQ(decode_to(0x08, 0x4707, 0x4722), 0x4722u) << "4678 ends at 4721";
}

}  // namespace
