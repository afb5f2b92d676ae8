// The throw's wind-up of a carried object (08:4722 with the player facing
// left, 08:47E3 facing right, through the far jumps 00:3A92 and 00:3A9F),
// translated against the interpreter from fixture state: the phases in their
// order, the place behind the head, the throw's speeds and states and the
// drop; and the routines' layout.

#include <vector>

#include "support/carried_object.h"
#include "support/code_layout.h"

namespace {

using namespace carried;

constexpr uint16_t kSubmode = h_player_submode, kJoyHeld = w_joy_held;
constexpr uint8_t kSolid = player::kSolid;

// The player at Y 0190: the place behind the head is at Y 0172 (block row
// 17), its block test 4 pixels up in row 16.
constexpr uint16_t kPlayerAtY = 0x0190, kPlayerAtX = 0x0175;
constexpr uint16_t kBeforeY = 0x0155, kBeforeX = 0x0166;  // where the object is before the call

struct Facing {
  const char* name;
  uint16_t far_jump;
  uint8_t wind_up_state, charged_state, normal_state;
  int behind_dx;
};
const Facing kLeftFacing = {"left", 0x3A92, 74, 76, 78, 6};
const Facing kRightFacing = {"right", 0x3A9F, 75, 77, 79, -7};
const Facing* const kFacings[] = {&kLeftFacing, &kRightFacing};

// A held object (flags with the held mark) in the wind-up of `facing`.
void wind_up_fixture(QVContext* c, const Facing& facing, uint8_t submode) {
  fixture(c, kBeforeY, kBeforeX, kPlayerAtY, kPlayerAtX, submode);
  memory(c, h_obj) = 0x0D;
  memory(c, h_obj_state) = facing.wind_up_state;
  memory(c, kJoyHeld) = 0;
}

// Working-copy bytes that the call leaves as the fixture set them.
void expect_kept(QVContext* c, std::initializer_list<uint16_t> kept) {
  for (const uint16_t at : kept) EXPECT_EQ(memory(c, at), before(at)) << std::hex << at;
}

// Phase 3 (whatever the high nibble) only keeps the object out of the contact
// pass: it hangs where it is.
TEST(ThrowWindUp, TheBeginningWindUpLeavesTheObjectWhereItHangs) {
  for (const Facing* facing : kFacings) {
    for (const uint8_t submode : {0x03, 0x43, 0x93}) {
      SCOPED_TRACE(testing::Message() << facing->name << std::hex << " phase " << int(submode));
      Machines m(QV_TEST_COLOUR);
      run(m, facing->far_jump, [&](QVContext* c) { wind_up_fixture(c, *facing, submode); });
      QVContext* c = m.dispatched.get();
      expect_position(c, kBeforeY, kBeforeX);
      expect_bytes(c, {{h_obj_prestep, 0x81}, {h_obj_state, facing->wind_up_state}, {kSubmode, submode}, {h_obj, 0x0D},
                       {h_sfx_request + 1, 0x44}, {w_player_point, 0x5A}});
      expect_kept(c, {h_obj_props, h_obj_descending, h_obj_speed, h_obj_motion_index});
    }
  }
}

// Charged (phase 4), the object is put 30 pixels above the player and 6 right
// (facing left) or 7 left of him each update, unless the block test 4 pixels
// above that place meets a block: then the phase becomes 0, sound effect 1B is
// requested, and the object, where it was, is dropped (state 18, held mark
// cleared). The block at the place itself does not count.
TEST(ThrowWindUp, ChargedTheObjectIsHeldBehindTheHeadUnlessABlockIsThere) {
  struct Case {
    int block_row;  // 0: none
    bool blocked;
  };
  for (const Facing* facing : kFacings) {
    const uint16_t y = kPlayerAtY - 30, x = uint16_t(kPlayerAtX + facing->behind_dx);
    for (const Case& t : {Case{0, false}, Case{0x16, true}, Case{0x17, false}}) {
      SCOPED_TRACE(testing::Message() << facing->name << std::hex << " block row " << t.block_row);
      Machines m(QV_TEST_COLOUR);
      run(m, facing->far_jump, [&](QVContext* c) {
        wind_up_fixture(c, *facing, 0x44);
        if (t.block_row) player::block(c, t.block_row, x >> 4) = kSolid;
      });
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(word_of(c, w_player_point), y) << "the place, taken or not";
      EXPECT_EQ(word_of(c, w_player_point + 2), x);
      if (t.blocked) {
        expect_position(c, kBeforeY, kBeforeX);
        expect_bytes(c, {{kSubmode, 0},
                         {h_sfx_request, 0x33},
                         {h_sfx_request + 1, 0x1B},
                         {h_obj_state, 18},
                         {h_obj, 0x09},
                         {h_obj_prestep, 0x81}});
      } else {
        expect_position(c, y, x);
        expect_bytes(c, {{kSubmode, 0x44},
                         {h_sfx_request + 1, 0x44},
                         {h_obj_state, facing->wind_up_state},
                         {h_obj, 0x0D},
                         {h_obj_prestep, 0x81}});
      }
    }
  }
}

// At the throw (phase 6) the speed is 4 when charged (bit 6), else 3, or 2
// for a heavy object (props bit 7); Up held makes it 1. The state follows bit
// 6 alone; the interaction kind is cleared, the descending flag and the step
// index become 0, sound effect 1A is requested, and the object, still marked
// as held, stays where it is.
TEST(ThrowWindUp, TheThrowsSpeedAndState) {
  struct Case {
    uint8_t submode, props, joy_held;
    uint8_t speed;
    bool charged;
  };
  const Case cases[] = {
      {0x06, 0x3F, 0x00, 3, false}, {0x16, 0x3F, 0x00, 3, false}, {0x06, 0xBF, 0x00, 2, false},
      {0x46, 0x3F, 0x00, 4, true},  {0x56, 0xFF, 0x00, 4, true},  {0x06, 0x7F, 0x40, 1, false},
      {0x06, 0xBF, 0x40, 1, false}, {0x46, 0xFF, 0xC0, 1, true},  {0x86, 0x3F, 0xBF, 3, false},
  };
  for (const Facing* facing : kFacings) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << facing->name << std::hex << " phase " << int(t.submode) << " props "
                                      << int(t.props) << " held " << int(t.joy_held));
      Machines m(QV_TEST_MONOCHROME);
      run(m, facing->far_jump, [&](QVContext* c) {
        wind_up_fixture(c, *facing, t.submode);
        memory(c, h_obj_props) = t.props;
        memory(c, kJoyHeld) = t.joy_held;
      });
      QVContext* c = m.dispatched.get();
      expect_position(c, kBeforeY, kBeforeX);
      expect_bytes(c, {{h_obj_speed, t.speed},
                       {h_obj_state, t.charged ? facing->charged_state : facing->normal_state},
                       {h_obj_props, uint8_t(t.props & 0xC0)},
                       {h_obj_descending, 0},
                       {h_obj_motion_index, 0},
                       {h_obj_prestep, 0x9F},
                       {h_obj, 0x0D},
                       {kSubmode, t.submode},
                       {h_sfx_request, 0x33},
                       {h_sfx_request + 1, 0x1A}});
      expect_kept(c, {h_obj_work, h_obj_work + 2, h_obj_counter_flags});
    }
  }
}

// Every other phase drops the object where it is: state 18, the held mark
// cleared and the other flags kept, the phase not written.
TEST(ThrowWindUp, OtherPhasesDropTheObject) {
  for (const Facing* facing : kFacings) {
    for (const uint8_t submode : {0x00, 0x01, 0x02, 0x05, 0x07, 0x08, 0x0F, 0x45, 0x80, 0xFF}) {
      SCOPED_TRACE(testing::Message() << facing->name << std::hex << " phase " << int(submode));
      Machines m(QV_TEST_COLOUR);
      run(m, facing->far_jump, [&](QVContext* c) { wind_up_fixture(c, *facing, submode); });
      QVContext* c = m.dispatched.get();
      expect_position(c, kBeforeY, kBeforeX);
      expect_bytes(
          c, {{h_obj_state, 18}, {h_obj, 0x09}, {h_obj_prestep, 0x81}, {kSubmode, submode}, {h_sfx_request + 1, 0x44}});
      expect_kept(c, {h_obj_props, h_obj_descending, h_obj_speed, h_obj_motion_index});
    }
  }
}

// The block test's call before its return point, the final jumps to the
// restore tail (whose operand bytes are entries of the dispatch tables), and
// the routines' ends.
TEST(ThrowWindUpLayout, ReturnPointsAndEnds) {
  expect_fixed_operands(8, {
                               {0x4722, 0x4771, 0xCD, 0x14B8, "the block test behind the head, mode 10"},
                               {0x4722, 0x47E0, 0xC3, 0x3710, "the throw's jump to the restore tail"},
                               {0x47E3, 0x4832, 0xCD, 0x14B8, "the block test behind the head, mode 10"},
                               {0x47E3, 0x48A1, 0xC3, 0x3710, "the throw's jump to the restore tail"},
                           });
  expect_straight_runs(8, {
                              {0x4722, {0x4774, 0x47E3}, {0x4723, 0x47E1}},
                              {0x47E3, {0x4835, 0x48A4}, {0x47E4, 0x488C, 0x48A2}},
                          });
  expect_fall_back_in_step(8, {{0x4722, 0x4723}, {0x47E3, 0x47E4}, {0x488B, 0x488C}});
}

}  // namespace
