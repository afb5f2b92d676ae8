// The slides with friction (the pushed states 50 and 51 and the slide steps
// of states 70 and 71) and the knock-away flights (states 52 and 53) of bank
// 08, each entered through its far jump from a caller in bank 07, translated
// against interpreted from fixture objects on a map of air with level 21's
// blocks.

#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/player_level.h"

namespace {

using player::block;
using player::kSolid;


// Level 21's steep slopes: 54 rises towards increasing X (kind 0x11), 55
// towards decreasing X (0x12); both are 16 - x or x + 2 pixels below the
// block's top at column x of the block.
constexpr uint8_t kRisingRight = 0x54, kRisingLeft = 0x55;

// The floor: row 10 (top Y 00A0) solid in columns 0 to 31.
constexpr int kFloorRow = 10;
constexpr uint16_t kFloorY = 0x00A0, kStartX = 0x0100;
constexpr uint8_t kStriking = 0x07;  // in use, inside the window, striking

uint16_t word_at(QVContext* c, uint16_t address) { return uint16_t(memory(c, address) | memory(c, address + 1) << 8); }

void lay_floor(QVContext* c) {
  for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kSolid;
}

// A sliding object on the floor at X 0100 with the box top -12, bottom 0,
// left -6, right 5, striking, its screen X in the middle of the screen, no
// sound requested.
struct Slider {
  uint8_t speed = 2, props = 0, tick = 1, state = 70, wait = 32;
  uint16_t x = kStartX;
  uint8_t left = 0xFA, right = 0x05, screen_x = 0x50;
};

void slider_fixture(QVContext* c, const Slider& s) {
  caller_fixture(c);
  put_word(c, h_obj_y, kFloorY);
  put_word(c, h_obj_x, s.x);
  put(c, h_obj_box, {0xF4, 0x00, s.left, s.right});
  memory(c, h_obj) = kStriking;
  memory(c, h_obj_props) = s.props;
  memory(c, h_obj_screen_x) = s.screen_x;
  memory(c, h_obj_speed) = s.speed;
  memory(c, h_obj_countdown) = s.wait;
  memory(c, h_obj_state) = s.state;
  memory(c, h_frame_tick) = s.tick;
  put(c, h_sfx_request, {0x5A, 0x5A});
}

// One update through `stub`, back at the caller with every instruction run
// translated.
void update(Machines& m, uint16_t stub, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, stub, fixture, {});
  expect_back_at_caller(m.dispatched.get());
  expect_rom_code_translated(m.dispatched.get());
}

// One slide step or pushed update in each direction: the move, friction by
// the tick and the weight, a wall ahead (the probe 4 pixels up, at the box's
// left offset as a signed byte, its right one as an unsigned byte), the
// strike bit far off the screen, slopes down and up (no friction), ledges
// and the pushed states' wait.
TEST(Slides, OneUpdateInEachCase) {
  struct Case {
    const char* what;
    uint16_t stub;
    Slider slider;
    std::function<void(QVContext*)> map;
    uint16_t x, y;
    uint8_t speed, state, flags, sound, wait = 32;
  };
  const auto floor = lay_floor;
  const auto wall_at = [](int column) {
    return [=](QVContext* c) {
      lay_floor(c);
      block(c, kFloorRow - 1, column) = kSolid;
    };
  };
  const auto slope_at_0108 = [](uint8_t code) {
    return [=](QVContext* c) {
      lay_floor(c);
      block(c, kFloorRow, 0x10) = code;
    };
  };
  const auto floor_between = [](int first, int last) {
    return [=](QVContext* c) {
      for (int column = first; column <= last; ++column) block(c, kFloorRow, column) = kSolid;
    };
  };
  const auto air = [](QVContext*) {};
  const Slider heavy_tick_4{.props = 0x80, .tick = 4};
  const Slider light_tick_4{.tick = 4};
  const Slider tick_8{.tick = 8};
  const Case cases[] = {
      {"left, flat, tick 1: no friction", slide_left_step, {}, floor, 0x00FE, kFloorY, 2, 70, kStriking, 0x5A},
      {"left, flat, tick 8: friction", slide_left_step, tick_8, floor, 0x00FE, kFloorY, 1, 70, kStriking, 0x5A},
      {"right, flat, tick 8: friction", slide_right_step, tick_8, floor, 0x0102, kFloorY, 1, 70, kStriking, 0x5A},
      {"heavy, tick 4: friction", slide_left_step, heavy_tick_4, floor, 0x00FE, kFloorY, 1, 70, kStriking, 0x5A},
      {"light, tick 4: none", slide_right_step, light_tick_4, floor, 0x0102, kFloorY, 2, 70, kStriking, 0x5A},
      {"left, a wall at X - 6: turns, stays, rubs", slide_left_step, tick_8, wall_at(0x0F), kStartX, kFloorY, 1, 23,
       kStriking, 0x1B},
      {"right, a wall at X + 5: turns", slide_right_step, {}, wall_at(0x10), kStartX, kFloorY, 2, 22, kStriking, 0x1B},
      {"left offset FA is -6: no wall at X + FA", slide_left_step, {}, wall_at(0x1F), 0x00FE, kFloorY, 2, 70, kStriking,
       0x5A},
      {"right offset FA is +250: the wall at X + FA", slide_right_step, {.right = 0xFA}, wall_at(0x1F), kStartX,
       kFloorY,
       2, 22, kStriking, 0x1B},
      {"left, screen X C8: far off, stops striking", slide_left_step, {.screen_x = 0xC8}, floor, 0x00FE, kFloorY, 2, 70,
       0x03, 0x5A},
      {"left, screen X C7: striking", slide_left_step, {.screen_x = 0xC7}, floor, 0x00FE, kFloorY, 2, 70, kStriking,
       0x5A},
      {"right, screen X E7: far off", slide_right_step, {.screen_x = 0xE7}, floor, 0x0102, kFloorY, 2, 70, 0x03, 0x5A},
      {"right, screen X E8: striking", slide_right_step, {.screen_x = 0xE8}, floor, 0x0102, kFloorY, 2, 70, kStriking,
       0x5A},
      {"left, down a slope while sliding: kept, no friction", slide_left_step, {.tick = 8, .x = 0x010A},
       slope_at_0108(kRisingRight), 0x0108, 0x00A8, 2, 70, 0x03, 0x5A},
      {"left, down a slope while pushed: falls", slide_left, {.state = 51, .x = 0x010A},
       slope_at_0108(kRisingRight), 0x0108, 0x00A8, 2, 20, 0x03, 0x5A},
      {"left, up a slope: turns", slide_left_step, {.tick = 8, .x = 0x010A}, slope_at_0108(kRisingLeft), 0x0108,
       0x00AA, 2, 23, 0x03, 0x5A},
      {"right, down a slope while sliding: kept", slide_right_step, {.state = 71, .x = 0x0106},
       slope_at_0108(kRisingLeft), 0x0108, 0x00AA, 2, 71, 0x03, 0x5A},
      {"right, down a slope while pushed: falls", slide_right, {.state = 50, .x = 0x0106},
       slope_at_0108(kRisingLeft), 0x0108, 0x00AA, 2, 21, 0x03, 0x5A},
      {"right, up a slope: turns", slide_right_step, {.x = 0x0106}, slope_at_0108(kRisingRight), 0x0108, 0x00A8, 2, 22,
       0x03, 0x5A},
      {"left, over air: falls", slide_left_step, tick_8, air, 0x00FE, kFloorY, 1, 20, kStriking, 0x5A},
      {"right, over air: falls", slide_right_step, {}, air, 0x0102, kFloorY, 2, 21, kStriking, 0x5A},
      {"left, past the ledge, right edge still on it", slide_left_step, {.x = 0x0100}, floor_between(0x10, 0x1F),
       0x00FE,
       kFloorY, 2, 70, kStriking, 0x5A},
      {"left, right edge off the ledge too", slide_left_step, {.x = 0x00FB}, floor_between(0x10, 0x1F), 0x00F9,
       kFloorY, 2, 20,
       kStriking, 0x5A},
      {"right, past the ledge, left edge still on it", slide_right_step, {.x = 0x00FE}, floor_between(0x00, 0x0F),
       0x0100,
       kFloorY, 2, 70, kStriking, 0x5A},
      {"pushed left with speed: slides", slide_left, {.state = 51}, floor, 0x00FE, kFloorY, 2, 51, kStriking, 0x5A},
      {"pushed right, stopped: waits", slide_right, {.speed = 0, .state = 50, .wait = 2}, floor, kStartX, kFloorY,
       0, 50, kStriking, 0x5A, 1},
      {"pushed left, stopped, wait over: pauses", slide_left, {.speed = 0, .state = 51, .wait = 1}, floor, kStartX,
       kFloorY, 0, 19, kStriking, 0x5A, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    update(m, t.stub, [&](QVContext* c) {
      t.map(c);
      slider_fixture(c, t.slider);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(word_at(c, h_obj_x), t.x);
    EXPECT_EQ(word_at(c, h_obj_y), t.y);
    EXPECT_EQ(memory(c, h_obj_speed), t.speed);
    EXPECT_EQ(memory(c, h_obj_state), t.state);
    EXPECT_EQ(memory(c, h_obj), t.flags);
    expect_bytes(c, {{h_sfx_request, 0x5A}, {uint16_t(h_sfx_request + 1), t.sound}, {h_obj_countdown, t.wait}});
  }
}

// A slide with speed 2 on flat ground moves 2 pixels a frame up to the first
// tick that is a multiple of 8, then 1 pixel a frame for 8 more frames: 9 to
// 16 frames by the tick at the start. The type's state-70 code steps while
// the speed lasts.
TEST(Slides, FrictionStopsASlideOfSpeed2In9To16Frames) {
  struct Case {
    uint8_t first_tick;
    int frames, pixels;
  };
  for (const Case& t : {Case{0, 9, 10}, Case{1, 16, 24}, Case{7, 10, 12}}) {
    SCOPED_TRACE(int(t.first_tick));
    Machines m(QV_TEST_MONOCHROME);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      lay_floor(c);
      slider_fixture(c, {.tick = t.first_tick});
    }
    int frames = 0;
    for (uint8_t tick = t.first_tick; memory(m.dispatched.get(), h_obj_speed) != 0 && frames < 20; ++tick, ++frames) {
      update(m, slide_left_step, [&](QVContext* c) {
        caller_fixture(c);
        memory(c, h_frame_tick) = tick;
      });
    }
    EXPECT_EQ(frames, t.frames);
    EXPECT_EQ(kStartX - word_at(m.dispatched.get(), h_obj_x), t.pixels);
  }
}

// Once stopped, a pushed object with the wait counter at 32 stays where it is
// and pauses (state 19) on the 32nd update.
TEST(Slides, APushedObjectPausesOnThe32ndUpdateAfterStopping) {
  Machines m(QV_TEST_COLOUR);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    lay_floor(c);
    slider_fixture(c, {.speed = 0, .state = 51});
  }
  for (int n = 1; n <= 32; ++n) {
    SCOPED_TRACE(n);
    update(m, slide_left, caller_fixture);
    EXPECT_EQ(memory(m.dispatched.get(), h_obj_state), n < 32 ? 51 : 19);
    EXPECT_EQ(word_at(m.dispatched.get(), h_obj_x), kStartX);
  }
}

// The knock-away tables, from index 0 to 30, then the marker.
constexpr int8_t kNormalSteps[31] = {-7, -6, -5, -4, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0,
                                     0,  1,  0,  1,  2,  2,  3,  2,  3,  3,  4, 4, 5, 6, 7};
constexpr int8_t kHeavySteps[31] = {-4, -3, -3, -3, -2, -2, -1, -1, -1, 0, 0, 1, 0, 1, 0, 1,
                                    1,  2,  1,  2,  2,  3,  3,  3,  4,  5, 6, 7, 8, 9, 10};

// A knocked-away object at Y 0100, X 0100 in a level of solid blocks, with
// its speed, pickups and table index, every slot free; the update leaves
// 0x81 in the pre-step each time.
struct Flier {
  uint8_t speed = 3, pickups = 0, index = 0, props = 0;
  uint16_t y = 0x0100, x = 0x0100;
};

void flier_fixture(QVContext* c, const Flier& f) {
  caller_fixture(c);
  for (int row = 0; row < 96; ++row) {
    for (int column = 0; column < 48; ++column) block(c, row, column) = kSolid;
  }
  for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0;
  put_word(c, h_obj_y, f.y);
  put_word(c, h_obj_x, f.x);
  memory(c, h_obj_speed) = f.speed;
  memory(c, h_obj_drops) = f.pickups;
  memory(c, h_obj_motion_index) = f.index;
  memory(c, h_obj_props) = f.props;
  memory(c, h_obj_prestep) = 0;
  memory(c, h_obj_state) = 52;
}

// The whole arc in both directions and with both tables, through solid
// blocks: each update moves X by the speed and Y by the step at the index,
// stored in w_player_point; after index 30 the marker repeats the last step
// and the index stays 31; the state stays.
TEST(KnockAway, FliesTheArcThroughBlocks) {
  struct Case {
    const char* what;
    uint16_t stub;
    uint8_t props;
    const int8_t* steps;
    int direction;
  };
  const Case cases[] = {
      {"right", drift_right, 0x00, kNormalSteps, 1},
      {"left, heavy", drift_left, 0x80, kHeavySteps, -1},
      {"right, heavy, dropping nothing more", spawn_then_drift_right, 0x80, kHeavySteps, 1},
      {"left", spawn_then_drift_left, 0x00, kNormalSteps, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) flier_fixture(c, {.props = t.props});
    int y = 0x0100, x = 0x0100;
    for (int n = 0; n < 34; ++n) {
      SCOPED_TRACE(n);
      update(m, t.stub, caller_fixture);
      QVContext* c = m.dispatched.get();
      const int8_t step = t.steps[n < 31 ? n : 30];
      y += step;
      x += 3 * t.direction;
      EXPECT_EQ(word_at(c, h_obj_y), y);
      EXPECT_EQ(word_at(c, h_obj_x), x);
      EXPECT_EQ(int8_t(memory(c, w_player_point)), step);
      EXPECT_EQ(memory(c, h_obj_motion_index), n < 31 ? n + 1 : 31);
      EXPECT_EQ(memory(c, h_obj_prestep), 0x81);
      EXPECT_EQ(memory(c, h_obj_state), 52);
      memory(m.interpreted.get(), h_obj_prestep) = memory(c, h_obj_prestep) = 0;
    }
  }
}

// The first update with speed 3 and the normal table: 3 pixels sideways and
// 7 up, across the high byte of Y; an index above 31 reads on within the
// page, into the heavy table, and from there past the page's end to its start.
TEST(KnockAway, StepsAcrossTheHighByteAndReadOnWithinThePage) {
  struct Case {
    const char* what;
    uint16_t stub;
    Flier flier;
    uint16_t y, x;
    uint8_t step, index;
  };
  const uint8_t page_start = rom_byte(8, 0x4100);
  const Case cases[] = {
      {"right from Y 0103", drift_right, {.y = 0x0103}, 0x00FC, 0x0103, 0xF9, 1},
      {"left from X 0101", drift_left, {.x = 0x0101}, 0x00F9, 0x00FE, 0xF9, 1},
      {"down across 00FF", drift_left, {.index = 30, .y = 0x00FE}, 0x0105, 0x00FD, 7, 31},
      {"index 32: the heavy table's first", drift_right, {.index = 32}, 0x00FC, 0x0103, 0xFC, 33},
      {"heavy, index 32: the page's first byte", drift_right, {.index = 32, .props = 0x80},
       uint16_t(0x0100 + int8_t(page_start)), 0x0103, page_start, 33},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_MONOCHROME);
    update(m, t.stub, [&](QVContext* c) { flier_fixture(c, t.flier); });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(word_at(c, h_obj_y), t.y);
    EXPECT_EQ(word_at(c, h_obj_x), t.x);
    EXPECT_EQ(memory(c, w_player_point), t.step);
    EXPECT_EQ(memory(c, h_obj_motion_index), t.index);
  }
}

// The first entries drop one pickup per update while the count lasts, at the
// position before the move, in the first free slot (here slot 2, before or
// after the flier's own); with every slot in use the count goes down all the
// same and the pickup is lost; the second entries drop nothing and keep the
// count.
TEST(KnockAway, DropsPickupsFromTheFirstEntryOnly) {
  struct Case {
    const char* what;
    uint16_t stub;
    uint8_t pickups, in_use;  // slots in use: a bit each
    uint8_t pickups_after;
    bool dropped;
  };
  const Case cases[] = {
      {"right, one to drop", spawn_then_drift_right, 1, 0x03, 0, true},
      {"left, two to drop", spawn_then_drift_left, 2, 0x03, 1, true},
      {"right, none left", spawn_then_drift_right, 0, 0x03, 0, false},
      {"left, every slot in use: lost", spawn_then_drift_left, 1, 0xFF, 0, false},
      {"right, second entry", drift_right, 2, 0x03, 2, false},
      {"left, second entry", drift_left, 2, 0x03, 2, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    update(m, t.stub, [&](QVContext* c) {
      flier_fixture(c, {.pickups = t.pickups, .y = 0x0123, .x = 0x0145});
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = t.in_use >> slot & 1;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, h_obj_drops), t.pickups_after);
    const uint16_t slot2 = w_object_slots + 2 * 32;
    for (int slot = 2; slot < 8; ++slot) {
      const bool expect_in_use = (t.in_use >> slot & 1) || (t.dropped && slot == 2);
      EXPECT_EQ(memory(c, uint16_t(w_object_slots + 32 * slot)) & 1, expect_in_use ? 1 : 0) << "slot " << slot;
    }
    if (!t.dropped) continue;
    EXPECT_EQ(word_at(c, slot2 + 3), 0x0123);
    EXPECT_EQ(word_at(c, slot2 + 5), 0x0145);
    EXPECT_EQ(memory(c, slot2 + 27), 0x19);     // the pickup's state
    EXPECT_EQ(word_at(c, slot2 + 30), 0x74C5);  // and handler
    EXPECT_EQ(word_at(c, h_obj_y), 0x0123 - 7);
  }
}

}  // namespace
