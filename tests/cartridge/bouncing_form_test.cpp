// The bouncing form's states 0xCC-0xCF of bank 24, a frame at a time through
// the state dispatcher, above and on the floor of player_level.h.

#include "support/form_frames.h"

namespace {

using namespace player;

constexpr uint16_t kEnterFall = 0x5AB0, kBounceOff = 0x5BE2;

std::function<void(QVContext*)> in_bouncing_state(uint8_t state, uint16_t y, uint8_t timer_low = 0x58) {
  return [=](QVContext* c) {
    put_position(c, y, kStartX);
    memory(c, kState) = state;
    put(c, kTableHigh, {0x66, 0x53});
    put(c, kAnimStep, {0, 0});
    memory(c, kStepCounter) = 0;
    memory(c, kAltActive) = 1;
    put(c, kFormTimer, {0x02, timer_low});
  };
}

uint16_t form_timer(QVContext* c) { return word_at(c, kFormTimer); }

TEST(BouncingForm, TheEntryOfStateCCStartsTheFallAtTheArcsTop) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(name_of_model(model));
    const std::vector<ByteAt> written = {
        {kState, 0xCC},     {kActionTimer, 0x18}, {kAction, 1},      {kBoxTop, 0xE5},
        {uint16_t(kBoxTop + 1), 0xFF},            {uint16_t(kBoxTop + 2), 0xF7}, {uint16_t(kBoxTop + 3), 0x09},
        {kTableHigh, 0x66}, {kTableLow, 0x53},    {kAnimStep, 0},    {kAnimTick, 0},
        {kAttr, uint8_t(colour_model(model) ? 4 : 0)},               {kFrame, 0}};
    QVContextPtr ctx = run_on_both_engines(model, kEnterFall, [&](QVContext* c) {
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
      memory(c, kActionTimer) = 0x18;
      memory(c, kFacing) = 1;
    });
    int frames = 0;
    while (run.at(kState) == 0xCC && frames < 40) {
      const uint16_t x = x_of(run.c());
      run.frame();
      EXPECT_EQ(x_of(run.c()) - x, frames % 2) << "frame " << frames;
      ++frames;
    }
    ASSERT_EQ(run.at(kState), 0xCD);
    EXPECT_EQ(y_of(run.c()), kFloorY);
    expect_bytes(run.c(), {{kFrame, 3}, {kStepCounter, 0}, {kAction, 0}, {kActionTimer, 0}});
    EXPECT_EQ(run.frames_in(0xCD, 30, a_held ? kA : 0), a_held ? 1 : 19);
    EXPECT_EQ(run.at(kState), a_held ? 0xCF : 0xCE);
    EXPECT_EQ(run.sound(), 0x31);
    expect_bytes(run.c(), {{kFrame, 0}, {kAction, 1}, {kActionTimer, 0}});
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
    while (run.at(kState) == t.state && calls < 100) {
      run.frame();
      ++calls;
      top = std::min(top, y_of(run.c()));
    }
    EXPECT_EQ(kFloorY - top, t.height);
    EXPECT_EQ(run.at(kState), 0xCD);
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
    const uint8_t index = run.at(kActionTimer);
    run.frame();
    struck = index < 0x16 && run.at(kActionTimer) == 0x18;
  }
  ASSERT_TRUE(struck) << "the rise ran to its top";
  EXPECT_EQ(run.at(kFrame), 3);
  expect_bytes(run.c(), {{kAnimStep, 0}, {kAnimTick, 0}});
  const uint16_t y = y_of(run.c());
  run.frame();
  EXPECT_EQ(y_of(run.c()), y + 1);
}

// A bounce off an object jumps from where the player is, high with A held.
TEST(BouncingForm, ABounceOffAnObjectStartsAJump) {
  for (const uint8_t held : {uint8_t(0), kA}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kBounceOff, [&](QVContext* c) {
      map_rom_bank(c, 0x24);
      in_bouncing_state(0xCC, 0x0060)(c);
      memory(c, kJoyHeld) = held;
      memory(c, kActionTimer) = 0x20;
      memory(c, kStepCounter) = 2;
    });
    expect_bytes(ctx.get(), {{kState, uint8_t(held ? 0xCF : 0xCE)}, {kActionTimer, 0}, {kAction, 1}, {kFrame, 0},
                             {kStepCounter, 2}, {0xFFAB, 0}, {0xFFAC, 0x31}});
    EXPECT_EQ(y_of(ctx.get()), 0x0060);
  }
}

// The form ends in the 600th handler call of states 0xCE and 0xCF, whatever
// the frames spent falling and landing and whichever jumps A chooses, into player control's fall through state 0x98.
TEST(BouncingForm, TheFormEndsInThe600thCallOfItsJumps) {
  FormFrames run(in_bouncing_state(0xCC, 0x0060));
  int calls = 0, frames = 0;
  for (; run.at(kState) != 0x98 && frames < 2000; ++frames) {
    const uint8_t state = run.at(kState);
    run.frame(frames % 300 < 150 ? 0 : kA);
    if (state == 0xCE || state == 0xCF) ++calls;
  }
  EXPECT_EQ(run.at(kState), 0x98);
  EXPECT_EQ(calls, 600);
  EXPECT_EQ(word_at(run.c(), kNextRoutine), 0x2925);
  EXPECT_EQ(run.at(kFlash), 0x10);
  EXPECT_EQ(form_timer(run.c()), 0);
}

}  // namespace
