// The scene screens' entry, sub-mode 0, the shared opening steps and pauses,
// the frame tails, the scripts' advances and waits, and the motion and sound
// routines of bank 09, run from fixture states through their entries on both
// engines.

#include <functional>

#include "support/calls.h"

namespace {

constexpr uint8_t kSceneBank = 0x09;
constexpr uint8_t kRequestByte = 0x2A;

void in_scene_bank(QVContext* c) {
  map_rom_bank(c, kSceneBank);
  qv_write8(c, 0xFF70, 1);
}

std::function<void(QVContext*)> scene_fixture(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    in_scene_bank(c);
    fixture(c);
  };
}

QVContextPtr run_scene_routine(int model, uint16_t address, const std::function<void(QVContext*)>& fixture) {
  QVContextPtr ctx = run_on_both_engines(model, address, scene_fixture(fixture));
  expect_rom_code_translated(ctx.get());
  return ctx;
}

// The routine once a frame, `calls` times, on both engines, with `each_call`
// before every call; `after` sees each engine's machine after every call.
QVContextPtr run_scene_calls(int model, uint16_t address, int calls, const std::function<void(QVContext*)>& fixture,
                             const std::function<void(QVContext*)>& each_call,
                             const std::function<void(QVContext*, int)>& after) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    scene_fixture(fixture)(runs[e].get());
    for (int call = 1; call <= calls; ++call) {
      if (each_call) each_call(runs[e].get());
      call_routine(runs[e].get(), address, engines[e]);
      if (after) after(runs[e].get(), call);
    }
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  expect_rom_code_translated(runs[1].get());
  return std::move(runs[1]);
}

// The call on which the step counter first moves on, from a cleared timer.
int call_that_advances(int model, uint16_t address, int most, const std::function<void(QVContext*)>& fixture) {
  int advanced_on = 0;
  run_scene_calls(
      model, address, most,
      [&](QVContext* c) {
        memory(c, w_game_substate) = 4;
        memory(c, w_scene_timer) = 0;
        fixture(c);
      },
      {},
      [&](QVContext* c, int call) {
        if (advanced_on == 0 && memory(c, w_game_substate) == 5) advanced_on = call;
      });
  return advanced_on;
}

// Every request is copied to w_screen_state and leads to its sub-mode's entry;
// sub-modes 1-11 take their first step in states 2 and 7, while request 0
// (without a Super Quorvel) ends the state at once.
TEST(SceneEntry, RequestPicksItsSubMode) {
  const uint16_t entries[12] = {0x402F, 0x509C, 0x5A61, 0x5F6F, 0x63D0, 0x6644,
                                0x68E0, 0x6CFD, 0x706B, 0x78C8, 0x74E2, 0x7BB8};
  for (uint8_t request = 0; request < 12; ++request) {
    for (const uint8_t state : {2, 7}) {
      SCOPED_TRACE(testing::Message() << "request " << int(request) << " state " << int(state));
      Machines m(QV_TEST_COLOUR);
      const StoppedCall call = call_on_both(
          m, run_scene_screen,
          scene_fixture([&](QVContext* c) {
            memory(c, w_scene_request) = request;
            memory(c, w_screen_state) = 0x5A;
            memory(c, w_game_state) = state;
            memory(c, w_game_substate) = 0;
          }),
          {entries[request]});
      QVContext* c = m.dispatched.get();
      EXPECT_TRUE(call.at(entries[request]).reached);
      EXPECT_EQ(memory(c, w_screen_state), request);
      const bool ends = request == 0;
      EXPECT_EQ(memory(c, w_game_state), ends ? state + 1 : state);
      EXPECT_EQ(memory(c, w_game_substate), ends ? 0 : 1);
      if (ends) {
        EXPECT_EQ(memory(c, w_sound_stopped), 1) << "all sound stopped";
      }
    }
  }
}

// Sub-mode 0 ends the game state on its first frame unless a Super Quorvel
// outside the title's scenes shows another border than the level's; then it
// starts a fade-out instead.
TEST(SceneEntry, SubModeZeroChangesBorderOnlyWhenNeeded) {
  struct Case {
    uint8_t xqv, attract, loaded;
    bool fades;
  };
  const uint8_t level = 7;
  const uint8_t set = rom_data[kSceneBank * 0x4000 + 0x40E3 + level - 0x4000];
  for (const Case& t : {Case{0, 0, uint8_t(set + 1), false}, Case{1, 1, uint8_t(set + 1), false},
                        Case{1, 0, set, false}, Case{1, 0, uint8_t(set + 1), true}}) {
    SCOPED_TRACE(testing::Message() << "xqv " << int(t.xqv) << " attract " << int(t.attract));
    QVContextPtr ctx = run_scene_routine(QV_TEST_COLOUR, run_scene_screen, [&](QVContext* c) {
      memory(c, w_scene_request) = 0;
      memory(c, w_game_state) = 2;
      memory(c, w_game_substate) = 0;
      memory(c, h_xqv_flag) = t.xqv;
      memory(c, w_attract_mode) = t.attract;
      memory(c, w_level) = level;
      memory(c, w_xqv_border_loaded) = t.loaded;
      memory(c, w_fade_active) = 0;
    });
    EXPECT_EQ(memory(ctx.get(), w_game_state), t.fades ? 2 : 3);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), t.fades ? 1 : 0);
    if (t.fades) {
      EXPECT_EQ(memory(ctx.get(), w_fade_active), 1);
    }
  }
}

// Opening step 2: the border is uploaded only for a Super Quorvel outside the
// title's scenes whose border differs; the step always holds the sound
// service's requests and moves on with a cleared timer.
TEST(SceneEntry, BorderCheckUploadsOnlyAChangedBorder) {
  struct Case {
    uint8_t xqv, attract;
    bool differs, uploads;
  };
  for (const Case& t : {Case{0, 0, true, false}, Case{1, 1, true, false}, Case{1, 0, false, false},
                        Case{1, 0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "xqv " << int(t.xqv) << " attract " << int(t.attract) << " differs "
                                    << t.differs);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(
        m, check_scene_border,
        scene_fixture([&](QVContext* c) {
          memory(c, h_xqv_flag) = t.xqv;
          memory(c, w_attract_mode) = t.attract;
          memory(c, w_level) = 50;
          const uint8_t set = rom_data[kSceneBank * 0x4000 + 0x4115 - 0x4000];
          memory(c, w_xqv_border_loaded) = t.differs ? uint8_t(set ^ 1) : set;
          memory(c, w_game_substate) = 2;
          memory(c, w_scene_timer) = 9;
          memory(c, w_fade_active) = 0;
        }),
        {run_scene_border, 0x40C1});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.stops[0].reached, t.uploads);
    expect_bytes(c, {{w_fade_active, 1}, {w_game_substate, 3}, {w_scene_timer, 0}});
    if (t.xqv && !t.attract) {
      const uint8_t set = call.at(0x40C1).a;
      EXPECT_EQ(set, rom_data[kSceneBank * 0x4000 + 0x4115 - 0x4000]) << "level 50's set";
      // The upload takes the request as the loaded set.
      expect_bytes(c, {{w_xqv_border_request, uint8_t(t.uploads ? 0 : set)}, {w_xqv_border_loaded, set}});
    }
  }
}

// The frame tails: the undrawn sprites blanked, the sound locks released, in
// the title's scenes the effect request replaced by the stop request; the
// first two move on only once w_scene_busy is 0.
TEST(SceneEntry, FrameTailsEndTheFrameAndMoveOnWhenNotBusy) {
  struct Case {
    uint16_t tail;
    uint8_t busy, attract;
    uint8_t part, substate;  // w_screen_step and w_game_substate after it
    bool stops_sound;
  };
  for (const Case& t : {Case{end_scene_part_frame, 1, 0, 1, 9, false}, Case{end_scene_part_frame, 0, 0, 2, 10, true},
                        Case{end_scene_part_frame, 0, 1, 2, 10, true}, Case{end_scene_step_frame, 4, 1, 1, 9, false},
                        Case{end_scene_step_frame, 0, 0, 1, 10, false}, Case{end_scene_frame, 0, 1, 1, 9, false},
                        Case{end_scene_frame, 0, 0, 1, 9, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.tail << " busy " << int(t.busy) << " attract "
                                    << int(t.attract));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.tail,
                                          scene_fixture([&](QVContext* c) {
                                            memory(c, w_scene_busy) = t.busy;
                                            memory(c, w_attract_mode) = t.attract;
                                            put(c, h_sfx_request, {0x00, kRequestByte});
                                            put(c, w_actor_sfx_lock, {1, 1});
                                            memory(c, w_screen_step) = 1;
                                            memory(c, w_anim_tiles_delay) = 6;
                                            memory(c, w_game_substate) = 9;
                                            memory(c, w_scene_timer) = 0x33;
                                            memory(c, w_sound_stopped) = 0;
                                          }),
                                          {end_sprite_frame});
    QVContext* c = m.dispatched.get();
    EXPECT_TRUE(call.at(end_sprite_frame).reached);
    const bool moved = t.substate == 10;
    expect_bytes(c, {{w_actor_sfx_lock, 0},
                     {w_actor_sfx_lock2, 0},
                     {w_screen_step, t.part},
                     {w_game_substate, t.substate},
                     {w_scene_timer, uint8_t(moved ? 0 : 0x33)},
                     {w_anim_tiles_delay, uint8_t(t.stops_sound ? 0 : 6)},
                     {w_sound_stopped, uint8_t(t.stops_sound ? 1 : 0)}});
    if (!t.stops_sound) {
      const std::vector<ByteAt> request = {{h_sfx_request, uint8_t(t.attract ? 0xFF : 0x00)},
                                           {h_sfx_request + 1, uint8_t(t.attract ? 0 : kRequestByte)}};
      expect_bytes(c, request);
    }
  }
}

// On the colour model the pauses and the last wait move on after 20, 10 and
// 64 calls; with a Super Quorvel the pauses take one.
TEST(SceneEntry, PausesLastTheirFramesOnTheColourModel) {
  struct Case {
    uint16_t step;
    uint8_t xqv;
    int advances_on;
  };
  for (const Case& t : {Case{pause_after_scene_set_up, 0, 20}, Case{pause_before_scene_part, 0, 10},
                        Case{wait_scene_64_frames, 0, 64}, Case{pause_after_scene_set_up, 1, 1},
                        Case{pause_before_scene_part, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.step << " xqv " << int(t.xqv));
    EXPECT_EQ(call_that_advances(QV_TEST_COLOUR, t.step, 70, [&](QVContext* c) { memory(c, h_xqv_flag) = t.xqv; }),
              t.advances_on);
  }
}

// The fades of the opening's first step and the pauses: towards white on the
// monochrome model without a Super Quorvel, else towards black, and the sound
// service held also on the call that completes the fade.
TEST(SceneEntry, FadeStepsFadeTheirWayAndHoldTheSound) {
  struct Case {
    int model;
    uint16_t step;
    uint8_t xqv;
    uint16_t fade;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, fade_out_before_scene, 0, fade_out},
                        Case{QV_TEST_MONOCHROME, fade_out_before_scene, 1, fade_out_to_dark},
                        Case{QV_TEST_COLOUR, fade_out_before_scene, 0, fade_out_to_dark},
                        Case{QV_TEST_MONOCHROME, pause_before_scene_part, 0, fade_out},
                        Case{QV_TEST_MONOCHROME, pause_after_scene_set_up, 0, fade_out_to_dark}}) {
    SCOPED_TRACE(testing::Message() << (t.model == QV_TEST_COLOUR ? "colour" : "monochrome") << " " << std::hex << t.step << " xqv " << int(t.xqv));
    Machines m(t.model);
    const bool to_white = t.fade == fade_out;
    const StoppedCall call = call_on_both(m, t.step,
                                          scene_fixture([&](QVContext* c) {
                                            memory(c, h_xqv_flag) = t.xqv;
                                            memory(c, w_frame_counter) = 0;
                                            for (const uint16_t reg : {0xFF47, 0xFF48, 0xFF49}) {
                                              qv_write8(c, reg, to_white ? 0x00 : 0xFF);  // the fade's end
                                            }
                                            memory(c, w_game_substate) = 4;
                                            memory(c, w_fade_active) = 1;
                                          }),
                                          {fade_out, fade_out_to_dark});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.stops[0].reached, to_white);
    EXPECT_EQ(call.stops[1].reached, !to_white);
    EXPECT_EQ(memory(c, w_fade_active), 1);
    if (t.model == QV_TEST_MONOCHROME && t.xqv == 0) {
      EXPECT_EQ(memory(c, w_game_substate), 5) << "fade complete";
    }
  }
}

// Each advance moves its counter on and clears the timer after it or
// w_scene_timer; the part's advance also stops the tiles and all sound.
TEST(SceneEntry, AdvancesMoveTheirCounterOn) {
  struct Case {
    uint16_t entry, counter, timer;
  };
  for (const Case& t : {Case{next_script_state, w_script_state, w_script_timer},
                        Case{next_script2_state, w_script2_state, w_script2_timer},
                        Case{next_script3_state, w_script3_state, w_script3_timer},
                        Case{next_script4_state, w_script4_state, w_script4_timer},
                        Case{next_script5_state, w_script5_state, w_script5_timer},
                        Case{scene_next_substate, w_game_substate, w_scene_timer},
                        Case{scene_next_substep, w_scene_substep, w_scene_timer},
                        Case{scene_next_raster_fx_state, w_raster_fx_state, w_scene_timer},
                        Case{next_scene_part, w_screen_step, w_scene_timer}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    QVContextPtr ctx = run_scene_routine(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      memory(c, w_game_substate) = 2;
      memory(c, t.counter) = 6;
      memory(c, t.timer) = 0x33;
      memory(c, w_anim_tiles_delay) = 6;
      memory(c, w_sound_stopped) = 0;
    });
    const bool part = t.entry == next_scene_part;
    expect_bytes(ctx.get(), {{t.counter, 7},
                             {t.timer, 0},
                             {w_anim_tiles_delay, uint8_t(part ? 0 : 6)},
                             {w_sound_stopped, uint8_t(part ? 1 : 0)}});
    if (part) {
      EXPECT_EQ(memory(ctx.get(), w_game_substate), 3) << "and the step list";
    }
  }
  QVContextPtr ctx = run_scene_routine(QV_TEST_COLOUR, advance_script_at_hl, [](QVContext* c) {
    put(c, 0xD0E0, {4, 0x20});
    qv_set_hl(c, 0xD0E0);
  });
  expect_bytes(ctx.get(), {{0xD0E0, 5}, {0xD0E1, 0}});
}

// Each wait returns while its script's timer is below its value and advances
// the script from that value on.
TEST(SceneEntry, WaitsAdvanceFromTheirValue) {
  struct Wait {
    uint16_t entry, state, timer;
    uint8_t frames;
  };
  const Wait waits[] = {
      {wait_script_16_frames, w_script_state, w_script_timer, 0x10},
      {wait_script_32_frames, w_script_state, w_script_timer, 0x20},
      {wait_script_64_frames, w_script_state, w_script_timer, 0x40},
      {wait_script_96_frames, w_script_state, w_script_timer, 0x60},
      {wait_script_128_frames, w_script_state, w_script_timer, 0x80},
      {wait_script2_8_frames, w_script2_state, w_script2_timer, 0x08},
      {wait_script2_16_frames, w_script2_state, w_script2_timer, 0x10},
      {wait_script2_32_frames, w_script2_state, w_script2_timer, 0x20},
      {wait_script2_64_frames, w_script2_state, w_script2_timer, 0x40},
      {wait_script2_96_frames, w_script2_state, w_script2_timer, 0x60},
      {wait_script2_128_frames, w_script2_state, w_script2_timer, 0x80},
      {wait_script2_176_frames, w_script2_state, w_script2_timer, 0xB0},
      {wait_script5_8_frames, w_script5_state, w_script5_timer, 0x08},
      {wait_script5_32_frames, w_script5_state, w_script5_timer, 0x20},
      {wait_script5_64_frames, w_script5_state, w_script5_timer, 0x40},
      {wait_script3_64_frames, w_script3_state, w_script3_timer, 0x40},
  };
  for (const Wait& w : waits) {
    for (const uint8_t timer : {uint8_t(w.frames - 1), w.frames, uint8_t(w.frames + 1)}) {
      SCOPED_TRACE(testing::Message() << std::hex << w.entry << " timer " << int(timer));
      QVContextPtr ctx = run_scene_routine(QV_TEST_COLOUR, w.entry, [&](QVContext* c) {
        memory(c, w.state) = 3;
        memory(c, w.timer) = timer;
      });
      const bool due = timer >= w.frames;
      expect_bytes(ctx.get(), {{w.state, uint8_t(due ? 4 : 3)}, {w.timer, uint8_t(due ? 0 : timer)}});
    }
  }
}

// The periodic request: with B = 8 from a fresh countdown on calls 1, 9, 17;
// a countdown set above the period requests at once and keeps 7.
TEST(SceneEntry, PeriodicRequestEveryBCalls) {
  std::vector<int> requested;
  const auto each_call = [](QVContext* c) {
    c->b = 8;
    c->d = 0;
    c->e = kRequestByte;
    qv_set_hl(c, 0xD0E0);
    put(c, h_sfx_request, {0xFF, 0});
  };
  run_scene_calls(
      QV_TEST_COLOUR, request_effect_every_b_frames, 17, [](QVContext* c) { memory(c, 0xD0E0) = 0; }, each_call,
      [&](QVContext* c, int call) {
        if (memory(c, h_sfx_request) == 0 && memory(c, h_sfx_request + 1) == kRequestByte) requested.push_back(call);
      });
  EXPECT_EQ(requested, (std::vector<int>{1, 9, 17, 1, 9, 17})) << "on each engine";
  QVContextPtr ctx = run_scene_calls(
      QV_TEST_COLOUR, request_effect_every_b_frames, 1, [](QVContext* c) { memory(c, 0xD0E0) = 0x20; }, each_call, {});
  expect_bytes(ctx.get(), {{0xD0E0, 7}, {h_sfx_request, 0}, {h_sfx_request + 1, kRequestByte}});
  ctx = run_scene_routine(QV_TEST_COLOUR, request_effect_c8, [](QVContext* c) { put(c, h_sfx_request, {0xFF, 0}); });
  expect_bytes(ctx.get(), {{h_sfx_request, 0}, {h_sfx_request + 1, 0xC8}});
}

// The player figure steps through a Y table with the hop counter, X by C;
// the pair stepper adds (dY, dX) pairs from the table's start.
TEST(SceneEntry, MotionStepsThroughTheirTables) {
  std::vector<int> counters;
  QVContextPtr ctx = run_scene_calls(
      QV_TEST_COLOUR, move_scene_player, 3,
      [](QVContext* c) {
        put(c, 0xD0E0, {0x05, 0xFE, 0x10});
        memory(c, w_player_hop_counter) = 3;
        memory(c, w_player_screen_y) = 0x40;
        memory(c, w_player_screen_x) = 0xFF;
      },
      [](QVContext* c) {
        c->d = 0xD0;
        c->e = 0xE3;
        c->c = 1;
      },
      [&](QVContext* c, int) { counters.push_back(c->a); });
  EXPECT_EQ(counters, (std::vector<int>{2, 1, 0, 2, 1, 0})) << "on each engine";
  expect_bytes(ctx.get(), {{w_player_screen_y, 0x40 + 0x05 - 2 + 0x10}, {w_player_screen_x, 0x02}});

  std::vector<int> results;
  ctx = run_scene_calls(
      QV_TEST_COLOUR, move_by_delta_pair, 2,
      [](QVContext* c) {
        put(c, 0xD0E0, {0x03, 0xFF, 0x10, 0x02});
        put(c, w_player_hop_counter, {4, 0x50, 0x00});
      },
      [](QVContext* c) {
        c->a = memory(c, w_player_hop_counter);
        c->d = 0xD0;
        c->e = 0xE4;
        qv_set_hl(c, w_player_actor);
      },
      [&](QVContext* c, int) {
        results.push_back(c->a);
        results.push_back(c->b);
        memory(c, w_player_hop_counter) = c->a;
      });
  EXPECT_EQ(results, (std::vector<int>{2, 4, 0, 2, 2, 4, 0, 2})) << "A and B on each engine";
  expect_bytes(ctx.get(), {{w_player_actor, 0x50 + 0x03 + 0x10}, {w_player_actor + 1, 0xFF + 0x02 - 0x100}});
}

// The first part's set-up clears the part and the tile switch before the
// bank-14 set-up, which moves the step list on.
TEST(SceneEntry, FirstPartSetUpStartsAtPartZero) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, set_up_first_scene_part,
                                        scene_fixture([](QVContext* c) {
                                          put(c, w_screen_step, {3, 1});
                                          memory(c, w_scene_request) = 4;
                                          memory(c, w_screen_state) = 4;
                                          memory(c, w_game_substate) = 3;
                                        }),
                                        {set_up_bank_14_screen});
  EXPECT_TRUE(call.at(set_up_bank_14_screen).reached);
  expect_bytes(m.dispatched.get(), {{w_screen_step, 0}, {w_screen_alt_tiles, 0}, {w_game_substate, 4}});
}

}  // namespace
