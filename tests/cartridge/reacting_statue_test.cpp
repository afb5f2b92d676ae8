// Kind 5E76, the reacting statue of types 0x07 and 0x0F: its restart and
// two-frame idle, the reactions the player's contact codes start, the flipped
// condition a normal reaction leaves and its end by itself, and the end of a
// flipped reaction (type 0x0F freed, type 0x07 hidden with its walker
// released and freed on the next update); each update entered as the slot
// loop enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFlipped = 0x80;
constexpr uint16_t kChild = w_object_slots;  // the first free slot

// A statue of `type` fresh from its template in `state` (0: the spawn), its
// counter flags with the flipped bit as given.
Obj statue_in(uint8_t state, uint8_t counter_flags = 0x01, uint8_t type = 0x07) {
  return with(object(type, cartridge::statue), {{kProps, 0x03}, {kBoxTop, 0xF0}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0},
                                       {kFrameTable, 0x0F}, {kFrameTable + 1, 0x48}, {kCounterFlags, counter_flags},
                                       {kState, state}, {kPrestep, 0}});
}

// A fresh spawn and any code the kind does not know (the defeat 0x0A among
// them) restart it: touchable, state 0x30, frame 0 or 4 by the flipped bit,
// never struck, the box's sides, 80 updates of the flipped idle; the idle's
// first step flips the frame at once and, flipped, counts its first update.
TEST(ReactingStatue, RestartsIntoTheIdleOfItsCondition) {
  struct Case {
    uint8_t state, counter_flags, frame;
  };
  for (const Case t : {Case{0x00, 0x01, 0x01}, {0x0A, 0x01, 0x01}, {0x0A, 0x81, 0x05}, {0x31, 0x81, 0x05}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.counter_flags));
    const Obj before = with(statue_in(t.state, t.counter_flags), {{kPrestep, 0x90}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kPrestep, 0}, {kState, 0x30}, {kFrame, t.frame}, {kFlags, kInUse | 0x08},
                                     {kBoxRight, 0x04}, {kBoxLeft, 0xFB},
                                     {slot_offset(h_obj_countdown), t.counter_flags & kFlipped ? 0x4F : 0x50}, {kTimer, 6}}));
  }
}

// The idle flips the frame every 6 updates; flipped, its 80th update ends the
// condition with frame 0, shown as 1 in the same update.
TEST(ReactingStatue, FlippedIdleEndsAfterEightyUpdates) {
  Updates u(statue_in(0x00, 0x81));
  u.run();
  for (int update = 2; update < 80; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kCounterFlags], 0x81) << update;
    EXPECT_EQ(obj[kFrame], (update - 1) / 6 % 2 ? 0x04 : 0x05) << update;
  }
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kCounterFlags], 0x01);
  EXPECT_EQ(obj[kFrame], 0x01);
  EXPECT_EQ(obj[kTimer], 6);
}

// The reactions' set-ups: out of the contact pass (0xFF), the state, the
// counts of the condition and the first step at once. Codes 0x04 and 0x05
// set the flipped bit first; 0x02 and 0x03 keep it.
TEST(ReactingStatue, ContactCodesStartTheReactions) {
  struct Case {
    uint8_t code, counter_flags, state;
    bool flipped;
    uint8_t frame, timer;
  };
  for (const Case t : {Case{0x02, 0x01, 0x32, false, 0x00, 6}, {0x03, 0x01, 0x33, false, 0x00, 6},
                       {0x04, 0x01, 0x32, true, 0x04, 6}, {0x05, 0x01, 0x33, true, 0x04, 6},
                       {0x02, 0x81, 0x32, true, 0x04, 6}, {0x03, 0x81, 0x33, true, 0x04, 6}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.code) << " " << int(t.counter_flags));
    const Obj before = statue_in(t.code, t.counter_flags);
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kPrestep, 0xFF}, {kState, t.state},
                                     {kCounterFlags, t.flipped ? 0x81 : 0x01}, {slot_offset(h_obj_countdown), t.flipped ? 0x57 : 0x3B},
                                     {kWork, t.flipped ? 0x18 : 0x09}, {kTimer, t.timer}, {kFrame, t.frame}}));
  }
}

// The frames each reaction shows update by update, from its set-up.
std::vector<uint8_t> reaction_frames(uint8_t code, uint8_t counter_flags, int updates) {
  Updates u(statue_in(code, counter_flags));
  std::vector<uint8_t> frames;
  for (int update = 0; update < updates; ++update) frames.push_back(u.run()[kFrame]);
  return frames;
}

std::vector<uint8_t> repeated(std::initializer_list<std::pair<uint8_t, int>> runs) {
  std::vector<uint8_t> frames;
  for (const auto& [frame, count] : runs) frames.insert(frames.end(), size_t(count), frame);
  return frames;
}

// A normal reaction plays 0, 1, 0, 1 and three pairs of its own frames, 6
// updates each; a flipped one 4, 5, 4, 5, three pairs of its own and three
// last frames for 8, 10 and 10 updates.
TEST(ReactingStatue, ReactionsPlayTheirTablesOnce) {
  EXPECT_EQ(reaction_frames(0x02, 0x01, 60), repeated({{0, 6}, {1, 6}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {2, 6},
                                                       {3, 6}, {2, 6}, {3, 6}}));
  EXPECT_EQ(reaction_frames(0x03, 0x01, 60), repeated({{0, 6}, {1, 6}, {0, 6}, {1, 6}, {0x0B, 6}, {0x0C, 6},
                                                       {0x0B, 6}, {0x0C, 6}, {0x0B, 6}, {0x0C, 6}}));
  EXPECT_EQ(reaction_frames(0x04, 0x01, 87), repeated({{4, 6}, {5, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {6, 6},
                                                       {7, 6}, {6, 6}, {7, 6}, {8, 8}, {9, 10}, {0x0A, 9}}));
  EXPECT_EQ(reaction_frames(0x05, 0x01, 87), repeated({{4, 6}, {5, 6}, {4, 6}, {5, 6}, {0x0D, 6}, {0x0E, 6},
                                                       {0x0D, 6}, {0x0E, 6}, {0x0D, 6}, {0x0E, 6}, {0x0F, 8},
                                                       {0x10, 10}, {0x11, 9}}));
}

// The 60th update of a normal reaction writes state 0 and the flipped bit;
// the next update restarts it in the flipped idle, touchable again.
TEST(ReactingStatue, NormalReactionLeavesItFlipped) {
  Updates u(statue_in(0x02));
  u.run_times(59);
  const Obj& end = u.run();
  EXPECT_EQ(end[kState], 0x00);
  EXPECT_EQ(end[kCounterFlags], 0x81);
  const Obj& idle = u.run();
  EXPECT_EQ(idle[kState], 0x30);
  EXPECT_EQ(idle[kPrestep], 0);
  EXPECT_EQ(idle[kFrame], 0x05);
}

// The 88th update of a flipped reaction ends it by the type: 0x0F frees its
// slot with the counter nibble cleared; 0x07 hides, takes the second handler
// and releases the walker 16 pixels above it with its map reference, and
// frees its slot on the next update (the walker's counter nibble is 0); with
// every slot in use it waits hidden.
TEST(ReactingStatue, FlippedReactionEndsByTheType) {
  {
    Updates u(statue_in(0x04, 0x01, 0x0F));
    u.run_times(87);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFlags], 0);
    EXPECT_EQ(obj[kCounterFlags], 0x80);
    EXPECT_EQ(u.byte(kChild), 0) << "nothing released";
  }
  {
    Updates u(statue_in(0x04));
    u.run_times(87);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFlags], kInUse | 0x10);
    EXPECT_EQ(handler_of(obj), statue_waiting_for_walker);
    EXPECT_EQ(obj[kState], 0x32);
    const std::vector<uint8_t> head = {0x41, 0xB4, 0xBF, 0x90, 0x00, 0x00, 0x01, 0x01, 0x00, 0x10, 0xF2};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(u.byte(uint16_t(kChild + i)), head[i]) << i;
    EXPECT_EQ(u.word(kChild + kHandler), walker_init);
    const Obj& freed = u.run();
    EXPECT_EQ(freed[kFlags], 0);
    EXPECT_EQ(freed[kCounterFlags], 0x80);
    EXPECT_EQ(freed[kPrestep], 0x81);
  }
  {
    Updates u(statue_in(0x04), [](QVContext* c) {
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0x01;
      put(c, w_object_slots + 7 * 32 + kMapRef, {0x01, 0x01});  // where the search leaves HL
    });
    u.run_times(88);
    EXPECT_EQ(u.run()[kFlags], kInUse | 0x10) << "waits hidden";
  }
}

}  // namespace
