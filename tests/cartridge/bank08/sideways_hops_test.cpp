// The sideways hops of bank 08, entered through the home bank's far jumps as
// a handler reaches them, frame by frame over a map of air with solid blocks
// where a test puts them: the first step of a start, the rise of each hop to
// its end, the end against a block at the head or the leading side, the
// screen bands that take back the strike bit, and a count that outlasts the
// rise table.

#include <array>

#include "support/far_call_stubs.h"
#include "support/slot_offset.h"

namespace {

constexpr int kFlags = 0, kY = 3, kX = 5, kProps = 9, kBox = 10, kScreenX = 15, kState = 27;
constexpr uint8_t kSolidBlock = 0x07;
constexpr uint8_t kFallLeft = 38, kFallRight = 39;
constexpr uint16_t kY0 = 0x0158, kX0 = 0x0188;
constexpr uint8_t kSpeed = 2;

using ObjectCopy = std::array<uint8_t, 32>;

// A working copy whose bytes all differ, so that a stray write shows: in use,
// inside the window, striking and struck, at (kY0, kX0) with a box from 16
// above to 8 left and 7 right, moving kSpeed pixels a frame, its screen X far
// from the bands.
ObjectCopy fixture_object(bool heavy) {
  ObjectCopy obj;
  for (int k = 0; k < 32; ++k) obj[k] = uint8_t(0xA0 + k);
  obj[kFlags] = 0x0F;
  obj[kY] = uint8_t(kY0), obj[kY + 1] = uint8_t(kY0 >> 8);
  obj[kX] = uint8_t(kX0), obj[kX + 1] = uint8_t(kX0 >> 8);
  obj[kProps] = heavy ? 0x80 : 0x00;
  obj[kBox] = 0xF0, obj[kBox + 1] = 0x00, obj[kBox + 2] = 0xF8, obj[kBox + 3] = 0x07;
  obj[kScreenX] = 0x50;
  obj[slot_offset(h_obj_speed)] = kSpeed;
  return obj;
}

uint16_t word_of(const ObjectCopy& obj, int at) { return uint16_t(obj[at] | obj[at + 1] << 8); }

// A solid block in the level map's cell of the point (Y, X).
void put_block(QVContext* c, uint16_t y, uint16_t x) {
  const int row = y >> 4;
  cartridge_ram(c, 1 + row / 32, uint16_t(s_level_map + (row % 32) * 0x100 + (x >> 4))) = kSolidBlock;
}

// Both machines with the object in h_obj, called through the far jumps as a
// handler of bank 07 jumps to them.
struct Hop {
  explicit Hop(const ObjectCopy& obj) : m(QV_TEST_COLOUR) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      for (int k = 0; k < 32; ++k) memory(c, uint16_t(h_obj + k)) = obj[k];
    }
  }
  void block_at(uint16_t y, uint16_t x) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) put_block(c, y, x);
  }
  ObjectCopy update(uint16_t stub) {
    call_on_both(m, stub, [](QVContext* c) { caller_fixture(c); }, {});
    expect_back_at_caller(m.dispatched.get());
    expect_rom_code_translated(m.dispatched.get());
    ObjectCopy obj;
    for (int k = 0; k < 32; ++k) obj[k] = memory(m.dispatched.get(), uint16_t(h_obj + k));
    return obj;
  }
  Machines m;
};

struct Size {
  const char* name;
  uint16_t start_stub, step_stub;
  bool left;
  uint8_t step_state, frames, heavy_frames;
  int rise, heavy_rise;
};

const Size kSizes[] = {
    {"small left", 0x38CB, 0x38D8, true, 80, 4, 1, 4, 1},     {"small right", 0x38E5, 0x38F2, false, 81, 4, 1, 4, 1},
    {"medium left", 0x38FF, 0x390C, true, 82, 5, 2, 8, 3},    {"medium right", 0x3919, 0x3926, false, 83, 5, 2, 8, 3},
    {"large left", 0x3933, 0x3940, true, 84, 6, 2, 13, 5},    {"large right", 0x394D, 0x395A, false, 85, 6, 2, 13, 5},
};

int direction(const Size& s) { return s.left ? -1 : 1; }

// The start takes the first step in its own call: a small left hop of a
// normal object leaves Y 2 less, X one speed less, the table's index at 1 and
// 3 frames to go, in state 80.
TEST(SidewaysHops, TheStartTakesTheFirstStep) {
  Hop hop(fixture_object(false));
  const ObjectCopy obj = hop.update(kSizes[0].start_stub);
  EXPECT_EQ(word_of(obj, kY), kY0 - 2);
  EXPECT_EQ(word_of(obj, kX), kX0 - kSpeed);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 3);
  EXPECT_EQ(obj[kState], 80);
}

// Each hop, normal and heavy, in open air: a start and then its step entry
// until the state changes, the frames the start gives; it rises 4, 8 or 13
// pixels (1, 3 or 5 with props bit 7), moves a speed each frame, keeps the
// struck bit while it runs and falls on in its direction without it. Nothing
// but the position, the work bytes, the state and that bit changes.
TEST(SidewaysHops, EachHopRisesItsHeightAndFallsOnInItsDirection) {
  for (const Size& s : kSizes) {
    for (const bool heavy : {false, true}) {
      SCOPED_TRACE(testing::Message() << s.name << (heavy ? ", heavy" : ""));
      const ObjectCopy before = fixture_object(heavy);
      Hop hop(before);
      const int frames = heavy ? s.heavy_frames : s.frames;
      ObjectCopy obj;
      int frame = 0;
      do {
        obj = hop.update(frame == 0 ? s.start_stub : s.step_stub);
        ++frame;
        if (obj[kState] == s.step_state) {
          EXPECT_EQ(obj[kFlags], 0x0F);
        }
      } while (obj[kState] == s.step_state && frame < 20);
      EXPECT_EQ(frame, frames);
      EXPECT_EQ(obj[kState], s.left ? kFallLeft : kFallRight);
      ObjectCopy expected = before;
      const uint16_t y = uint16_t(kY0 - (heavy ? s.heavy_rise : s.rise));
      const uint16_t x = uint16_t(kX0 + direction(s) * kSpeed * frames);
      expected[kY] = uint8_t(y), expected[kY + 1] = uint8_t(y >> 8);
      expected[kX] = uint8_t(x), expected[kX + 1] = uint8_t(x >> 8);
      expected[kFlags] = 0x07;
      expected[slot_offset(h_obj_countdown)] = 0;
      expected[slot_offset(h_obj_motion_index)] = uint8_t(frames);
      expected[kState] = obj[kState];
      EXPECT_EQ(obj, expected);
    }
  }
}

// A block at the head (the box's top) or at the leading side (8 above the
// position) ends the hop in its first frame in the opposite falling state,
// with that frame's rise and move applied and the frames left as they were.
TEST(SidewaysHops, ABlockAtTheHeadOrTheLeadingSideEndsTheHopFallingBack) {
  for (const Size& s : {kSizes[0], kSizes[1]}) {
    for (const bool at_head : {true, false}) {
      SCOPED_TRACE(testing::Message() << s.name << (at_head ? ", head" : ", side"));
      Hop hop(fixture_object(false));
      const uint16_t y = kY0 - 2, x = uint16_t(kX0 + direction(s) * kSpeed);
      if (at_head) {
        hop.block_at(y - 16, x);
      } else {
        hop.block_at(y - 8, s.left ? x - 8 : x + 7);
      }
      const ObjectCopy obj = hop.update(s.start_stub);
      EXPECT_EQ(obj[kState], s.left ? kFallRight : kFallLeft);
      EXPECT_EQ(word_of(obj, kY), y);
      EXPECT_EQ(word_of(obj, kX), x);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], s.frames);
      EXPECT_EQ(obj[kFlags], 0x07);
    }
  }
}

struct Band {
  uint8_t screen_x;
  bool left_clears, right_clears;
};

// The screen X of the last update takes back the strike bit in a band of 16
// values beyond the edge the hop moves to: C8-D7 to the left, D8-E7 to the
// right; outside them the bit stays.
TEST(SidewaysHops, TheScreenBandBeyondTheEdgeTakesBackTheStrikeBit) {
  for (const Band& t : {Band{0xC7, false, false}, {0xC8, true, false}, {0xD7, true, false}, {0xD8, false, true},
                        {0xE7, false, true}, {0xE8, false, false}}) {
    for (const Size& s : {kSizes[0], kSizes[1]}) {
      SCOPED_TRACE(testing::Message() << s.name << " at " << std::hex << int(t.screen_x));
      ObjectCopy before = fixture_object(false);
      before[kScreenX] = t.screen_x;
      Hop hop(before);
      const ObjectCopy obj = hop.update(s.start_stub);
      EXPECT_EQ((obj[kFlags] & 0x04) == 0, s.left ? t.left_clears : t.right_clears);
    }
  }
}

// A step entry given more frames than the rise table has steps: at the end
// marker it takes the last step (0) again and keeps the index, so the object
// moves on without rising.
TEST(SidewaysHops, PastTheTableTheLastStepRepeats) {
  ObjectCopy before = fixture_object(false);
  before[slot_offset(h_obj_countdown)] = 20;
  before[slot_offset(h_obj_motion_index)] = 15;
  Hop hop(before);
  const ObjectCopy obj = hop.update(kSizes[2].step_stub);
  EXPECT_EQ(word_of(obj, kY), kY0);
  EXPECT_EQ(word_of(obj, kX), kX0 - kSpeed);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 15);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 19);
}

}  // namespace
