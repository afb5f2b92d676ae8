// Sub-mode 2 of the scene screens from fixture states on both engines: the
// carried loads and the held object, scene 1 played through its handler,
// scene 2's walks and pan, and scene 3 played through its handler with both
// sub-scripts.

#include <functional>

#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;

// `routine` once a frame on both machines, h_frame_tick counting the frames
// from 1, until `done` holds after a call (at most `most` calls); the calls.
int calls_until(Machines& m, uint16_t routine, int most, const std::function<bool(QVContext*)>& done) {
  for (int call = 1; call <= most; ++call) {
    on_both(m, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(call); });
    call_again_on_both(m, routine);
    if (done(m.dispatched.get())) return call;
  }
  return -1;
}

uint8_t figure_x(QVContext* c) { return memory(c, w_player_screen_x); }
uint8_t figure_state(QVContext* c) { return memory(c, w_scene_player_anim); }
uint8_t state_of(QVContext* c, uint16_t record) { return memory(c, record + 6); }

// A load rides 15 above its carrier on the carrier's frames 0, 3, 6 and 7,
// 16 on the others, wrapping below 0; its X is the carrier's and nothing else
// of either record changes.
TEST(SceneSubMode2, LoadsRideAboveTheirCarriersByFrame) {
  struct Carrier {
    uint16_t routine, carrier, load;
  };
  struct Case {
    uint8_t frame, y, load_y;
  };
  const Carrier carriers[] = {{carry_actor4_on_actor1, w_scene_actor1, w_scene_actor4},
                              {carry_actor5_on_actor2, w_scene_actor2, w_scene_actor5},
                              {carry_actor6_on_actor3, w_scene_actor3, w_scene_actor6}};
  const Case cases[] = {{0, 0x58, 0x49}, {3, 0x58, 0x49}, {6, 0x58, 0x49}, {7, 0x58, 0x49}, {1, 0x58, 0x48},
                        {2, 0x58, 0x48}, {4, 0x58, 0x48}, {5, 0x58, 0x48}, {8, 0x58, 0x48}, {1, 0x05, 0xF5},
                        {3, 0x05, 0xF6}};
  for (const Carrier& k : carriers) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << k.routine << " frame " << int(t.frame) << " Y " << int(t.y));
      Machines m(QV_TEST_MONOCHROME);
      prepare_scene_machines(m, [&](QVContext* c) {
        put(c, k.carrier, {t.y, 0x64, t.frame, 0x20, 1, 8, 2});
        put(c, k.load, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77});
      });
      call_again_on_both(m, k.routine);
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory_bytes(c, k.load, k.load + 7),
                (std::vector<uint8_t>{t.load_y, 0x64, 0x33, 0x44, 0x55, 0x66, 0x77}));
      EXPECT_EQ(memory_bytes(c, k.carrier, k.carrier + 7), (std::vector<uint8_t>{t.y, 0x64, t.frame, 0x20, 1, 8, 2}));
      expect_rom_code_translated(c);
    }
  }
}

// While w_scene_track_flag is set the held object stands $20 above the
// highest of actors 1-3 (unsigned, wrapping); its X stays.
TEST(SceneSubMode2, HeldObjectStandsAboveTheHighestActor) {
  struct Case {
    uint8_t flag, y1, y2, y3, held_y;
  };
  const Case cases[] = {{1, 0x58, 0x40, 0x50, 0x20}, {1, 0x40, 0x58, 0x50, 0x20}, {1, 0x50, 0x58, 0x40, 0x20},
                        {1, 0x30, 0x30, 0x30, 0x10}, {1, 0x90, 0x10, 0x70, 0xF0}, {0, 0x58, 0x40, 0x50, 0x38}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.y1) << " " << int(t.y2) << " " << int(t.y3));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_scene_track_flag) = t.flag;
      memory(c, w_scene_actor1) = t.y1;
      memory(c, w_scene_actor2) = t.y2;
      memory(c, w_scene_actor3) = t.y3;
      put(c, w_scene_actor7, {0x38, 0x58, 0, 0, 0, 0, 1});
    });
    call_again_on_both(m, hold_and_draw_column_top);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_scene_actor7), t.held_y);
    EXPECT_EQ(memory(c, w_scene_actor7 + 1), 0x58);
    expect_rom_code_translated(c);
  }
}

// Scene 1 as its set-up leaves it (figure hidden at Y $40, X $B0; the stack
// hidden), played by its frame handler: the first wait advances on the 64th
// frame, the walk ends at X $48, the blink shows and hides the stack every 10
// frames and advances with the fifth hide, 100 frames in; the hop, the
// one-shot animation and the walk out follow, and the frame of the last step
// ends the part.
TEST(SceneSubMode2, Scene1PlaysThroughItsScript) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_game_substate) = 7;
    memory(c, w_scene_busy) = 1;
    memory(c, w_player_screen_y) = 0x40;
    memory(c, w_player_screen_x) = 0xB0;
    put(c, w_scene_actor4, {0x50, 0x38, 0, 0, 0, 0, 0});
  });
  const auto script_at = [](int state) { return [state](QVContext* c) { return memory(c, w_script_state) == state; }; };
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene1, 64, script_at(1)), 64);
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene1, 1, script_at(2)), 1);
  EXPECT_EQ(figure_state(m.dispatched.get()), 0x0A) << "walking";
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene1, 60, script_at(3)), 0x34) << "from $B0 to $48 by 2";
  EXPECT_EQ(figure_state(m.dispatched.get()), 2);
  EXPECT_EQ(memory(m.dispatched.get(), w_scene_actor4 - 1), 5) << "five blinks";
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene1, 32, script_at(4)), 32);
  std::vector<int> shown_after;
  const int blink = calls_until(m, run_sub_mode2_scene1, 120, [&](QVContext* c) {
    shown_after.push_back(state_of(c, w_scene_actor4));
    return memory(c, w_script_state) == 5;
  });
  EXPECT_EQ(blink, 100);
  for (int frame = 1; frame <= blink; ++frame) {
    EXPECT_EQ(shown_after[size_t(frame - 1)], frame / 10 % 2) << "frame " << frame;
  }
  const int rest = calls_until(m, run_sub_mode2_scene1, 1500, [](QVContext* c) { return memory(c, w_game_substate) == 8; });
  ASSERT_GT(rest, 0) << "the scene ends";
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_script_state), 0);
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(memory(c, w_screen_step), 1) << "the next part";
  EXPECT_EQ(memory(c, w_sound_stopped), 1);
  EXPECT_EQ(figure_x(c), 0xB0);
  EXPECT_EQ(figure_state(c), 0) << "walked out";
  EXPECT_EQ(memory(c, w_player_hop), 0);
}

// Scene 2's walking steps from their first frame, h_frame_tick counting from
// 1: the pan lasts 192 frames with the pair kept in its place on the screen;
// actor 3 leaves through the left edge (X $F0 after the wrap) and the figure
// crosses from X $C8 in 108 frames.
TEST(SceneSubMode2, Scene2WalksAndPansToTheirEnds) {
  struct Case {
    uint8_t step;
    std::function<void(QVContext*)> fixture;
    int frames;
    std::function<void(QVContext*)> expect;
  };
  const Case cases[] = {
      {4,
       [](QVContext* c) {
         memory(c, h_scroll_x) = 0x60;
         memory(c, w_scene_actor1 + 1) = 0x98;
         memory(c, w_scene_actor2 + 1) = 0xB0;
       },
       192,
       [](QVContext* c) {
         EXPECT_EQ(memory(c, h_scroll_x), 0);
         EXPECT_EQ(memory(c, w_scene_actor1 + 1), 0x98 - 0x60);
         EXPECT_EQ(memory(c, w_scene_actor2 + 1), 0xB0 - 0x60);
         EXPECT_EQ(state_of(c, w_scene_actor3), 0x0E);
         EXPECT_EQ(state_of(c, w_scene_actor6), 1);
       }},
      {28, [](QVContext* c) { memory(c, w_scene_actor3 + 1) = 0x60; }, 0x70,
       [](QVContext* c) {
         EXPECT_EQ(state_of(c, w_scene_actor3), 0);
         EXPECT_EQ(figure_state(c), 0x1A);
       }},
      {29, [](QVContext* c) { memory(c, w_player_screen_x) = 0xC8; }, 108,
       [](QVContext* c) { EXPECT_EQ(figure_state(c), 0); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.step));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_script2_state) = t.step;
      t.fixture(c);
    });
    EXPECT_EQ(calls_until(m, run_sub_mode2_scene2_script, 300,
                          [&](QVContext* c) { return memory(c, w_script2_state) == t.step + 1; }),
              t.frames);
    t.expect(m.dispatched.get());
    EXPECT_EQ(memory(m.dispatched.get(), w_script2_timer), 0);
    expect_rom_code_translated(m.dispatched.get());
  }
}

// Step 9 of scene 3 moves the flying object and advances once its X is $B0
// or more, starting the figure's hop.
TEST(SceneSubMode2, Scene3FlightEndsAtOrPastB0) {
  for (const uint8_t x : {0xAE, 0xAF, 0xB0, 0xC7}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(x));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_scene_busy) = 1;
      memory(c, w_script2_state) = 9;
      put(c, w_scene_actor7 - 1, {0, 0x30, x});
    });
    call_again_on_both(m, run_sub_mode2_scene3_scripts);
    QVContext* c = m.dispatched.get();
    const bool advances = x + 1 >= 0xB0;
    EXPECT_EQ(memory(c, w_scene_actor7 + 1), x + 1);
    EXPECT_EQ(memory(c, w_script2_state), advances ? 10 : 9);
    EXPECT_EQ(memory(c, w_player_hop), advances ? 5 : 0);
    expect_rom_code_translated(c);
  }
}

// Scene 3 as its set-up leaves it, played by its frame handler: actor 3's
// walk starts on the frame after actor 1 reached X $60; the object stays held
// until both walks have ended, then rises and flies while the figure walks
// in, and stays where its flight ended; the frame of the last step ends the
// scene without a next part.
TEST(SceneSubMode2, Scene3PlaysThroughItsScripts) {
  Machines m(QV_TEST_MONOCHROME);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_game_substate) = 19;
    memory(c, w_screen_step) = 2;
    memory(c, w_scene_busy) = 1;
    memory(c, w_player_screen_y) = 0x48;
    memory(c, w_player_screen_x) = 0xC8;
    put(c, w_scene_actor1, {0x58, 0xD0});
    put(c, w_scene_actor2, {0x58, 0xE8});
    put(c, w_scene_actor3, {0x58, 0xD0});
    put(c, w_scene_actor7, {0x38, 0x58, 0, 0, 0, 0, 1});
    put(c, w_actor_follow_1, {1, 1, 1, 1});  // and w_scene_track_flag
    memory(c, w_sound_stopped) = 0;
  });
  const auto step = [](int n) { return [n](QVContext* c) { return memory(c, w_script2_state) == n; }; };
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene3, 64, step(1)), 64);
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene3, 1, step(2)), 1);
  EXPECT_EQ(memory(m.dispatched.get(), w_scene_busy), 7) << "both walks running";
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene3, 200, step(3)), 0x70) << "actor 1 from $D0 to $60";
  EXPECT_EQ(memory(m.dispatched.get(), w_script4_state), 0) << "actor 3 still waits";
  EXPECT_EQ(calls_until(m, run_sub_mode2_scene3, 1, [](QVContext* c) { return memory(c, w_script4_state) == 1; }), 1);
  EXPECT_EQ(memory(m.dispatched.get(), w_scene_actor3 + 1), 0xD0) << "actor 3 has not moved yet";
  int held_until = 0;
  EXPECT_GT(calls_until(m, run_sub_mode2_scene3, 600,
                        [&](QVContext* c) {
                          if (memory(c, w_scene_track_flag) != 0) held_until = memory(c, w_scene_busy);
                          return memory(c, w_script2_state) == 6;
                        }),
            0);
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(held_until, 5) << "held while actor 3 still walked";
  EXPECT_EQ(memory(c, w_scene_busy), 1) << "both walks ended";
  EXPECT_EQ(state_of(c, w_scene_actor7), 4);
  ASSERT_GT(calls_until(m, run_sub_mode2_scene3, 400, step(10)), 0);
  const uint8_t flown_to = memory(c, w_scene_actor7 + 1);
  EXPECT_GE(flown_to, 0xB0);
  ASSERT_GT(calls_until(m, run_sub_mode2_scene3, 1500, [](QVContext* d) { return memory(d, w_game_substate) == 20; }), 0);
  EXPECT_EQ(memory(c, w_scene_actor7 + 1), flown_to) << "it stays where its flight ended";
  EXPECT_EQ(memory(c, w_script2_state), 0);
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(memory(c, w_screen_step), 2) << "no next part";
  EXPECT_EQ(memory(c, w_sound_stopped), 0) << "the music plays on";
  EXPECT_EQ(figure_x(c), 0xB0);
  EXPECT_EQ(figure_state(c), 0) << "walked out";
  expect_rom_code_translated(c);
}

}  // namespace
