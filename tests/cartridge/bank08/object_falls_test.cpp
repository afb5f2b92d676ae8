// The vertical and sideways falls of bank 08, the ground checks, the rise and
// the upward bounce, each entered through its far jump with the object in the
// working copy and blocks in a map of air: what each update leaves in the
// object, run interpreted and translated alike, and where their instructions
// start.

#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/generated_units.h"
#include "support/player_level.h"

namespace {

// The working copy and the variables the routines read and write.
constexpr uint16_t kBoxLeft = h_obj_box + 2;
constexpr uint16_t kBoxRight = h_obj_box + 3;

// Blocks of the fixtures' tile table (level 21's): solid, a slope whose
// surface rises to the right (kind 0x11) and one rising to the left (0x12),
// and a destroying block, which answers nothing and marks w_query_special_block.
constexpr uint8_t kSolid = player::kSolid, kSlopeUpRight = 0x54, kSlopeUpLeft = 0x55, kDestroying = 0x7C;
constexpr uint8_t kHeavy = 0x80;

struct Block {
  int row, column, code;
};

// An object of the test: its position, state, speed, step index and props.
struct Object {
  uint16_t y, x = 0x0108;
  uint8_t state = 0, speed = 5, index = 0, props = 0;
};

uint16_t word_of(QVContext* c, uint16_t address) { return uint16_t(memory(c, address) | memory(c, address + 1u) << 8); }
uint16_t query_y(QVContext* c) { return uint16_t(memory(c, h_query_y) << 8 | memory(c, h_query_y + 1u)); }

// The caller of the far jump, the object in the working copy (its box 8
// pixels to either side, in view), the blocks, and w_slope_kind and
// w_query_block_mark set so that their clearing shows.
void object_fixture(QVContext* c, const Object& o, const std::vector<Block>& blocks) {
  caller_fixture(c);
  for (uint16_t at = h_obj; at < h_obj + h_obj.size; ++at) memory(c, at) = 0;
  put_word(c, h_obj_y, o.y);
  put_word(c, h_obj_x, o.x);
  memory(c, h_obj) = 0x07;
  memory(c, h_obj_state) = o.state;
  memory(c, h_obj_speed) = o.speed;
  memory(c, h_obj_motion_index) = o.index;
  memory(c, h_obj_props) = o.props;
  memory(c, kBoxLeft) = 0xF8;
  memory(c, kBoxRight) = 0x08;
  memory(c, h_obj_screen_x) = 0x50;
  memory(c, w_slope_kind) = 0x5A;
  memory(c, w_query_block_mark) = 0x5A;
  for (const Block& b : blocks) player::block(c, b.row, b.column) = uint8_t(b.code);
}

// One update through the far jump on both engines; the routine leaves through
// the tail with the stub's saved word alone on the stack, back to the caller.
QVContext* update(Machines& m, uint16_t stub, const std::function<void(QVContext*)>& fixture) {
  const StoppedCall call = call_on_both(m, stub, fixture, {restore_saved_bank});
  EXPECT_EQ(call.at(restore_saved_bank).sp, kCallerStack - 4);
  QVContext* c = m.dispatched.get();
  expect_back_at_caller(c);
  return c;
}

QVContext* update(Machines& m, uint16_t stub, const Object& o, const std::vector<Block>& blocks) {
  return update(m, stub, [&](QVContext* c) { object_fixture(c, o, blocks); });
}

// The floor under the object: row 10 (Y 00A0-00AF) solid around column 16.
std::vector<Block> floor_with(std::vector<Block> more = {}) {
  for (int column = 14; column <= 18; ++column) more.push_back({10, column, kSolid});
  return more;
}

constexpr int kOnSurface = -1;  // the landing height the query left in h_query_y

struct FallCase {
  const char* what;
  uint16_t stub;
  Object object;
  std::vector<Block> blocks;
  uint8_t state;
  int y;
  uint8_t step, index, speed;
};

void PrintTo(const FallCase& t, std::ostream* os) { *os << t.what; }

class VerticalFall : public testing::TestWithParam<FallCase> {};

// One update of each fall: the step its row gives, the landing probe with
// w_slope_kind cleared, the landing on the surface and the state it chooses.
TEST_P(VerticalFall, StepsAndLands) {
  const FallCase& t = GetParam();
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = update(m, t.stub, t.object, t.blocks);
  EXPECT_EQ(memory(c, h_obj_state), t.state);
  EXPECT_EQ(word_of(c, h_obj_y), t.y == kOnSurface ? query_y(c) : uint16_t(t.y));
  EXPECT_EQ(word_of(c, h_obj_x), t.object.x);
  EXPECT_EQ(memory(c, w_player_point), t.step);
  EXPECT_EQ(memory(c, h_obj_motion_index), t.index);
  EXPECT_EQ(memory(c, h_obj_speed), t.speed);
  if (t.y != kOnSurface) {
    EXPECT_EQ(memory(c, w_slope_kind), 0) << "w_slope_kind cleared before the probe";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ObjectFalls, VerticalFall,
    testing::Values(
        FallCase{"plain fall in the air: one pixel down", fall_straight, {0x0040, 0x0108, 0x30}, {},
                 0x30, 0x0041, 1, 1, 5},
        FallCase{"plain fall, heavy row at its marker: 4 again, the index kept", fall_straight,
                 {0x00F0, 0x0108, 0x30, 5, 15, kHeavy}, {}, 0x30, 0x00F4, 4, 15, 5},
        FallCase{"plain fall onto flat ground: on its top, state 1, the speed kept", fall_straight,
                 {0x009E, 0x0108, 0x30, 5, 14}, floor_with(), 0x01, 0x00A0, 4, 15, 5},
        FallCase{"plain fall into a destroying block: state 10", fall_straight, {0x0040, 0x0108, 0x30},
                 {{4, 16, kDestroying}}, 0x0A, 0x0041, 1, 1, 5},
        FallCase{"stunned fall starts with a hop: 3 up", fall_to_state_0f, {0x0041, 0x0108, 0x42}, {},
                 0x42, 0x003E, 0xFD, 1, 5},
        FallCase{"stunned fall, heavy: 2 up across the high byte", fall_to_state_0f,
                 {0x0101, 0x0108, 0x42, 5, 0, kHeavy}, {}, 0x42, 0x00FF, 0xFE, 1, 5},
        FallCase{"stunned fall onto flat ground: state 15", fall_to_state_0f, {0x009E, 0x0108, 0x42, 5, 13},
                 floor_with(), 0x0F, 0x00A0, 3, 14, 5},
        FallCase{"stunned fall onto a slope at once: the upward step reads as a large hop, left", fall_to_state_0f,
                 {0x00A2, 0x010F, 0x42}, {{9, 16, kSlopeUpRight}}, 0x24, kOnSurface, 0xFD, 1, 2},
        FallCase{"stunned fall onto a slope rising left at once: a large hop right", fall_to_state_0f,
                 {0x00A2, 0x0100, 0x42}, {{9, 16, kSlopeUpLeft}}, 0x25, kOnSurface, 0xFD, 1, 2},
        FallCase{"fall from standing hangs in its first 20 updates", fall_on_signed_arc, {0x0040, 0x0108, 0x41, 5, 19},
                 {}, 0x41, 0x0040, 0, 20, 5},
        FallCase{"fall from standing onto flat ground: state 19", fall_on_signed_arc, {0x009D, 0x0108, 0x41, 5, 30},
                 floor_with(), 0x13, 0x00A0, 4, 31, 5},
        FallCase{"fall from standing, heavy row at its marker: 5", fall_on_signed_arc,
                 {0x0040, 0x0108, 0x41, 5, 31, kHeavy}, {}, 0x41, 0x0045, 5, 31, 5},
        FallCase{"fall from standing into a destroying block: state 10", fall_on_signed_arc,
                 {0x0040, 0x0108, 0x41, 5, 30}, {{4, 16, kDestroying}}, 0x0A, 0x0044, 4, 31, 5}));

// The ground checks at the object's position: only nothing there starts the
// fall (state 0x12 lying, 0x11 standing); ground and a slope change nothing,
// and the object stays where it is.
TEST(ObjectFalls, GroundChecksStartAFallOnlyOverNothing) {
  struct Case {
    uint16_t stub;
    uint8_t state;
    std::vector<Block> blocks;
    uint8_t state_after;
  };
  const Case cases[] = {
      {check_ground_else_12, 0x3F, {}, 0x12},
      {check_ground_else_12, 0x3F, floor_with(), 0x3F},
      {check_ground_else_12, 0x3F, {{10, 16, kSlopeUpRight}}, 0x3F},
      {check_ground_else_11, 0x43, {}, 0x11},
      {check_ground_else_11, 0x43, floor_with(), 0x43},
      {check_ground_else_11, 0x43, {{10, 16, kSlopeUpLeft}}, 0x43},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.stub << " blocks " << t.blocks.size());
    Machines m(QV_TEST_COLOUR);
    QVContext* c = update(m, t.stub, Object{0x00A4, 0x0108, t.state}, t.blocks);
    EXPECT_EQ(memory(c, h_obj_state), t.state_after);
    EXPECT_EQ(word_of(c, h_obj_y), 0x00A4);
    EXPECT_EQ(word_of(c, h_obj_x), 0x0108);
  }
}

// Six updates of the rise from index 0: 4, 3, 2, 1, 1, 1 pixels up (3, 2, 1,
// 1, 1, 1 heavy), through the solid blocks above, the state untouched.
TEST(ObjectFalls, TheRisePassesThroughBlocks) {
  struct Case {
    uint8_t props;
    std::vector<int> rises;
  };
  for (const Case& t : {Case{0, {4, 3, 2, 1, 1, 1}}, Case{kHeavy, {3, 2, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(testing::Message() << "props " << int(t.props));
    Machines m(QV_TEST_MONOCHROME);
    std::vector<Block> ceiling;
    for (int row = 14; row <= 16; ++row) ceiling.push_back({row, 16, kSolid});
    QVContext* c = update(m, rise_step, Object{0x0105, 0x0108, 0x40, 5, 0, t.props}, ceiling);
    uint16_t y = 0x0105;
    for (size_t k = 0; k < t.rises.size(); ++k) {
      if (k > 0) c = update(m, rise_step, [](QVContext* ctx) { caller_fixture(ctx); });
      y = uint16_t(y - t.rises[k]);
      EXPECT_EQ(word_of(c, h_obj_y), y) << "update " << k;
      EXPECT_EQ(memory(c, h_obj_motion_index), k + 1);
      EXPECT_EQ(memory(c, h_obj_state), 0x40);
    }
  }
}

// The bounce: the set-up only sets state 27, index 0 and the count 7; then six
// updates rise 12 pixels (9 heavy) and the seventh sets state 17 without
// moving, through a ceiling; X, the flags and the speed stay.
TEST(ObjectFalls, TheBounceRisesSixUpdatesThenEnds) {
  struct Case {
    uint8_t props;
    std::vector<int> rises;
  };
  for (const Case& t : {Case{0, {4, 3, 2, 1, 1, 1, 0}}, Case{kHeavy, {3, 2, 1, 1, 1, 1, 0}}}) {
    SCOPED_TRACE(testing::Message() << "props " << int(t.props));
    Machines m(QV_TEST_COLOUR);
    QVContext* c = update(m, set_up_rise, Object{0x0080, 0x0108, 0x1A, 3, 9, t.props}, {{7, 16, kSolid}});
    EXPECT_EQ(memory(c, h_obj_state), 0x1B);
    EXPECT_EQ(memory(c, h_obj_motion_index), 0);
    EXPECT_EQ(memory(c, h_obj_countdown), 7);
    EXPECT_EQ(word_of(c, h_obj_y), 0x0080);
    uint16_t y = 0x0080;
    for (size_t k = 0; k < t.rises.size(); ++k) {
      c = update(m, rise_count, [](QVContext* ctx) { caller_fixture(ctx); });
      y = uint16_t(y - t.rises[k]);
      EXPECT_EQ(word_of(c, h_obj_y), y) << "update " << k;
      EXPECT_EQ(memory(c, h_obj_state), k + 1 < t.rises.size() ? 0x1B : 0x11) << "update " << k;
    }
    EXPECT_EQ(memory(c, h_obj_countdown), 0);
    EXPECT_EQ(word_of(c, h_obj_x), 0x0108);
    EXPECT_EQ(memory(c, h_obj), 0x07);
    EXPECT_EQ(memory(c, h_obj_speed), 3);
  }
}

struct SidewaysCase {
  const char* what;
  uint16_t stub;
  Object object;
  std::vector<Block> blocks;
  uint8_t state;
  uint16_t x;
  int y;
  uint8_t speed, index;
  uint8_t screen_x = 0x50, flags = 0x07;
};

void PrintTo(const SidewaysCase& t, std::ostream* os) { *os << t.what; }

class SidewaysFall : public testing::TestWithParam<SidewaysCase> {};

// One update of a sideways fall: the move, the step, the landing with the
// speed by the slope and the state by the last step, the wall bounce over
// nothing, the destroying block, and the flag cleared far off the screen.
TEST_P(SidewaysFall, MovesFallsAndLands) {
  const SidewaysCase& t = GetParam();
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = update(m, t.stub, [&](QVContext* ctx) {
    object_fixture(ctx, t.object, t.blocks);
    memory(ctx, h_obj_screen_x) = t.screen_x;
  });
  EXPECT_EQ(memory(c, h_obj_state), t.state);
  EXPECT_EQ(word_of(c, h_obj_x), t.x);
  EXPECT_EQ(word_of(c, h_obj_y), t.y == kOnSurface ? query_y(c) : uint16_t(t.y));
  EXPECT_EQ(memory(c, h_obj_speed), t.speed);
  EXPECT_EQ(memory(c, h_obj_motion_index), t.index);
  EXPECT_EQ(memory(c, h_obj), t.flags);
  EXPECT_EQ(memory(c, w_query_block_mark), 0) << "w_query_block_mark cleared before the landing probe";
}

INSTANTIATE_TEST_SUITE_P(
    ObjectFalls, SidewaysFall,
    testing::Values(
        SidewaysCase{"left onto flat ground, speed 3, last step 4: speed 2, a large hop left", fall_left_step,
                     {0x009C, 0x0108, 0x44, 3, 15}, floor_with(), 0x24, 0x0105, 0x00A0, 2, 15},
        SidewaysCase{"right onto flat ground, speed 3, last step 4: speed 2, a large hop right", fall_right_step,
                     {0x009C, 0x0108, 0x45, 3, 15}, floor_with(), 0x25, 0x010B, 0x00A0, 2, 15},
        SidewaysCase{"straight down at speed 0, last step 1: a slide left, the speed stays 0", fall_left_step,
                     {0x009F, 0x0108, 0x44, 0, 0}, floor_with(), 0x16, 0x0108, 0x00A0, 0, 1},
        SidewaysCase{"last step 2: a small hop right", fall_right_step, {0x009E, 0x0108, 0x45, 3, 6}, floor_with(),
                     0x21, 0x010B, 0x00A0, 2, 7},
        SidewaysCase{"last step 3: a medium hop left", fall_left_step, {0x009D, 0x0108, 0x44, 3, 9}, floor_with(),
                     0x22, 0x0105, 0x00A0, 2, 10},
        SidewaysCase{"left onto a slope rising left: speed 1", fall_left_step, {0x009E, 0x0103, 0x44, 3, 0},
                     {{9, 16, kSlopeUpLeft}}, 0x16, 0x0100, kOnSurface, 1, 1},
        SidewaysCase{"left onto a slope falling away left: the speed kept", fall_left_step,
                     {0x009E, 0x0112, 0x44, 3, 0}, {{9, 16, kSlopeUpRight}}, 0x16, 0x010F, kOnSurface, 3, 1},
        SidewaysCase{"right onto a slope rising right: speed 1", fall_right_step, {0x009E, 0x010C, 0x45, 3, 0},
                     {{9, 16, kSlopeUpRight}}, 0x17, 0x010F, kOnSurface, 1, 1},
        SidewaysCase{"right onto a slope falling away right: the speed kept", fall_right_step,
                     {0x009E, 0x00FD, 0x45, 3, 0}, {{9, 16, kSlopeUpLeft}}, 0x17, 0x0100, kOnSurface, 3, 1},
        SidewaysCase{"left into a wall over nothing: falls on to the right", fall_left_step,
                     {0x0040, 0x0108, 0x44, 3, 0}, {{3, 15, kSolid}}, 0x15, 0x0105, 0x0041, 3, 1},
        SidewaysCase{"right into a wall over nothing: falls on to the left", fall_right_step,
                     {0x0040, 0x0108, 0x45, 3, 0}, {{3, 17, kSolid}}, 0x14, 0x010B, 0x0041, 3, 1},
        SidewaysCase{"a wall and a destroying block: destroyed", fall_left_step, {0x0040, 0x0108, 0x44, 3, 0},
                     {{3, 15, kSolid}, {4, 16, kDestroying}}, 0x0A, 0x0105, 0x0041, 3, 1},
        SidewaysCase{"landing beside a wall: lands, no bounce", fall_left_step, {0x009F, 0x0108, 0x44, 3, 0},
                     floor_with({{9, 15, kSolid}}), 0x16, 0x0105, 0x00A0, 2, 1},
        SidewaysCase{"left, screen X C8 + 28 = F0: far off, no longer striking", fall_left_step,
                     {0x0040, 0x0108, 0x44, 3, 0}, {}, 0x44, 0x0105, 0x0041, 3, 1, 0xC8, 0x03},
        SidewaysCase{"left, screen X C7 + 28 = EF: still striking", fall_left_step, {0x0040, 0x0108, 0x44, 3, 0}, {},
                     0x44, 0x0105, 0x0041, 3, 1, 0xC7, 0x07},
        SidewaysCase{"right, screen X E7 + 28 = 0F: far off", fall_right_step, {0x0040, 0x0108, 0x45, 3, 0}, {},
                     0x45, 0x010B, 0x0041, 3, 1, 0xE7, 0x03},
        SidewaysCase{"right, screen X E8 + 28 = 10: still striking", fall_right_step, {0x0040, 0x0108, 0x45, 3, 0},
                     {}, 0x45, 0x010B, 0x0041, 3, 1, 0xE8, 0x07},
        SidewaysCase{"the start to the left: state 86, the fall from index 0", set_up_fall_left,
                     {0x0040, 0x0108, 0x26, 3, 9}, {}, 0x56, 0x0105, 0x0041, 3, 1},
        SidewaysCase{"the start to the right: state 87, the fall from index 0", set_up_fall_right,
                     {0x0040, 0x0108, 0x27, 3, 9}, {}, 0x57, 0x010B, 0x0041, 3, 1}));

// The addresses that the far jumps, the other routines' jumps, the dispatch
// tables and the bounce's jump into the rise rely on.
TEST(ObjectFalls, EntriesStartInstructions) {
  expect_straight_runs(8, {
      {0x4C1E, {0x4C1E, 0x4C30, 0x4C38, 0x4C3B, 0x4C3E, 0x4C58}, {0x4C23, 0x4C40}},
      {0x4CD6, {0x4CD6}, {0x4CFE}},
      {0x4D00, {0x4D00, 0x4D7E, 0x4DEE}, {0x4DF0}},
      {0x4FB8, {0x4FB8, 0x4FC1}, {}},
      {0x5052, {0x5052, 0x5075, 0x509C, 0x50A5}, {}},
      {0x5133, {0x5133, 0x5155, 0x5179}, {0x517A, 0x517B}},
      {0x53CD, {0x53CD, 0x53D1, 0x53D8}, {}},
      {0x53DD, {0x53DD, 0x53E1, 0x53E8}, {0x53E2}},
  });
  expect_fixed_operands(8, {
      {0x4C1E, 0x4C2D, 0xCD, 0x13CD, "the lying ground check's query"},
      {0x4C3B, 0x4C4A, 0xCD, 0x13CD, "the standing ground check's query"},
      {0x4CD6, 0x4CFC, 0xC3, restore_saved_bank, "the rise's exit, its operand over 4CFE"},
      {0x4D7E, 0x4DEE, 0xC3, 0x5155, "the plain fall's last jump, into the landing choice"},
      {0x5155, 0x5179, 0xC3, restore_saved_bank, "the last jump of the landing choice to the right"},
      {0x53DD, 0x53E1, 0xC2, 0x4CD6, "the bounce's jump into the rise"},
      {0x53DD, 0x53E8, 0xC3, restore_saved_bank, "the bounce's exit"},
  });
}

// The far jumps' targets and the addresses inside the routines forward to the
// bodies that hold them.
TEST(ObjectFalls, TheRoutinesForwardToTheirBodies) {
  const std::set<uint16_t> flights = forwarders_of_region(8, "body_08_48a4");
  for (const uint16_t address : {0x4C1E, 0x4C23, 0x4C30, 0x4C58, 0x4CD6, 0x4CFE, 0x4D00, 0x4D7E, 0x4FB6, 0x4FB8,
                                 0x4FC1, 0x5052, 0x5075, 0x509C, 0x50A5, 0x5133, 0x5155, 0x516E, 0x53DD, 0x53E2}) {
    EXPECT_EQ(flights.count(uint16_t(address)), 1u) << std::hex << address;
  }
  EXPECT_EQ(forwarders_of_region(8, "body_08_4c3b"), (std::set<uint16_t>{0x4C3B, 0x4C3E, 0x4C40}));
  EXPECT_EQ(forwarders_of_region(8, "body_08_53cd"), (std::set<uint16_t>{0x53CD, 0x53D1, 0x53D8}));
}

}  // namespace
