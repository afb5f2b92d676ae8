// The throws' poses (states 0x26, 0x27), the states in which an object holds
// the player (0x29, 0x2A, 0x38, 0x3A), the entry of state 0x2F and the jump
// step of state 0x36; the addresses the rest of the cartridge relies on in
// them and in the pushes and carries.

#include <algorithm>
#include <set>

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;

TEST(PosesHoldsAndCarries, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x55DB, 0x5602, 0x3E, "the clear of the link phase after forty counts", 5},
                             {0x560B, 0x5615, 0xCD, "call 0C4A", 5},
                             {0x5D4B, 0x5D51, 0xCD, "call 2939", 5},
                             {0x581E, 0x581E, 0xCD, "call 691D, the far-call target of 092C", 5},
                             {0x557A, 0x557A, 0xF0, "state 0x26", 5},
                             {0x5592, 0x5592, 0x3E, "state 0x27", 5},
                             {0x5B6B, 0x5B6B, 0xCD, "state 0x34: call 5B6F", 5},
                             {0x5C13, 0x5C13, 0xCD, "state 0x35: call 7068", 5},
                             {0x769E, 0x769E, 0xCD, "the pushes: call 7756", 5},
                             {0x7A36, 0x7A36, 0xCD, "the carry underfoot: call 0DCB", 5}});
  expect_instruction_starts(5, 0x5D8A, {0x5DCD, 0x5DEA});
  expect_instruction_starts(5, 0x5E10, {0x5E21});
  // State 0x34's call decodes, from its operand bytes, as two one-byte loads.
  EXPECT_EQ(rom_byte(5, 0x5B6C), 0x6F);
  EXPECT_EQ(rom_byte(5, 0x5B6D), 0x5B);
  EXPECT_EQ(rom_byte(5, 0x5616) | rom_byte(5, 0x5617) << 8, 0x0C4A);
  EXPECT_EQ(rom_byte(5, 0x5D52) | rom_byte(5, 0x5D53) << 8, 0x2939);
}

// State 0x26 from the entry's low nibble 6 shows its frame and the next three,
// then stands with the sub-mode cleared; a cleared sub-mode stands at once
// without the sequence.
TEST(ThrowPoses, TheGroundThrowPlaysFourSteps) {
  for (const uint8_t submode : {uint8_t(0x06), uint8_t(0x00)}) {
    SCOPED_TRACE(int(submode));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x26;
      memory(c, w_player_facing) = 0;
      memory(c, h_player_submode) = submode;
      memory(c, w_player_frame) = 0x08;
      put(c, w_player_anim_table, {0x46, 0x89});
      put(c, w_player_anim_counter, {0, 0});
    });
    std::set<int> shown;
    int frames = 0;
    bool sequence_ran = false;
    while (memory(f.c(), w_player_state) == 0x26 && frames < 400) {
      shown.insert(memory(f.c(), w_player_frame));
      sequence_ran |= f.run(buttons(0), {0x74E6}).stops[0].reached;
      ++frames;
    }
    EXPECT_EQ(memory(f.c(), w_player_state), 0x00);
    EXPECT_EQ(memory(f.c(), h_player_submode), 0);
    EXPECT_EQ(sequence_ran, submode != 0);
    if (submode != 0) {
      EXPECT_EQ(shown, (std::set<int>{0x08, 0x09, 0x0A, 0x0B}));
    } else {
      EXPECT_EQ(frames, 1);
    }
  }
}

// State 0x27 lasts one frame and sets up state 0x28.
TEST(ThrowPoses, TheAirThrowStartSetsUpTheAirThrow) {
  for (const uint8_t facing : {0, 1}) {
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x27;
      memory(c, w_player_facing) = facing;
      memory(c, h_player_submode) = 0xA3;
      put(c, w_step_timer, {0x12, 0x34});
      put(c, w_player_anim_counter, {0x05, 0x07});
    });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), 0x28);
    EXPECT_EQ(word_at(c, w_step_timer), 0);
    EXPECT_EQ(memory(c, w_player_anim_counter), 0);
    EXPECT_EQ(memory(c, kAnimTick), 0x07) << "the tick byte is kept";
    EXPECT_EQ(memory(c, h_player_submode), 0xB6);
    EXPECT_EQ(word_at(c, w_player_anim_table), 0x4A7D);
    EXPECT_EQ(memory(c, w_player_frame), facing ? 0x18 : 0x15);
  }
}

// Held by an object in state 0x29: 40 counts on every eighth tick, then
// standing with the phase cleared; an object that lets go first frees the
// player the next frame. The frames are those of the other facing.
TEST(ObjectHolds, TheShakenStateCountsFortyEighthTicks) {
  for (const bool let_go : {false, true}) {
    SCOPED_TRACE(let_go);
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x29;
      memory(c, w_player_facing) = 0;
      memory(c, w_player_link_phase) = 0x81;
      put(c, w_player_anim_counter, {0, 0});
    });
    std::set<int> shown;
    int tick = 0;
    while (memory(f.c(), w_player_state) == 0x29 && tick < 400) {
      ++tick;
      f.run([&](QVContext* c) {
        memory(c, h_frame_tick) = uint8_t(tick);
        if (let_go && tick == 100) memory(c, w_player_link_phase) = 0;
      });
      if (memory(f.c(), w_player_state) == 0x29) shown.insert(memory(f.c(), w_player_frame));
      EXPECT_EQ(memory(f.c(), w_player_facing), 0);
    }
    EXPECT_EQ(tick, let_go ? 100 : 320);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x00);
    EXPECT_EQ(memory(f.c(), w_player_link_phase), 0);
    const std::set<int> own{0x1B, 0x1C};
    EXPECT_TRUE(std::includes(own.begin(), own.end(), shown.begin(), shown.end()));
  }
}

// State 0x2A waits for phase 2 (the kind bit aside), then costs two counter
// units and starts state 0x2B.
TEST(ObjectHolds, TheGripHoldsUntilPhaseTwo) {
  for (const uint8_t phase : {0x00, 0x01, 0x03, 0x81, 0x02, 0x82}) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << int(phase) << " model " << model);
      Frames f(model, [&](QVContext* c) {
        stand_on_floor(c);
        memory(c, w_player_state) = 0x2A;
        memory(c, w_player_facing) = 1;
        memory(c, w_player_link_phase) = phase;
        put(c, w_player_hitbox, {0xF1, 0xFE, 0xF8, 0x08});
        memory(c, w_player_frame) = 0x33;
      });
      const bool goes_on = (phase & 0x0F) == 2;
      const StoppedCall call = f.run(buttons(0), {0x0C4A});
      QVContext* c = f.c();
      EXPECT_EQ(call.stops[0].reached, goes_on);
      if (!goes_on) {
        EXPECT_EQ(memory(c, w_player_state), 0x2A);
        EXPECT_EQ(memory(c, w_player_frame), 0x33);
        continue;
      }
      EXPECT_EQ(memory(c, w_player_state), 0x2B);
      EXPECT_EQ(memory(c, w_player_anim_counter), 0);
      EXPECT_EQ(memory(c, w_drain_timer), 0xC0);
      EXPECT_EQ(memory(c, w_shake_count), 6);
      EXPECT_EQ(memory(c, h_sfx_request + 1), 0x56);
      EXPECT_EQ(word_at(c, w_player_anim_table), model == QV_TEST_COLOUR ? 0x42FD : 0x42BD);
      EXPECT_EQ(word_at(c, w_player_hitbox), 0xE5FF);
      EXPECT_EQ(word_at(c, w_player_hitbox + 2), 0xF709);
      EXPECT_EQ(memory(c, w_player_frame), 0x1D);
    }
  }
}

// States 0x38 and 0x3A hold the player while w_player_attach is 1; any other
// value releases him into the rising states 0x39 (shown again) and 0x3B (the
// sprite left as it is).
TEST(ObjectHolds, TheHeldStatesReleaseIntoTheRisingStates) {
  struct Case {
    uint8_t state, attach, state_after, sprite_after;
  } const cases[] = {{0x38, 1, 0x38, 1}, {0x38, 0x11, 0x39, 0}, {0x38, 0, 0x39, 0},
                     {0x3A, 1, 0x3A, 1}, {0x3A, 0, 0x3B, 1}};
  for (const Case& t : cases) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << int(t.state) << " " << int(t.attach) << " model " << model);
      Frames f(model, [&](QVContext* c) {
        stand_on_floor(c);
        memory(c, w_player_state) = t.state;
        memory(c, w_player_attach) = t.attach;
        memory(c, w_player_sprite_off) = 1;
        memory(c, w_player_facing) = 0;
        put(c, w_player_action, {0, 0x13});
        put(c, w_player_anim_counter, {3, 4});
        memory(c, w_top_exit_armed) = 0;
        memory(c, w_player_frame) = 0x33;
      });
      f.run(buttons(0));
      QVContext* c = f.c();
      EXPECT_EQ(memory(c, w_player_state), t.state_after);
      EXPECT_EQ(memory(c, w_player_sprite_off), t.sprite_after);
      if (t.state_after == t.state) {
        EXPECT_EQ(memory(c, w_player_frame), 0x33);
        continue;
      }
      EXPECT_EQ(memory(c, w_player_action), 1);
      EXPECT_EQ(memory(c, w_player_action_timer), 0);
      EXPECT_EQ(memory(c, w_top_exit_armed), 1);
      EXPECT_EQ(word_at(c, w_player_anim_counter), 0);
      EXPECT_EQ(word_at(c, w_player_anim_table), model == QV_TEST_COLOUR ? 0x42FD : 0x42BD);
      EXPECT_EQ(word_at(c, w_player_hitbox), 0xE5FF);
      EXPECT_EQ(memory(c, w_player_frame), 0x1B);
    }
  }
}

// 05:581E: the set-up of state 0x03, then state 0x2F.
TEST(StateRoutines, TheEntryOfState2FKeepsTheDashSetUp) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(
      m, 0x581E,
      [](QVContext* c) {
        stand_on_floor(c);
        memory(c, w_player_facing) = 1;
        memory(c, w_player_state) = 0x00;
      },
      {});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_player_state), 0x2F);
  EXPECT_EQ(word_at(c, w_player_anim_table), 0x4DCB);
  EXPECT_EQ(memory(c, w_player_frame), 0x04);
}

// 05:5D4B keeps w_player_state_counter below 4.
TEST(StateRoutines, TheSlowFloorJumpStepWrapsItsCounterAtFour) {
  for (const uint8_t counter : {3, 4, 7}) {
    SCOPED_TRACE(int(counter));
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(
        m, 0x5D4B,
        [&](QVContext* c) {
          stand_on_floor(c);
          put_position(c, 0x0080, kStartX);
          put(c, w_player_action, {1, 0});
          memory(c, w_joy_held) = 0;
          memory(c, w_player_state_counter) = counter;
        },
        {});
    EXPECT_EQ(memory(m.dispatched.get(), w_player_state_counter), counter < 4 ? counter : 0);
  }
}

}  // namespace
