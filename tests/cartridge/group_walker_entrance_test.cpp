// The group walker (type 0x41 of the leader's child record) from its
// record's handler: the entrance walk, the hang and fall to the floor, and
// its main handler's hits and flashing; each update entered as the slot loop
// enters it, on both engines. The substates that the main handler leads to
// have tests of their own; the main handler's cases here keep it in
// substate 6, which has none.

#include "ppu/ppu.h"
#include "support/group_objects.h"

namespace {

using namespace kinds;

constexpr uint8_t kNoSubstate = 6;
constexpr int kPalette6Colour1 = 6 * 8 + 2;  // object palette memory's byte

// The walker as its record spawns it, HANDLER its handler.
Obj walker_as_spawned(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  Obj obj = with(object(0x41, handler), {{kFlags, 0x43}, {kSubstate, 0}, {kProps, 0x9C}, {kBoxTop, 0xE7},
                                         {kBoxBottom, 0}, {kBoxLeft, 0xF0}, {kBoxRight, 0x0F}, {kFrame, 6},
                                         {kAttr, 6}, {kTimer, 5}, {kWork, 0}, {slot_offset(h_obj_countdown), 0x28},
                                         {slot_offset(h_group_walker_fast_walk), 0xFF}, {slot_offset(h_group_walker_slow_walk), 0xFF}, {slot_offset(h_obj_motion_index), 0},
                                         {kCounterFlags, 0x04}, {kState, 0}, {kPrestep, 0}});
  return with(obj, bytes);
}

// From screen X 0xD0: 40 updates standing, then 64 updates walking a pixel
// to the left with frames 6/7 every 5 updates and the step's sound on every
// fourth frame tick; the 105th update reads 0x90, moves nothing and starts
// the hang before the fall in phase 1 with frame 0 and timer 4.
TEST(GroupWalkerEntrance, WalksInToScreenX0x90) {
  const Obj start = walker_as_spawned(group_walker_entrance, {{kX, 0xD0 - 8}, {kX + 1, 0}});
  TranslatedUpdates u(start, [](QVContext* c) { memory(c, w_group_phase) = 0; });
  uint8_t tick = 0;
  auto update = [&](QVContext* c) {
    screen_x_from_x(c);
    put(c, h_sfx_request, {0, 0});
    memory(c, h_frame_tick) = tick;
  };
  for (int run = 1; run <= 40; ++run) {
    ++tick;
    EXPECT_EQ(u.run(kReturnMarker, update), with(start, {{kScreenX, 0xD0}, {slot_offset(h_obj_countdown), 0x28 - run}}));
    EXPECT_EQ(u.sound(), 0);
  }
  for (int run = 1; run <= 64; ++run) {
    ++tick;
    const Obj& obj = u.run(kReturnMarker, update);
    EXPECT_EQ(x_of(obj), 0xC8 - run);
    EXPECT_EQ(obj[kFrame], 6 | (run / 5 & 1)) << "walk " << run;
    EXPECT_EQ(u.sound(), (tick & 3) == 0 ? 0x22 : 0) << "walk " << run;
    ASSERT_EQ(handler_of(obj), group_walker_entrance);
  }
  EXPECT_EQ(u.byte(w_group_phase), 0);
  const Obj before = u.obj();
  EXPECT_EQ(u.run(kReturnMarker, update),
            with(before, {{kScreenX, 0x90}, {kHandler, group_walker_fall & 0xFF},
                          {kHandler + 1, group_walker_fall >> 8}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x26}, {kFrame, 0},
                          {kTimer, 4}}));
  EXPECT_EQ(u.byte(w_group_phase), 1);
}

// Hanging while the count runs, then 1, 2 ... 7 and 8 pixels an update to the
// floor's top; landed, the main handler with the pause 0x28 (0x1B with one
// hit left), the landing's sound and the ground's shake unless one runs.
TEST(GroupWalkerFall, HangsThenFallsToTheFloor) {
  struct Case {
    uint8_t counter_flags, shake, pause;
  };
  for (const Case t : {Case{0x04, 0, 0x28}, {0x83, 0, 0x28}, {0x02, 0x05, 0x1B}}) {
    SCOPED_TRACE(int(t.counter_flags));
    const Obj start = walker_as_spawned(group_walker_fall, {{kY, 0x10}, {kY + 1, 0}, {slot_offset(h_obj_countdown), 0x26},
                                                       {kCounterFlags, t.counter_flags}, {kSubstate, 3},
                                                       {kFrame, 0}});
    TranslatedUpdates u(start, [&](QVContext* c) { memory(c, w_effect_timer) = t.shake; });
    for (int run = 1; run <= 0x26; ++run) {
      EXPECT_EQ(u.run(), with(start, {{slot_offset(h_obj_countdown), 0x26 - run}}));
    }
    std::vector<int> steps;
    uint16_t y = y_of(start);
    while (handler_of(u.obj()) == group_walker_fall && steps.size() < 30) {
      const Obj& obj = u.run();
      steps.push_back(y_of(obj) - y);
      y = y_of(obj);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4}));
    const Obj& landed = u.obj();
    EXPECT_EQ(y, 0x00A0) << "on the floor's top";
    EXPECT_EQ(handler_of(landed), group_walker);
    EXPECT_EQ(landed[slot_offset(h_obj_countdown)], t.pause);
    EXPECT_EQ(landed[kSubstate], 3) << "the substate kept";
    EXPECT_EQ(u.sound(), 0x77);
    EXPECT_EQ(u.byte(w_effect_timer), t.shake ? t.shake : 0x10);
  }
}

// Without a floor the fall has no end: after the 15th falling update the
// table's index stays at 15 and every update adds 8.
TEST(GroupWalkerFall, HasNoLowerBound) {
  TranslatedUpdates u(walker_as_spawned(group_walker_fall, {{kY, 0x10}, {kY + 1, 0}, {slot_offset(h_obj_countdown), 0}}), [](QVContext* c) {
    for (int column = 0; column < 32; ++column) player::block(c, kFloorRow, column) = kLevelAir;
  });
  uint16_t y = 0x0010;
  for (int run = 1; run <= 40; ++run) {
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj) - y, run < 8 ? run : 8) << "run " << run;
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], std::min(run, 15)) << "run " << run;
    ASSERT_EQ(handler_of(obj), group_walker_fall);
    y = y_of(obj);
  }
}

// A hit (codes 4 and 5) with 3, 2 or 1 hits left: the hit's sound, one hit
// less, and the flashing state with its count 0x28 less this update's; on the
// colour model object palette 6 shows the hits left before the decrement
// from the second hit on. The third hit stuns: the stunned phase's handler,
// state 0x0A, substate 1, no contact kind with bits 6-7 kept, phase 5.
TEST(GroupWalker, CountsItsHitsAndIsStunnedByTheThird) {
  struct Case {
    uint8_t state, counter_flags;
    std::vector<uint8_t> colours;  // empty: palette untouched
  };
  for (const Case& t : {Case{0x04, 0x84, {}}, {0x05, 0x03, {0xFF, 0x23, 0x1F, 0x00}},
                        {0x04, 0x82, {0x0F, 0x00, 0x07, 0x00}}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.counter_flags));
    const Obj before = walker_as_spawned(group_walker, {{kState, t.state}, {kCounterFlags, t.counter_flags},
                                                   {kSubstate, kNoSubstate}, {kProps, 0xF5}, {kWork, 9}});
    TranslatedUpdates u(before, [](QVContext* c) {
      memory(c, w_group_phase) = 2;
      memory(c, h_frame_tick) = 1;
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    });
    const bool stunned = (t.counter_flags & 0x0F) == 2;
    const Obj expected =
        stunned ? with(before, {{kCounterFlags, t.counter_flags - 1}, {kState, 0x0A}, {kSubstate, 1}, {kProps, 0xC0},
                                {kHandler, group_walker_stunned & 0xFF}, {kHandler + 1, group_walker_stunned >> 8}})
                : with(before, {{kCounterFlags, t.counter_flags - 1}, {kState, 0x34}, {kWork, 0x27}});
    EXPECT_EQ(u.run(), expected);
    EXPECT_EQ(u.sound(), 0xAD);
    EXPECT_EQ(u.byte(w_group_phase), stunned ? 5 : 2);
    std::vector<uint8_t> palettes(64, 0x5A);
    std::copy(t.colours.begin(), t.colours.end(), palettes.begin() + kPalette6Colour1);
    const auto& ram = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(ram, ram + 64), palettes);
  }
}

// The flashing: 40 updates from the hit's own, the attribute turned on every
// fourth frame tick, between 6 and 0x10 on the colour model and 6 and 0x16 on
// the monochrome one, and 6 with state 0 at the end; a new hit meanwhile
// counts and starts the 40 again.
TEST(GroupWalker, FlashesAfterAHit) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const uint8_t other = model == QV_TEST_COLOUR ? 0x10 : 0x16;
    TranslatedUpdates u(walker_as_spawned(group_walker, {{kState, 0x05}, {kSubstate, kNoSubstate}}),
                        [](QVContext*) {}, model);
    uint8_t tick = 0;
    auto update = [&](QVContext* c) { memory(c, h_frame_tick) = tick; };
    for (int run = 1; run <= 60; ++run) {
      if (run == 11) u.on_both([](QVContext* c) { memory(c, uint16_t(h_obj + kState)) = 0x04; });
      const uint8_t attr = u.obj()[kType] ? u.obj()[kAttr] : 6;
      ++tick;
      const Obj& obj = u.run(kReturnMarker, update);
      const int flashing_run = run < 11 ? run : run - 10;
      if (flashing_run < 40) {
        EXPECT_EQ(obj[kState], 0x34) << "run " << run;
        EXPECT_EQ(obj[kAttr], (tick & 3) == 0 ? (attr == 6 ? other : 6) : attr) << "run " << run;
      } else {
        EXPECT_EQ(obj[kState], 0) << "run " << run;
        EXPECT_EQ(obj[kAttr], 6) << "run " << run;
      }
    }
    EXPECT_EQ(u.obj()[kCounterFlags], 0x02) << "two hits";
  }
}

// Codes without a reaction (the player's touch, light and heavy strikers)
// are dropped; codes 0 and 1 and a substate without a routine change nothing.
TEST(GroupWalker, DropsOtherCodes) {
  for (const uint8_t state : {0x00, 0x01, 0x08, 0x09, 0x0B, 0x0E, 0x28, 0x29}) {
    SCOPED_TRACE(int(state));
    const Obj before = walker_as_spawned(group_walker, {{kState, state}, {kSubstate, kNoSubstate}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, state == 1 ? 1 : 0}}));
  }
}

}  // namespace
