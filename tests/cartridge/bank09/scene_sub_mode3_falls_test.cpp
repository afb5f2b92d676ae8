// Sub-mode 3's second scene: the landings of the fallers and their loads, the
// slides of the fall machines, the rise of actor 6 back onto its floor, and the
// whole scene through its frame handler, all from fixture state on both
// engines.

#include <functional>
#include <map>
#include <vector>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr uint8_t kLandingSound = 0xC3;

// One call on both engines with no sound request pending.
void call(Machines& m, uint16_t address) {
  call_on_both(m, address, [](QVContext* c) { put(c, h_sfx_request, {0xFF, 0x00}); }, {});
}

// A faller with its motion counter at 32 falls 4 a call: a carrier that
// reaches the floor $58 lands on the 8-pixel grid there, a load that reaches
// $48 one pixel below the grid. A carrier's landing poses it, requests the
// landing sound and moves its machine (or the script) on; a load's landing
// starts its hop and stops the machine.
TEST(SceneFalls, FallersLandOnTheGridOfTheirFloors) {
  struct Case {
    uint16_t routine, state_byte;
    uint8_t state;
    uint16_t faller;
    uint8_t y;
    int landed_y;  // -1: still falling
    uint8_t pose;  // a carrier's state after landing; 0 for a load
    uint16_t hop;  // a load's hop byte; 0 for a carrier
  };
  const Case cases[] = {
      {drop_actor7, w_script5_state, 2, w_scene_actor7, 0x57, 0x58, 0x11, 0},
      {drop_actor7, w_script5_state, 2, w_scene_actor7, 0x54, 0x58, 0x11, 0},
      {drop_actor7, w_script5_state, 2, w_scene_actor7, 0x53, -1, 0x11, 0},
      {fall_actor1, w_script2_state, 2, w_scene_actor1, 0x57, 0x58, 0x05, 0},
      {fall_actor1, w_script2_state, 2, w_scene_actor1, 0x53, -1, 0x05, 0},
      {fall_actor2, w_script3_state, 3, w_scene_actor2, 0x57, 0x58, 0x05, 0},
      {fall_actor3, w_script4_state, 2, w_scene_actor3, 0x57, 0x58, 0x05, 0},
      {fall_actor1, w_script2_state, 3, w_scene_actor4, 0x49, 0x49, 0, w_actor_hop_4},
      {fall_actor1, w_script2_state, 3, w_scene_actor4, 0x44, 0x49, 0, w_actor_hop_4},
      {fall_actor1, w_script2_state, 3, w_scene_actor4, 0x43, -1, 0, w_actor_hop_4},
      {fall_actor2, w_script3_state, 4, w_scene_actor5, 0x49, 0x49, 0, w_actor_hop_5},
      {fall_actor3, w_script4_state, 3, w_scene_actor6, 0x49, 0x49, 0, w_actor_hop_6}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " state " << int(t.state) << " Y " << int(t.y));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, t.state_byte) = t.state;
      for (const uint16_t timer : {w_script2_timer, w_script3_timer, w_script4_timer, w_script5_timer}) memory(c, timer) = 3;
      // Every load high above the floor, the faller at its fixture Y.
      for (const uint16_t load : {w_scene_actor4, w_scene_actor5, w_scene_actor6}) put(c, load - 1, {0, 0x10, 0x40});
      put(c, t.faller - 1, {32, t.y, 0x40});
    });
    call(m, t.routine);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, t.faller + 1), 0x41) << "one right";
    if (t.landed_y < 0) {
      EXPECT_EQ(memory(c, t.faller), uint8_t(t.y + 4));
      EXPECT_EQ(memory(c, t.state_byte), t.state);
      EXPECT_EQ(requested_sound_effect(c), -1);
    } else if (t.hop == 0) {
      EXPECT_EQ(memory(c, t.faller), t.landed_y);
      EXPECT_EQ(memory(c, t.faller + 6), t.pose);
      EXPECT_EQ(requested_sound_effect(c), kLandingSound);
      EXPECT_EQ(memory(c, t.state_byte), t.state + 1);
      if (t.routine != fall_actor3) {
        EXPECT_EQ(memory(c, t.state_byte + 1), 0) << "the timer cleared";
      }
    } else {
      EXPECT_EQ(memory(c, t.faller), t.landed_y);
      EXPECT_EQ(memory(c, t.hop), 1);
      EXPECT_EQ(memory(c, t.state_byte), 0);
      EXPECT_EQ(requested_sound_effect(c), -1);
    }
    expect_rom_code_translated(c);
  }
}

// Actors 1 and 2 started together, as the script starts them: actor 1 slides
// 8 pixels level from the first call, actor 2 waits 8 calls and then does the
// same; each load stays put through its carrier's slide and lands after it.
TEST(SceneFalls, ActorTwoSlidesEightFramesAfterActorOneAndLoadsLag) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_script2_state) = 1;
    memory(c, w_script3_state) = 1;
    memory(c, w_script2_timer) = 0;
    memory(c, w_script3_timer) = 0;
    put(c, w_scene_actor1 - 1, {0, 0x10, 0x38});
    put(c, w_scene_actor2 - 1, {0, 0x10, 0x20});
    put(c, w_scene_actor4 - 1, {0, 0x01, 0x38});
    put(c, w_scene_actor5 - 1, {0, 0x01, 0x20});
    memory(c, w_actor_hop_4) = 0;
    memory(c, w_actor_hop_5) = 0;
  });
  QVContext* c = m.dispatched.get();
  std::map<uint16_t, int> first_moved;  // the call on which a byte first changed
  std::map<uint16_t, int> landed;       // the call after which a faller first stood still on its floor
  std::vector<int> sounds;
  const std::vector<uint16_t> watched = {w_scene_actor1, w_scene_actor1 + 1, w_scene_actor2, w_scene_actor2 + 1,
                                         w_scene_actor4, w_scene_actor5};
  std::map<uint16_t, uint8_t> before;
  for (const uint16_t at : watched) before[at] = memory(c, at);
  int calls = 0;
  while ((memory(c, w_script2_state) != 0 || memory(c, w_script3_state) != 0) && calls < 200) {
    ++calls;
    call(m, fall_actor1);
    if (requested_sound_effect(c) == kLandingSound) sounds.push_back(calls);
    call(m, fall_actor2);
    if (requested_sound_effect(c) == kLandingSound) sounds.push_back(calls);
    for (const uint16_t at : watched) {
      if (memory(c, at) != before[at] && !first_moved.count(at)) first_moved[at] = calls;
    }
  }
  EXPECT_EQ(first_moved[w_scene_actor1 + 1], 1);
  EXPECT_EQ(first_moved[w_scene_actor2 + 1], 9) << "actor 2 slides 8 frames after actor 1";
  EXPECT_EQ(first_moved[w_scene_actor1], 9) << "level for the 8 slide frames";
  EXPECT_EQ(first_moved[w_scene_actor2], 17);
  EXPECT_EQ(first_moved[w_scene_actor4], 17) << "the load's own counter starts with its carrier's fall";
  EXPECT_EQ(first_moved[w_scene_actor5], 25);
  EXPECT_EQ(memory(c, w_scene_actor1), 0x58);
  EXPECT_EQ(memory(c, w_scene_actor2), 0x58);
  EXPECT_EQ(memory(c, w_scene_actor4), 0x49);
  EXPECT_EQ(memory(c, w_scene_actor5), 0x49);
  EXPECT_EQ(memory(c, w_actor_hop_4), 1);
  EXPECT_EQ(memory(c, w_actor_hop_5), 1);
  ASSERT_EQ(sounds.size(), 2u) << "one landing sound per carrier";
  EXPECT_EQ(sounds[1] - sounds[0], 8);
  expect_rom_code_translated(c);
}

// Actor 6 rises a pixel a call once actor 3's X (after its step) is at least
// actor 6's X minus $18, modulo 256; the step ends when it is back at $48.
TEST(SceneFalls, ActorSixRisesOnceActorThreeComesNear) {
  struct Case {
    uint8_t actor3_x, actor6_x, actor6_y;
    bool rises, advances;
  };
  const Case cases[] = {{0x1F, 0x38, 0x58, true, false},  {0x1E, 0x38, 0x58, false, false},
                        {0x90, 0x38, 0x58, true, false},  {0x50, 0x10, 0x58, false, false},
                        {0x1F, 0x38, 0x49, true, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.actor3_x) << " " << int(t.actor6_x));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_script5_state) = 24;
      put(c, w_scene_actor3, {0x58, t.actor3_x});
      put(c, w_scene_actor6, {t.actor6_y, t.actor6_x});
    });
    call(m, run_fall_scene_script);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_scene_actor3 + 1), uint8_t(t.actor3_x + 1));
    EXPECT_EQ(memory(c, w_scene_actor6), uint8_t(t.actor6_y - (t.rises ? 1 : 0)));
    EXPECT_EQ(memory(c, w_script5_state), t.advances ? 25 : 24);
  }
}

// The scene as its set-up leaves it, one frame handler call a frame until the
// script clears `w_scene_busy`: every step runs, the timed ones for their
// lengths, and everyone ends where the script leads them.
TEST(SceneFalls, SceneRunsItsScriptToTheEnd) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_scene_busy) = 1;
    memory(c, w_attract_mode) = 0;
    memory(c, w_game_substate) = 13;
    put(c, w_script5_state, {0, 0});
    for (const uint16_t byte : {w_script2_state, w_script2_timer, w_script3_state, w_script3_timer, w_script4_state,
                                w_script4_timer, w_actor_hop_3, w_actor_hop_4, w_actor_hop_5, w_actor_hop_6,
                                w_actor_follow_1, w_actor_follow_2, w_actor_follow_3}) {
      memory(c, byte) = 0;
    }
    const auto set_up = [c](uint16_t record, uint8_t y, uint8_t x, uint8_t state) {
      put(c, record, {y, x, 0, 0, 0, 0, state});
    };
    set_up(w_scene_actor7, 0x10, 0x58, 0x0F);
    set_up(w_scene_actor1, 0x10, 0x38, 0x09);
    set_up(w_scene_actor2, 0x10, 0x20, 0x09);
    set_up(w_scene_actor3, 0x10, 0x38, 0x09);
    for (const uint16_t load : {w_scene_actor4, w_scene_actor5, w_scene_actor6}) set_up(load, 0, 0, 1);
  });
  QVContext* c = m.dispatched.get();
  std::map<int, int> began;  // script step -> the frame it first ran in
  int frame = 0;
  while (memory(c, w_scene_busy) != 0 && frame < 3000) {
    ++frame;
    const uint8_t step = memory(c, w_script5_state);
    if (!began.count(step)) began[step] = frame;
    call(m, run_fall_scene);
    if (step == 2 && memory(c, w_script5_state) == 3) {
      EXPECT_EQ(memory(c, w_scene_actor7), 0x58) << "actor 7 landed";
    }
  }
  ASSERT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(began.size(), 29u);
  const auto lasts = [&](int step) { return began[step + 1] - began[step]; };
  EXPECT_EQ(lasts(0), 0x40);
  EXPECT_EQ(lasts(1), 1);
  EXPECT_EQ(lasts(5), 0x20) << "the pose at timer $20";
  EXPECT_EQ(lasts(11), 0x80);
  EXPECT_EQ(lasts(16), 0x18);
  EXPECT_EQ(lasts(27), 0x40);
  EXPECT_EQ(memory(c, w_script5_state), 0);
  EXPECT_EQ(memory(c, w_game_substate), 14) << "the frame end moves the step list on";
  for (const uint16_t record : {w_scene_actor1, w_scene_actor2, w_scene_actor3, w_scene_actor4, w_scene_actor5,
                                w_scene_actor6, w_scene_actor7}) {
    EXPECT_EQ(memory(c, record + 6), 0) << std::hex << record << " left the picture";
  }
  EXPECT_EQ(memory(c, w_actor_follow_3), 1) << "actor 6 rides on actor 3 again";
  EXPECT_EQ(memory(c, w_scene_actor3 + 1), 0xB0);
  expect_rom_code_translated(c);
}

}  // namespace
