// The bouncing form's states 0xCC-0xCF of bank 24, a frame at a time through
// the state dispatcher, above and on the floor of player_level.h.

#include "support/form_frames.h"

namespace {

using namespace player;

std::function<void(QVContext*)> in_bouncing_state(uint8_t state, uint16_t y, uint8_t timer_low = 0x58) {
  return [=](QVContext* c) {
    put_position(c, y, kStartX);
    memory(c, w_player_state) = state;
    put(c, w_player_anim_table, {0x66, 0x53});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_state_counter) = 0;
    memory(c, w_alt_tileset_active) = 1;
    put(c, w_timed_state_countdown, {0x02, timer_low});
  };
}

uint16_t form_timer(QVContext* c) { return word_at(c, w_timed_state_countdown); }

TEST(BouncingForm, TheEntryOfStateCCStartsTheFallAtTheArcsTop) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(name_of_model(model));
    const std::vector<ByteAt> written = {
        {w_player_state, 0xCC},     {w_player_action_timer, 0x18}, {w_player_action, 1},      {w_player_hitbox, 0xE5},
        {uint16_t(w_player_hitbox + 1), 0xFF},            {uint16_t(w_player_hitbox + 2), 0xF7},
                                         {uint16_t(w_player_hitbox + 3), 0x09},
        {w_player_anim_table, 0x66}, {kTableLow, 0x53},    {w_player_anim_counter, 0},    {kAnimTick, 0},
        {w_player_attr, uint8_t(colour_model(model) ? 4 : 0)},               {w_player_frame, 0}};
    QVContextPtr ctx = run_on_both_engines(model, enter_bouncing_fall, [&](QVContext* c) {
      map_rom_bank(c, 0x24);
      preset_bytes(c, written);
    });
    expect_bytes(ctx.get(), written);
  }
}

// The first fall drifts half a pixel a frame the way it faces and lands in
// state 0xCD (frame 3, the speed index 0), which jumps after 19 frames with
// sound 0x31, or at once, high, with A held. The timer runs in neither.
TEST(BouncingForm, TheFirstFallLandsAndTheLandingJumpsAfter19FramesOrHighWithA) {
  for (const bool a_held : {false, true}) {
    SCOPED_TRACE(a_held ? "A held" : "nothing held");
    FormFrames run([](QVContext* c) {
      in_bouncing_state(0xCC, 0x0060)(c);
      memory(c, w_player_action_timer) = 0x18;
      memory(c, w_player_facing) = 1;
    });
    int frames = 0;
    while (run.at(w_player_state) == 0xCC && frames < 40) {
      const uint16_t x = x_of(run.c());
      run.frame();
      EXPECT_EQ(x_of(run.c()) - x, frames % 2) << "frame " << frames;
      ++frames;
    }
    ASSERT_EQ(run.at(w_player_state), 0xCD);
    EXPECT_EQ(y_of(run.c()), kFloorY);
    expect_bytes(run.c(), {{w_player_frame, 3}, {w_player_state_counter, 0}, {w_player_action, 0},
                           {w_player_action_timer, 0}});
    EXPECT_EQ(run.frames_in(0xCD, 30, a_held ? kA : 0), a_held ? 1 : 19);
    EXPECT_EQ(run.at(w_player_state), a_held ? 0xCF : 0xCE);
    EXPECT_EQ(run.sound(), 0x31);
    expect_bytes(run.c(), {{w_player_frame, 0}, {w_player_action, 1}, {w_player_action_timer, 0}});
    EXPECT_EQ(form_timer(run.c()), 0x0258);
  }
}

// A jump rises 66 pixels (82 high) and lands in state 0xCD again; every
// handler call of the jump counts the timer down.
TEST(BouncingForm, JumpsRiseTheirHeightAndLandAgain) {
  struct Case {
    uint8_t state;
    int height;
  };
  for (const Case& t : {Case{0xCE, 66}, Case{0xCF, 82}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state));
    FormFrames run(in_bouncing_state(t.state, kFloorY));
    uint16_t top = kFloorY;
    int calls = 0;
    while (run.at(w_player_state) == t.state && calls < 100) {
      run.frame();
      ++calls;
      top = std::min(top, y_of(run.c()));
    }
    EXPECT_EQ(kFloorY - top, t.height);
    EXPECT_EQ(run.at(w_player_state), 0xCD);
    EXPECT_EQ(y_of(run.c()), kFloorY);
    EXPECT_EQ(form_timer(run.c()), 0x0258 - calls);
  }
}

// A block above ends the rise at once: the descent's frame 3 in that frame,
// then a pixel down.
TEST(BouncingForm, ABlockAboveEndsTheRiseAtOnce) {
  FormFrames run([](QVContext* c) {
    in_bouncing_state(0xCE, kFloorY)(c);
    for (int column = 0; column < 32; ++column) block(c, 5, column) = kSolid;
  });
  bool struck = false;
  for (int frame = 0; frame < 30 && !struck; ++frame) {
    const uint8_t index = run.at(w_player_action_timer);
    run.frame();
    struck = index < 0x16 && run.at(w_player_action_timer) == 0x18;
  }
  ASSERT_TRUE(struck) << "the rise ran to its top";
  EXPECT_EQ(run.at(w_player_frame), 3);
  expect_bytes(run.c(), {{w_player_anim_counter, 0}, {kAnimTick, 0}});
  const uint16_t y = y_of(run.c());
  run.frame();
  EXPECT_EQ(y_of(run.c()), y + 1);
}

// A bounce off an object jumps from where the player is, high with A held.
TEST(BouncingForm, ABounceOffAnObjectStartsAJump) {
  for (const uint8_t held : {uint8_t(0), kA}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, bounce_off_object, [&](QVContext* c) {
      map_rom_bank(c, 0x24);
      in_bouncing_state(0xCC, 0x0060)(c);
      memory(c, w_joy_held) = held;
      memory(c, w_player_action_timer) = 0x20;
      memory(c, w_player_state_counter) = 2;
    });
    expect_bytes(ctx.get(), {{w_player_state, uint8_t(held ? 0xCF : 0xCE)}, {w_player_action_timer, 0},
                             {w_player_action, 1}, {w_player_frame, 0},
                             {w_player_state_counter, 2}, {h_sfx_request, 0}, {0xFFAC, 0x31}});
    EXPECT_EQ(y_of(ctx.get()), 0x0060);
  }
}

// The form ends in the 600th handler call of states 0xCE and 0xCF, whatever
// the frames spent falling and landing and whichever jumps A chooses, into player control's fall through state 0x98.
TEST(BouncingForm, TheFormEndsInThe600thCallOfItsJumps) {
  FormFrames run(in_bouncing_state(0xCC, 0x0060));
  int calls = 0, frames = 0;
  for (; run.at(w_player_state) != 0x98 && frames < 2000; ++frames) {
    const uint8_t state = run.at(w_player_state);
    run.frame(frames % 300 < 150 ? 0 : kA);
    if (state == 0xCE || state == 0xCF) ++calls;
  }
  EXPECT_EQ(run.at(w_player_state), 0x98);
  EXPECT_EQ(calls, 600);
  EXPECT_EQ(word_at(run.c(), w_player_next_routine), 0x2925);
  EXPECT_EQ(run.at(w_player_flash_timer), 0x10);
  EXPECT_EQ(form_timer(run.c()), 0);
}

}  // namespace
