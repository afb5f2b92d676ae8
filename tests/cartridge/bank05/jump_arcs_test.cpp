// The jump arcs and the jumps: the five arc tables, the arc step with its
// early end and steering, the jump set-ups and the bounce arc.

#include <numeric>

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

struct Run {
  int value, count;
};

std::vector<uint8_t> runs_of(std::initializer_list<Run> runs) {
  std::vector<uint8_t> bytes;
  for (const Run& run : runs) bytes.insert(bytes.end(), run.count, uint8_t(run.value));
  return bytes;
}

std::vector<uint8_t> rom_bytes_05(uint16_t address, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(rom_byte(5, uint16_t(address + i)));
  return bytes;
}

struct Arc {
  uint16_t address;
  std::vector<uint8_t> steps;
  int rise;
};

const Arc kArcs[] = {
    {0x7B7B, runs_of({{-2, 4}, {-1, 12}, {0, 8}, {1, 4}, {2, 6}, {3, 4}, {4, 2}}), 20},
    {0x7AD9, runs_of({{-4, 2}, {-3, 4}, {-2, 4}, {-1, 8}, {0, 6}, {1, 4}, {2, 6}, {3, 4}, {4, 2}}), 36},
    {0x7B02, runs_of({{-4, 6}, {-3, 4}, {-2, 4}, {-1, 6}, {0, 4}, {1, 4}, {2, 6}, {3, 4}, {4, 2}}), 50},
    {0x7B2B, runs_of({{-4, 10}, {-3, 5}, {-2, 4}, {-1, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 8}}), 66},
    {0x7B53, runs_of({{-4, 17}, {-3, 3}, {-2, 2}, {-1, 1}, {0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 8}}), 82},
};

TEST(JumpArcs, TheFiveTablesByteForByte) {
  for (const Arc& arc : kArcs) {
    EXPECT_EQ(rom_bytes_05(arc.address, 40), arc.steps) << std::hex << arc.address;
  }
  for (const uint16_t after : {0x7B01, 0x7B2A, 0x7BA3}) EXPECT_EQ(rom_byte(5, after), 0x20) << std::hex << after;
  EXPECT_EQ(rom_bytes_05(0x7BA4, 28), runs_of({{0, 1}, {1, 1}, {0, 1}, {1, 7}, {2, 8}, {3, 6}, {4, 4}}))
      << "the walking speeds";
}

TEST(JumpArcs, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_instruction_starts(5, 0x61DE, {0x61EE, 0x61F3, 0x61F8, 0x61FD, 0x6202});
  expect_instruction_starts(5, 0x6231, {0x623F, 0x624A});
  expect_instruction_starts(5, 0x6751, {0x67C4, 0x67C7, 0x67C9, 0x67CC});
  expect_instruction_starts(5, 0x6875, {0x688D, 0x689E});
  expect_instruction_starts(5, 0x6C13, {0x6C1E, 0x6C2A});
  expect_fixed_instructions({{0x6EC5, 0x6F25, 0x21, "ld hl,7AD9", 5}, {0x67C4, 0x67C4, 0xCD, "call 6A2E", 5},
                             {0x67C9, 0x67C9, 0xCD, "call 6A6C", 5}, {0x6751, 0x6780, 0x21, "ld hl,7B02", 5},
                             {0x6751, 0x678B, 0x21, "ld hl,7AD9", 5}, {0x6751, 0x6790, 0x21, "ld hl,7B7B", 5}});
  // The arc tables that the loads name.
  const std::pair<uint16_t, uint16_t> loads[] = {{0x61EE, 0x7B53}, {0x61F3, 0x7B2B}, {0x61F8, 0x7B02},
                                                 {0x61FD, 0x7AD9}, {0x6202, 0x7B7B}, {0x6780, 0x7B02},
                                                 {0x678B, 0x7AD9}, {0x6790, 0x7B7B}, {0x6F25, 0x7AD9}};
  for (const auto& [load, table] : loads) {
    EXPECT_EQ(rom_bytes_05(uint16_t(load + 1), 2), (std::vector<uint8_t>{uint8_t(table), uint8_t(table >> 8)}))
        << std::hex << load;
  }
}

// Arc A from index 0 to the first step down (index $18) rises the table's rise
// and moves the pending scroll with it; the steps down then fall 4 a frame at
// most, from index $27 on.
TEST(ArcStep, RisesAndFallsAlongTheChosenTable) {
  for (int a = 1; a <= 5; ++a) {
    SCOPED_TRACE(a);
    const Arc& arc = kArcs[a - 1];
    Machines m(QV_TEST_COLOUR);
    auto step = [&](uint8_t timer) {
      return call_on_both(m, 0x61DE, [&](QVContext* c) {
        map_bank_05(c);
        c->a = uint8_t(a);
        memory(c, w_player_action_timer) = timer;
        memory(c, w_water_jump) = 1;
      }, {});
    };
    QVContext* c = m.dispatched.get();
    put_position(m.interpreted.get(), 0x0200, 0x0100);
    put_position(c, 0x0200, 0x0100);
    for (uint8_t timer = 0; timer < 0x18; ++timer) step(timer);
    EXPECT_EQ(y_of(c), 0x0200 - arc.rise);
    EXPECT_EQ(memory(c, w_scroll_pending_y), uint8_t(-arc.rise)) << "w_scroll_pending_y";
    step(0x18);
    EXPECT_EQ(y_of(c), 0x0200 - arc.rise + 1);
    EXPECT_EQ(memory(c, w_water_jump), 0);
    EXPECT_EQ(memory(c, w_player_action_timer), 0x19);
    step(0x27);
    EXPECT_EQ(y_of(c), 0x0200 - arc.rise + 5);
    EXPECT_EQ(memory(c, w_player_action_timer), 0x27);
  }
}

// Any arc number but 1-5 changes nothing; an entry of 0 still counts.
TEST(ArcStep, OtherArcsDoNothingAndZeroStepsCount) {
  for (const uint8_t a : {0, 6, 0xFF}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, 0x61DE, [&](QVContext* c) {
      map_bank_05(c);
      c->a = a;
      put_position(c, 0x0200, 0x0100);
      memory(c, w_player_action_timer) = 3;
    });
    EXPECT_EQ(y_of(ctx.get()), 0x0200);
    EXPECT_EQ(memory(ctx.get(), w_player_action_timer), 3);
  }
  const QVContextPtr zero = run_on_both_engines(QV_TEST_MONOCHROME, 0x61DE, [](QVContext* c) {
    map_bank_05(c);
    c->a = 2;
    put_position(c, 0x0200, 0x0100);
    memory(c, w_player_action_timer) = 0x12;  // the first 0 of 7AD9
    memory(c, w_water_jump) = 1;
  });
  EXPECT_EQ(y_of(zero.get()), 0x0200);
  EXPECT_EQ(memory(zero.get(), w_player_action_timer), 0x13);
  EXPECT_EQ(memory(zero.get(), w_water_jump), 0);
}

// From standing, A held: the player rises 36 pixels, 50 with Up held at the
// start, and lands on the floor again at the top speed of the fall, so that
// without a direction held he pauses (state 0x1A).
TEST(Jump, RisesThirtySixPixelsOrFiftyWithUp) {
  for (const bool up : {false, true}) {
    SCOPED_TRACE(up ? "Up" : "no Up");
    Frames f(QV_TEST_COLOUR, stand_on_floor);
    f.run(buttons(up ? kA | kUp : kA, kA));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x02);
    EXPECT_EQ(memory(f.c(), w_player_action), up ? 2 : 1);
    EXPECT_EQ(requested_sound_effect(f.c()), 0x01);
    uint16_t top = y_of(f.c());
    for (int frame = 0; frame < 80 && memory(f.c(), w_player_state) == 0x02; ++frame) {
      f.run(buttons(kA));
      top = std::min(top, y_of(f.c()));
    }
    EXPECT_EQ(kFloorY - top, up ? 50 : 36);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x1A);
    EXPECT_EQ(y_of(f.c()), kFloorY);
    expect_rom_code_translated(f.c());
  }
}

// Releasing A while rising starts the descent in that frame (not after a jump
// out of water); releasing it later changes only the latch.
TEST(ArcStep, ReleasingAEndsTheRise) {
  struct Case {
    uint8_t timer, water_jump;
    int moved;
    uint8_t timer_after;
  };
  const Case cases[] = {{0x05, 0, +1, 0x19}, {0x17, 0, +1, 0x19}, {0x05, 1, -3, 0x06}, {0x1A, 0, +1, 0x1B}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.timer) << " water jump " << int(t.water_jump));
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x6751, [&](QVContext* c) {
      stand_on_floor(c);
      put_position(c, 0x0050, kStartX);
      put(c, w_player_action, {1, t.timer});
      memory(c, w_water_jump) = t.water_jump;
      memory(c, w_jump_latch) = 1;
      memory(c, h_player_submode) = 0;
      memory(c, w_joy_held) = 0;
    });
    EXPECT_EQ(y_of(ctx.get()) - 0x0050, t.moved);
    EXPECT_EQ(memory(ctx.get(), w_player_action_timer), t.timer_after);
    EXPECT_EQ(memory(ctx.get(), w_jump_latch), 0);
  }
}

// The arc by w_player_action and bit 7 of h_player_submode: the rise of 36 or
// 20 pixels with bit 7 set (as in state 0x07), of 50 or 36 without.
TEST(ArcStep, TheLowerArcsWithBit7OfTheSubmode) {
  struct Case {
    uint8_t action, submode;
    int rise;
  };
  for (const Case& t : {Case{1, 0x00, 36}, Case{2, 0x00, 50}, Case{1, 0x81, 20}, Case{2, 0x81, 36}}) {
    Machines m(QV_TEST_MONOCHROME);
    for (uint8_t timer = 0; timer < 0x18; ++timer) {
      call_on_both(m, 0x6751, [&](QVContext* c) {
        map_bank_05(c);
        if (timer == 0) put_position(c, 0x0200, kStartX);
        put(c, w_player_action, {t.action, timer});
        memory(c, h_player_submode) = t.submode;
        memory(c, w_joy_held) = kA;
      }, {});
    }
    EXPECT_EQ(0x0200 - y_of(m.dispatched.get()), t.rise) << int(t.action) << " " << std::hex << int(t.submode);
  }
}

// Steering: Right wins; up to 2 pixels a frame while rising, and from the
// frame that reaches index $18 on, 1.
TEST(ArcStep, SteersFasterRisingThanFalling) {
  struct Case {
    uint8_t held, timer, counter;
    int moved;
    uint8_t counter_after;
  };
  const Case cases[] = {
      {kA | kRight | kLeft, 0x02, 0x12, +3, 0x0C}, {kA | kLeft, 0x02, 0x10, -2, 0x0C},
      {kA | kRight, 0x17, 0x10, +2, 0x04},         {kA | kRight, 0x20, 0x06, +1, 0x07},
      {kA, 0x02, 0x12, 0, 0x12},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.held) << " " << int(t.timer) << " " << int(t.counter));
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x6751, [&](QVContext* c) {
      stand_on_floor(c);
      put_position(c, 0x0050, kStartX);
      put(c, w_player_action, {1, t.timer});
      memory(c, w_player_facing) = t.held & kLeft && !(t.held & kRight) ? 0 : 1;
      memory(c, w_player_state_counter) = t.counter;
      memory(c, w_joy_held) = t.held;
    });
    EXPECT_EQ(x_of(ctx.get()) - kStartX, t.moved);
    EXPECT_EQ(memory(ctx.get(), w_player_state_counter), t.counter_after);
  }
}

// The set-ups: standing on an object the new state's handler runs at once,
// so the player rises one step in the same frame.
TEST(JumpSetUps, OnAnObjectTheFirstStepComesAtOnce) {
  for (const uint8_t on_object : {0, 1}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x688D, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_on_object) = on_object;
      memory(c, w_joy_held) = kA;
    });
    EXPECT_EQ(memory(ctx.get(), w_player_state), 0x02);
    EXPECT_EQ(y_of(ctx.get()), on_object ? kFloorY - 4 : kFloorY);
    EXPECT_EQ(memory(ctx.get(), w_player_action_timer), on_object ? 1 : 0);
  }
}

struct JumpSetUp {
  const char* name;
  uint16_t entry;
  uint8_t held, facing;
  std::vector<ByteAt> expected;
  int sound;
};

// What each set-up writes (the sub-mode and the crouch cleared where they are).
TEST(JumpSetUps, EnterTheirStates) {
  const JumpSetUp set_ups[] = {
      {"jump", 0x688D, kUp, 0, {{w_player_state, 0x02}, {w_player_action_timer, 0}, {w_jump_latch, 1},
                                {w_player_action, 2}, {w_player_frame, 3},
                                {w_player_anim_table, 0x42}, {kTableLow, 0xBD}, {w_player_anim_counter, 0},
                                {w_player_crouch, 0}, {h_player_submode, 0},
                                {w_player_carried, 0}, {w_ground_drift, 0}, {w_ground_drift_seen, 0},
                                {w_player_hitbox, 0xE5}}, 0x01},
      {"jump out of water", 0x6875, 0, 1, {{w_player_state, 0x02}, {w_player_action_timer, 0}, {w_jump_latch, 1},
                                           {w_water_jump, 1},
                                           {w_player_action, 1}, {w_player_frame, 7}}, 0x0E},
      {"low jump", 0x6C1E, 0, 0, {{w_player_state, 0x1F}, {w_player_action_timer, 0}, {w_player_action, 1},
                                  {w_player_frame, 0x0B}, {w_player_hitbox, 0xF1},
                                  {h_player_submode, 0}, {w_player_crouch, 0x5A}, {w_jump_latch, 0x5A}}, 0x01},
      {"low fall", 0x6C13, 0, 1, {{w_player_state, 0x1F}, {w_player_action_timer, 0x18}, {w_player_state_counter, 0},
                                  {w_player_frame, 0x0E},
                                  {w_player_hitbox, 0xF1}}, -1},
      {"jump with an object", 0x6C79, kUp, 1, {{w_player_state, 0x07}, {w_player_action_timer, 0},
                                               {w_player_action, 2}, {w_player_frame, 0x17},
                                               {w_player_anim_table, 0x4A}, {kTableLow, 0x7D}, {w_player_crouch, 0},
                                               {h_player_submode, 0x5A},
                                               {w_player_hitbox, 0xE5}}, 0x01},
  };
  for (const JumpSetUp& t : set_ups) {
    SCOPED_TRACE(t.name);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.entry, [&](QVContext* c) {
      stand_on_floor(c);
      preset_bytes(c, t.expected);
      memory(c, w_player_facing) = t.facing;
      memory(c, w_joy_held) = t.held;
      memory(c, w_on_object) = 0;
    });
    expect_bytes(ctx.get(), t.expected);
    if (t.sound >= 0) {
      EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound);
    }
  }
}

// The bounce arc: before index $1C the player drifts a pixel the way he faces
// (back at a wall) and steps along the ordinary arc; from $1C a held direction
// ends it in a fall, after a pixel against that direction (none at a wall).
TEST(BounceArc, DriftsThenFallsByAHeldDirection) {
  struct Case {
    const char* name;
    uint8_t timer, facing, held;
    int wall_column;  // a wall in block row 5 (Y - 8), or 0
    int x_moved, y_moved;
    uint8_t state, timer_after;
  };
  constexpr int kLeftOfStart = kStartX / 16 - 1;
  const Case cases[] = {
      {"drifting right", 0x02, 1, 0, 0, +1, -3, 0x10, 0x03},
      {"drifting left into a wall", 0x02, 0, 0, kLeftOfStart, 0, -3, 0x10, 0x03},
      {"Right held before $1C", 0x1B, 0, kRight, 0, -1, +1, 0x10, 0x1C},
      {"Right held from $1C", 0x1C, 1, kRight, 0, -1, 0, 0x02, 0x18},
      {"Right held at a wall", 0x1C, 1, kRight, kStartX / 16, 0, 0, 0x02, 0x18},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x6EC5, [&](QVContext* c) {
      stand_on_floor(c);
      put_position(c, 0x0058, kStartX + 8);  // the left probe 8 pixels left: X 0100
      if (t.wall_column) block(c, 5, t.wall_column) = kSolid;
      put(c, w_player_state, {0x10, 0x09});
      memory(c, w_player_action_timer) = t.timer;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_joy_held) = t.held;
      memory(c, w_player_carried) = 1;
      memory(c, w_water_jump) = 1;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(x_of(c) - (kStartX + 8), t.x_moved);
    EXPECT_EQ(y_of(c) - 0x0058, t.y_moved);
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(memory(c, w_player_action_timer), t.timer_after);
    EXPECT_EQ(memory(c, w_water_jump), 1) << "left alone";
    if (t.state == 0x02) {
      EXPECT_EQ(memory(c, w_player_carried), 0);
      EXPECT_EQ(memory(c, w_player_state_counter), 0);
    }
  }
}

}  // namespace
