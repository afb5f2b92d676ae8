// The lift of a grabbed object (08:4360 on the player's right, 08:4497 on the
// left, through the far jumps 00:3A51 and 00:3A5E), translated against the
// interpreter from fixture state: the lift paths' rows taken when their frames
// run out, the hold above the head, the blocked lift and the knock loose; and
// the paths' bytes and the routines' layout.

#include <vector>

#include "support/carried_object.h"
#include "support/code_layout.h"

namespace {

using namespace carried;

constexpr uint16_t kBoxTop = h_obj_box;
constexpr uint16_t kSubmode = h_player_submode;
constexpr uint8_t kSolid = player::kSolid;

// The player at Y 0187, X 0175; the box's top -3, left -6, right +12. The
// first rows' candidates (Y 0182, X 0185 on the right, 0164 on the left) put
// the side tests 4 pixels up in block row 17 and the box's side in the next
// column out (19 on the right, 15 on the left), the top test in row 17 of the
// candidate's column (18, 16), and the candidate itself in row 18.
constexpr uint16_t kPlayerAtY = 0x0187, kPlayerAtX = 0x0175;
constexpr uint16_t kBeforeY = 0x0155, kBeforeX = 0x0166;  // where the object is before the call

struct Side {
  const char* name;
  uint16_t far_jump;
  uint8_t lifting_state, hold_state, knocked_state;
  int hold_dx;
  uint16_t short_path;
};
const Side kRight = {"right", keep_at_player_right, 54, 25, 20, 6, 0x4200};
const Side kLeft = {"left", keep_at_player_left, 55, 24, 21, -7, 0x4220};

// An object of `side` being lifted with the player's phase `submode`, the row
// counter `frames` and the next row at `path`.
void lift_fixture(QVContext* c, const Side& side, uint8_t submode, uint8_t frames, uint16_t path) {
  fixture(c, kBeforeY, kBeforeX, kPlayerAtY, kPlayerAtX, submode);
  put(c, kBoxTop, {0xFD, 0x10, 0xFA, 0x0C});
  memory(c, h_obj_props) = 0x41;
  memory(c, h_obj_state) = side.lifting_state;
  memory(c, h_obj_row_frames) = frames;
  put_word(c, h_obj_next_row, path);
}

// The handler's entry stores a counter of 1, so the first row is taken at
// once: the object moves to the player's position plus the row's offsets,
// which w_player_point keeps as well; the counter becomes the row's frames and
// the address the next row's. Phase 0x81 lifts as 1 does.
TEST(Lift, TheFirstCallTakesThePathsFirstRow) {
  struct Case {
    const Side& side;
    uint16_t path;
    uint8_t submode;
    int dx;
  };
  const Case cases[] = {{kRight, 0x4200, 0x01, 16}, {kRight, 0x4210, 0x81, 16},
                        {kLeft, 0x4220, 0x01, -17}, {kLeft, 0x4230, 0x81, -17}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.side.name << std::hex << " path " << t.path);
    Machines m(QV_TEST_COLOUR);
    run(m, t.side.far_jump, [&](QVContext* c) { lift_fixture(c, t.side, t.submode, 1, t.path); });
    QVContext* c = m.dispatched.get();
    const uint16_t y = kPlayerAtY - 5, x = uint16_t(kPlayerAtX + t.dx);
    expect_position(c, y, x);
    EXPECT_EQ(word_of(c, w_player_point), y);
    EXPECT_EQ(word_of(c, w_player_point + 2), x);
    EXPECT_EQ(memory(c, h_obj_row_frames), 15);
    EXPECT_EQ(word_of(c, h_obj_next_row), t.path + 3);
    expect_bytes(c, {{h_obj_prestep, 0x81}, {h_obj_state, t.side.lifting_state}, {kSubmode, t.submode},
                     {h_sfx_request, 0x33},
                     {h_sfx_request + 1, 0x44}, {h_obj_handler, before(h_obj_handler)},
                     {h_obj_handler + 1, before(h_obj_handler + 1)}});
  }
}

// Called once per update while the player lifts (and moves one pixel right and
// down each update), the object takes each row's position, from the player's
// position of that update, only when the row's frames have run out; at the end
// byte the last row comes again every 21 (short) or 16 (long) updates, the
// address kept at the end byte.
TEST(Lift, RowsTakeEffectWhenTheirFramesRunOutAndTheLastRowRepeats) {
  struct Row {
    int call, dy, dx;
  };
  struct Case {
    const Side& side;
    uint16_t path;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {kRight, 0x4200, {{1, -5, 16}, {16, -12, 16}, {20, -28, 6}, {41, -28, 6}, {62, -28, 6}}},
      {kRight, 0x4210, {{1, -5, 16}, {16, -4, 16}, {32, -20, 16}, {48, -28, 6}, {64, -28, 6}}},
      {kLeft, 0x4220, {{1, -5, -17}, {16, -12, -17}, {20, -28, -7}, {41, -28, -7}, {62, -28, -7}}},
      {kLeft, 0x4230, {{1, -5, -17}, {16, -4, -17}, {32, -20, -17}, {48, -28, -7}, {64, -28, -7}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.side.name << std::hex << " path " << t.path);
    Machines m(QV_TEST_MONOCHROME);
    uint16_t y = kBeforeY, x = kBeforeX;
    size_t next_row = 0;
    for (int call = 1; call <= t.rows.back().call; ++call) {
      const uint16_t player_y = uint16_t(kPlayerAtY + call), player_x = uint16_t(kPlayerAtX + call);
      run(m, t.side.far_jump, [&](QVContext* c) {
        if (call == 1) lift_fixture(c, t.side, 1, 1, t.path);
        caller_fixture(c);
        player::put_position(c, player_y, player_x);
      });
      if (t.rows[next_row].call == call) {
        y = uint16_t(player_y + t.rows[next_row].dy);
        x = uint16_t(player_x + t.rows[next_row].dx);
        ++next_row;
      }
      SCOPED_TRACE(testing::Message() << "call " << call);
      expect_position(m.dispatched.get(), y, x);
      ASSERT_EQ(memory(m.dispatched.get(), h_obj_state), t.side.lifting_state);
    }
    const uint16_t end_byte = uint16_t(t.path + (t.path & 0x10 ? 12 : 9));
    EXPECT_EQ(word_of(m.dispatched.get(), h_obj_next_row), end_byte);
    EXPECT_EQ(memory(m.dispatched.get(), h_obj_row_frames), t.path & 0x10 ? 16 : 21);
  }
}

// Phase 2 (0x82 too), even on the first call, puts the object 30 pixels above
// the player and 6 right or 7 left into the hold, the path unused; any phase
// but 1 and 2 lets it go without writing the phase.
TEST(Lift, HoldingPutsTheObjectAboveTheHeadAndOtherPhasesLetItGo) {
  for (const Side* side : {&kRight, &kLeft}) {
    for (const uint8_t submode : {0x02, 0x82, 0x00, 0x03, 0x13, 0x80, 0x8F}) {
      SCOPED_TRACE(testing::Message() << side->name << std::hex << " phase " << int(submode));
      Machines m(QV_TEST_COLOUR);
      run(m, side->far_jump, [&](QVContext* c) {
        lift_fixture(c, *side, submode, 1, side->short_path);
        memory(c, w_query_block_mark) = 1;
      });
      QVContext* c = m.dispatched.get();
      const bool holding = (submode & 0x7F) == 2;
      if (holding) {
        expect_position(c, kPlayerAtY - 30, uint16_t(kPlayerAtX + side->hold_dx));
        EXPECT_EQ(memory(c, w_query_block_mark), 0) << "cleared before the query";
      } else {
        expect_position(c, kBeforeY, kBeforeX);
        EXPECT_EQ(memory(c, w_query_block_mark), 1);
      }
      expect_bytes(c, {{h_obj_state, uint8_t(holding ? side->hold_state : 18)},
                       {h_obj_prestep, 0x81},
                       {kSubmode, submode},
                       {h_obj_row_frames, 1},
                       {h_sfx_request + 1, 0x44}});
      EXPECT_EQ(word_of(c, h_obj_next_row), side->short_path);
    }
  }
}

// A solid block in the hold's place moves the object 16 pixels down, to 14
// above the player, and knocks it loose: phase 0, sound effect 1B in the
// effect byte alone, speed 2, 31 updates out of the contact pass, falling
// away from the player. A one-way platform there (code 40, solid in its top
// rows for the query, which then marks w_query_block_mark) lets it into the
// hold.
TEST(Lift, ASolidHoldPlaceKnocksTheObjectLooseAndAPlatformDoesNot) {
  constexpr uint8_t kPlatform = 0x40;
  constexpr uint16_t kAbovePlatformY = 0x0180;  // the hold's place at Y 0162, in the platform's top rows
  for (const Side* side : {&kRight, &kLeft}) {
    for (const uint8_t code : {kSolid, kPlatform}) {
      SCOPED_TRACE(testing::Message() << side->name << std::hex << " block " << int(code));
      const uint16_t player_y = code == kSolid ? kPlayerAtY : kAbovePlatformY;
      const uint16_t hold_x = uint16_t(kPlayerAtX + side->hold_dx);
      Machines m(QV_TEST_COLOUR);
      run(m, side->far_jump, [&](QVContext* c) {
        lift_fixture(c, *side, 2, 1, side->short_path);
        player::put_position(c, player_y, kPlayerAtX);
        player::block(c, (player_y - 30) >> 4, hold_x >> 4) = code;
      });
      QVContext* c = m.dispatched.get();
      if (code == kSolid) {
        expect_position(c, player_y - 14, hold_x);
        expect_bytes(c, {{h_obj_state, side->knocked_state},
                         {kSubmode, 0},
                         {h_sfx_request, 0x33},
                         {h_sfx_request + 1, 0x1B},
                         {h_obj_speed, 2},
                         {h_obj_prestep, 0x9F}});
      } else {
        expect_position(c, player_y - 30, hold_x);
        expect_bytes(c, {{h_obj_state, side->hold_state},
                         {kSubmode, 2},
                         {h_sfx_request + 1, 0x44},
                         {h_obj_prestep, 0x81},
                         {w_query_block_mark, 1}});
      }
    }
  }
}

// A solid block at the side test's point (4 up, at the box's side) or at the
// top test's point (at the box's top) stops the step: the object stays where
// it was and goes into the hold with phase 2, or, with props bit 7, is knocked
// loose there. Blocks at the candidate's own row are not tested.
TEST(Lift, ABlockedStepGoesIntoTheHoldOrKnocksAHeavyObjectLoose) {
  struct Case {
    const Side& side;
    int row, column;
    bool blocks;
  };
  const Case cases[] = {
      {kRight, 0x17, 0x19, true},  {kRight, 0x17, 0x18, true},  {kRight, 0x18, 0x19, false},
      {kRight, 0x18, 0x18, false}, {kRight, 0x17, 0x17, false}, {kLeft, 0x17, 0x15, true},
      {kLeft, 0x17, 0x16, true},   {kLeft, 0x18, 0x15, false},  {kLeft, 0x17, 0x17, false},
  };
  for (const Case& t : cases) {
    for (const uint8_t props : {0x41, 0xC1}) {
      SCOPED_TRACE(testing::Message() << t.side.name << std::hex << " block row " << t.row << " column " << t.column
                                      << " props " << int(props));
      Machines m(QV_TEST_COLOUR);
      run(m, t.side.far_jump, [&](QVContext* c) {
        lift_fixture(c, t.side, 1, 1, t.side.short_path);
        memory(c, h_obj_props) = props;
        player::block(c, t.row, t.column) = kSolid;
      });
      QVContext* c = m.dispatched.get();
      const uint16_t x = uint16_t(kPlayerAtX + (&t.side == &kRight ? 16 : -17));
      EXPECT_EQ(word_of(c, w_player_point), kPlayerAtY - 5) << "the candidate, taken or not";
      EXPECT_EQ(word_of(c, w_player_point + 2), x);
      EXPECT_EQ(memory(c, h_obj_row_frames), 15);
      if (!t.blocks) {
        expect_position(c, kPlayerAtY - 5, x);
        expect_bytes(c, {{h_obj_state, t.side.lifting_state}, {kSubmode, 1}, {h_obj_prestep, 0x81}});
      } else if (props & 0x80) {
        expect_position(c, kBeforeY, kBeforeX);
        expect_bytes(c, {{h_obj_state, t.side.knocked_state}, {kSubmode, 0}, {h_sfx_request, 0x33},
                         {h_sfx_request + 1, 0x1B},
                         {h_obj_speed, 2}, {h_obj_next_row + 1, 0x42}, {h_obj_prestep, 0x9F}});
      } else {
        expect_position(c, kBeforeY, kBeforeX);
        expect_bytes(
            c, {{h_obj_state, t.side.hold_state}, {kSubmode, 2}, {h_obj_prestep, 0x81}, {h_sfx_request + 1, 0x44}});
        EXPECT_EQ(word_of(c, h_obj_next_row), t.side.short_path + 3);
      }
    }
  }
}

// The four paths' rows (frames, Y offset, X offset), each ended by a 0 byte.
TEST(LiftLayout, PathsHoldTheirRows) {
  struct Path {
    uint16_t address;
    std::vector<int8_t> rows;
    uint16_t end_byte;
  };
  const Path paths[] = {
      {0x4200, {15, -5, 16, 4, -12, 16, 21, -28, 6}, 0x4209},
      {0x4210, {15, -5, 16, 16, -4, 16, 16, -20, 16, 16, -28, 6}, 0x421C},
      {0x4220, {15, -5, -17, 4, -12, -17, 21, -28, -7}, 0x4229},
      {0x4230, {15, -5, -17, 16, -4, -17, 16, -20, -17, 16, -28, -7}, 0x423C},
  };
  for (const Path& p : paths) {
    for (size_t i = 0; i < p.rows.size(); ++i) {
      EXPECT_EQ(int8_t(rom_byte(8, p.address + i)), p.rows[i]) << std::hex << p.address + i;
    }
    EXPECT_EQ(p.address + p.rows.size(), p.end_byte);
    EXPECT_EQ(rom_byte(8, p.end_byte), 0) << std::hex << p.end_byte;
  }
}

// What the rest of the program and the translation rely on: the rise tables'
// end byte falling into 4360, the first jump to the restore tail at 4375, each
// block query's call before its return point, the addresses inside
// instructions that start translations of their own (each falling back in
// step), and the routines' last bytes.
TEST(LiftLayout, EntriesReturnPointsAndEnds) {
  EXPECT_EQ(rom_byte(8, 0x435F), 0x80);
  EXPECT_EQ(qv_opcodes[0x80].length, 1);
  expect_fixed_operands(8, {
                               {0x4360, 0x4375, 0xC3, 0x3710, "the let-go's jump to the restore tail"},
                               {0x4360, 0x43A6, 0xCD, 0x140F, "the hold test's query, mode 2"},
                               {0x4360, 0x444C, 0xCD, 0x14B8, "the side test's query, mode 10"},
                               {0x4360, 0x446A, 0xCD, 0x1481, "the top test's query, mode 8"},
                               {0x4497, 0x44DD, 0xCD, 0x140F, "the hold test's query, mode 2"},
                               {0x4497, 0x4586, 0xCD, 0x14B8, "the side test's query, mode 10"},
                               {0x4497, 0x45A4, 0xCD, 0x1481, "the top test's query, mode 8"},
                           });
  expect_straight_runs(8, {
                              {0x435F, {0x4360, 0x43A9, 0x444F, 0x446D, 0x448E, 0x4495}, {0x437C, 0x437F, 0x43C9}},
                              {0x4497, {0x44E0, 0x4589, 0x45A7, 0x45CC, 0x45CF}, {0x4498, 0x45C0, 0x45CD}},
                          });
  expect_fall_back_in_step(8, {{0x4378, 0x437C}, {0x437E, 0x437F}, {0x43C8, 0x43C9}, {0x4497, 0x4498}});
  EXPECT_EQ(rom_byte(8, 0x4495), 0);
  EXPECT_EQ(rom_byte(8, 0x4496), 0);
}

}  // namespace
