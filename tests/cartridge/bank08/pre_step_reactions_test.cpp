// The pre-step that the object update pass runs on the working copy h_obj
// before each handler, called as the pass calls it: its countdown, the
// reactions to the codes of player contacts with their cycles, and the
// vanishing object that code 8 makes, run update by update with its handler.

#include <array>

#include "support/calls.h"
#include "support/slot_offset.h"

namespace {

constexpr int kFlags = 0, kType = 7, kSubstate = 8, kProps = 9, kFrame = 16, kAttr = 17, kFrameTable = 18, kTimer = 20,
              kWork = 21, kCounterFlags = 26, kState = 27, kPrestep = 28, kSides = 29, kHandler = 30;

using ObjectCopy = std::array<uint8_t, 32>;

// A working copy whose bytes all differ, so that a stray write shows: in use,
// inside the window and striking others (flags 07), interaction kind 29.
ObjectCopy fixture_object() {
  ObjectCopy obj;
  for (int k = 0; k < 32; ++k) obj[k] = uint8_t(0xA0 + k);
  obj[kFlags] = 0x07;
  return obj;
}

void put_object(QVContext* c, const ObjectCopy& obj) {
  for (int k = 0; k < 32; ++k) memory(c, uint16_t(h_obj + k)) = obj[k];
}

void put_word_into(ObjectCopy& obj, int at, uint16_t word) {
  obj[at] = uint8_t(word);
  obj[at + 1] = uint8_t(word >> 8);
}

ObjectCopy object_of(QVContext* c) {
  ObjectCopy obj;
  for (int k = 0; k < 32; ++k) obj[k] = memory(c, uint16_t(h_obj + k));
  return obj;
}

// Both machines with bank 08 mapped, as the update pass runs.
struct UpdatePass {
  explicit UpdatePass(const ObjectCopy& obj) : m(QV_TEST_COLOUR) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      map_rom_bank(c, 0x08);
      put_object(c, obj);
    }
  }
  StoppedCall call(uint16_t address, const std::vector<uint16_t>& stops = {}) {
    return call_on_both(m, address, [](QVContext*) {}, stops);
  }
  ObjectCopy object() { return object_of(m.dispatched.get()); }
  Machines m;
};

// The pre-step run on `before`, which must leave `after`; returns the call.
StoppedCall expect_pre_step(const ObjectCopy& before, const ObjectCopy& after,
                            const std::vector<uint16_t>& stops = {}) {
  UpdatePass pass(before);
  const StoppedCall call = pass.call(pre_step, stops);
  EXPECT_EQ(pass.object(), after);
  expect_rom_code_translated(pass.m.dispatched.get());
  return call;
}

struct Countdown {
  uint8_t before, after;
  uint64_t cycles;
};

// Idle costs 36 cycles and changes nothing; a countdown step costs 92 whether
// it stores the next value or 0.
TEST(PreStep, IdleAndCountdownCycles) {
  for (const Countdown t : {Countdown{0x00, 0x00, 36}, {0x8F, 0x8E, 92}, {0x81, 0x00, 92}, {0xFF, 0xFE, 92}}) {
    SCOPED_TRACE(int(t.before));
    ObjectCopy before = fixture_object();
    before[kPrestep] = t.before;
    ObjectCopy after = before;
    after[kPrestep] = t.after;
    EXPECT_EQ(expect_pre_step(before, after).cycles, t.cycles);
  }
}

// $8F keeps contacts away for 15 updates: 0 after the fifteenth pre-step.
TEST(PreStep, FifteenUpdatesWithoutContact) {
  ObjectCopy obj = fixture_object();
  obj[kPrestep] = 0x8F;
  UpdatePass pass(obj);
  for (int update = 1; update <= 15; ++update) {
    pass.call(pre_step);
    EXPECT_EQ(pass.object()[kPrestep] == 0, update == 15) << "update " << update;
  }
}

struct Reaction {
  const char* name;
  uint8_t code;
  uint16_t routine;  // the table's entry
  uint8_t props, sides;
  uint8_t flags, prestep;
  int state, substate;  // -1: unchanged
};

// Left: the player touched the object's left side (sides bit 5); 20 left, 10
// right, 40 above, 80 below. The fixture's flags are 07, its kind 29.
const Reaction kReactions[] = {
    {"kind 0, left: as code 4", 0x01, 0x65AB, 0xC0, 0x20, 0x03, 0x8F, 0x08, -1},
    {"kind 0, right: as code 4", 0x01, 0x65AB, 0xC0, 0x10, 0x03, 0x8F, 0x09, -1},
    {"a kind, left", 0x01, 0x65AB, 0x01, 0x20, 0x07, 0x8F, 0x02, -1},
    {"a kind, from above", 0x01, 0x65AB, 0xBF, 0x40, 0x07, 0x8F, 0x03, -1},
    {"left", 0x02, 0x65C4, 0xA9, 0x20, 0x0B, 0x8F, 0x04, -1},
    {"right", 0x02, 0x65C4, 0xA9, 0x10, 0x0B, 0x8F, 0x05, -1},
    {"left", 0x03, 0x65DD, 0xA9, 0x20, 0x03, 0x8F, 0x06, -1},
    {"from below", 0x03, 0x65DD, 0xA9, 0x80, 0x03, 0x8F, 0x07, -1},
    {"left", 0x04, 0x65F4, 0xA9, 0x20, 0x03, 0x8F, 0x08, -1},
    {"right", 0x04, 0x65F4, 0xA9, 0x10, 0x03, 0x8F, 0x09, -1},
    {"any side", 0x05, 0x660B, 0xA9, 0x10, 0x0B, 0x8F, 0x0A, -1},
    {"a tie above and below", 0x06, 0x661B, 0xA9, 0xC0, 0x07, 0x8F, 0x0E, -1},
    {"a tie of the sides", 0x06, 0x661B, 0xA9, 0x30, 0x07, 0x8F, 0x0B, -1},
    {"from above on the left", 0x06, 0x661B, 0xA9, 0x60, 0x07, 0x8F, 0x0D, -1},
    {"right", 0x06, 0x661B, 0xA9, 0x10, 0x07, 0x8F, 0x0C, -1},
    {"any side", 0x07, 0x6644, 0xA9, 0x20, 0x07, 0x00, 0x18, -1},
    {"stood on", 0x09, 0x664D, 0xA9, 0x40, 0x27, 0x00, -1, -1},
    {"any side", 0x0A, 0x6657, 0xA9, 0x20, 0x07, 0x00, 0x2C, -1},
    {"left", 0x0B, 0x6660, 0xA9, 0x20, 0x07, 0x8F, -1, 0x03},
    {"right", 0x0B, 0x6660, 0xA9, 0x10, 0x07, 0x8F, -1, 0x02},
    {"left", 0x0C, 0x6675, 0xA9, 0x20, 0x07, 0x8F, -1, 0x04},
    {"right", 0x0C, 0x6675, 0xA9, 0x10, 0x07, 0x8F, -1, 0x05},
    {"from above", 0x0D, 0x668A, 0xA9, 0x40, 0x07, 0x8F, -1, 0x06},
    {"from below on the left", 0x0D, 0x668A, 0xA9, 0xA0, 0x07, 0x8F, -1, 0x07},
    {"any side", 0x0E, 0x669E, 0xA9, 0x20, 0x07, 0x8F, -1, 0x01},
    {"any side", 0x0F, 0x66A7, 0xA9, 0x20, 0x07, 0x8F, -1, 0x10},
    {"any side", 0x10, 0x66B0, 0xA9, 0x20, 0x07, 0x8F, 0x2A, -1},
};

// Each code reaches its routine 120 cycles after the pre-step's first
// instruction and changes only the flags, the pre-step byte and the state or
// substate of h_obj.
TEST(PreStep, ReactionsToContactCodes) {
  for (const Reaction& t : kReactions) {
    SCOPED_TRACE(testing::Message() << "code " << int(t.code) << ", " << t.name);
    ObjectCopy before = fixture_object();
    before[kPrestep] = t.code;
    before[kProps] = t.props;
    before[kSides] = t.sides;
    ObjectCopy after = before;
    after[kFlags] = t.flags;
    after[kPrestep] = t.prestep;
    if (t.state >= 0) after[kState] = uint8_t(t.state);
    if (t.substate >= 0) after[kSubstate] = uint8_t(t.substate);
    EXPECT_EQ(expect_pre_step(before, after, {t.routine}).at(t.routine).cycles, 120u);
  }
}

// Code 8 makes any object a vanishing object of type 0 that runs its handler
// in the same update: frames 0-5 for 3, 4, 5, 6, 9 and 9 updates, pre-step
// byte 81 after each, and the slot free in the 36th update.
TEST(PreStep, Code8VanishesIn36Updates) {
  ObjectCopy obj = fixture_object();
  obj[kPrestep] = 0x08;
  UpdatePass pass(obj);
  pass.call(pre_step);
  obj[kFlags] = 0x0B;
  put_word_into(obj, kHandler, vanish_handler);
  obj[kState] = 0;
  obj[kType] = 0;
  obj[kCounterFlags] = 0xB0;
  obj[slot_offset(h_obj_countdown)] = 0x24;
  obj[kWork] = 0x0C;
  obj[kTimer] = 1;
  put_word_into(obj, kFrameTable, 0x4023);
  obj[kAttr] = 0x01;
  EXPECT_EQ(pass.object(), obj) << "the conversion; the pre-step byte stays 8";

  std::vector<int> frames;
  for (const auto& [frame, updates] : {std::pair{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 9}, {5, 9}}) {
    frames.insert(frames.end(), updates, frame);
  }
  for (int update = 1; update <= 36; ++update) {
    SCOPED_TRACE(update);
    if (update > 1) pass.call(pre_step);
    pass.call(vanish_handler);
    const ObjectCopy now = pass.object();
    EXPECT_EQ(now[kFrame], frames[update - 1]);
    EXPECT_EQ(now[kPrestep], 0x81);
    EXPECT_EQ(now[kState], 0);
    EXPECT_EQ(now[kFlags], update < 36 ? 0x0B : 0x00);
  }
  expect_rom_code_translated(pass.m.dispatched.get());
}

struct AnimationPair {
  uint8_t work, frame, duration;
};

// The work byte 12, 10, ... 2 picks frame 0 ... 5 with its duration and steps
// down by 2, from 2 back to 12; A, B and C change only on a step, B to 0.
TEST(AnimationStep, PicksThePairBelowTheWorkByte) {
  for (const AnimationPair t : {AnimationPair{12, 0, 3}, {10, 1, 4}, {8, 2, 5}, {6, 3, 6}, {4, 4, 9}, {2, 5, 9}}) {
    SCOPED_TRACE(int(t.work));
    for (const uint8_t timer : {1, 4}) {
      ObjectCopy obj = fixture_object();
      obj[kTimer] = timer;
      obj[kWork] = t.work;
      UpdatePass pass(obj);
      for (QVContext* c : {pass.m.interpreted.get(), pass.m.dispatched.get()}) {
        c->a = 0x11, c->b = 0x22, c->c = 0x33, c->d = 0x44, c->e = 0x55;
      }
      pass.call(animation_step);
      const QVContext* c = pass.m.dispatched.get();
      if (timer == 1) {
        obj[kTimer] = t.duration;
        obj[kFrame] = t.frame;
        obj[kWork] = t.work == 2 ? 12 : uint8_t(t.work - 2);
        EXPECT_EQ(c->b, 0);
      } else {
        obj[kTimer] = uint8_t(timer - 1);
        EXPECT_EQ(std::vector<uint8_t>({c->a, c->b, c->c}), std::vector<uint8_t>({0x11, 0x22, 0x33}));
      }
      EXPECT_EQ(pass.object(), obj);
      EXPECT_EQ(de(c), 0x4455);
    }
  }
}

}  // namespace
