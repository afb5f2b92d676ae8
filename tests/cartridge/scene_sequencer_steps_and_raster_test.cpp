// The scene sequencer of game state 11 from fixture states: the entry runs one
// step of the chosen scene's list; the common steps wait, fade or advance by
// model; the advances move their state on and clear its counter; the VBlank
// and STAT handlers run from their RAM copies; the raster routines switch the
// areas and chain; the split effects open and close the band.

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

constexpr int kColour = QV_TEST_COLOUR;
constexpr int kMonochrome = QV_TEST_MONOCHROME;
// The scene screen loader, at the address its Part fixes.
constexpr uint16_t kScreenLoader = 0x66EB;

// Bank 16 mapped and WRAM bank 1 selected, as game state 11 runs, with no
// sound requested and the scene timer at 0.
void in_scene(QVContext* c) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0, 0});
  memory(c, w_scene_timer) = 0;
}

// Calls `routine` once a frame on both machines until w_game_substate moves
// on; returns the number of calls (0 when it did not within `limit`).
int calls_until_next_step(Machines& m, uint16_t routine, int limit) {
  const uint8_t step = memory(m.dispatched.get(), w_game_substate);
  for (int call = 1; call <= limit; ++call) {
    call_again_on_both(m, routine);
    if (memory(m.dispatched.get(), w_game_substate) != step) return call;
  }
  return 0;
}

TEST(SceneSequencerEntry, EachSceneReachesItsPauseAtItsIndex) {
  struct Case {
    uint8_t scene, substate;
  };
  for (const Case& k : {Case{1, 0x0E}, Case{2, 0x0E}, Case{3, 20}, Case{4, 20}, Case{5, 8}, Case{6, 14}}) {
    SCOPED_TRACE(int(k.scene));
    Machines m(kColour);
    const StoppedCall call = call_on_both(m, run_scene_step, [&](QVContext* c) {
      in_scene(c);
      memory(c, w_scene_select) = k.scene;
      memory(c, w_game_substate) = k.substate;
    }, {scene_pause});
    EXPECT_TRUE(call.at(scene_pause).reached);
    EXPECT_EQ(memory(m.dispatched.get(), w_scene_timer), 1) << "one step a call";
    EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), k.substate);
  }
}

// With a Super Quorvel one call; on the colour model the tenth and twentieth
// call; on the monochrome model the fades, with w_fade_active set.
TEST(SceneSettleSteps, WaitFadeOrAdvanceByModel) {
  struct Case {
    uint16_t step;
    int model;
    uint8_t xqv;
    int calls;        // to the next step, 0: none within 30
    uint16_t fade;    // the fade routine run, or 0
  };
  const Case cases[] = {
      {settle_before_screen_load, kColour, 0, 10, 0},
      {settle_before_fade_in, kColour, 0, 20, 0},
      {settle_before_screen_load, kMonochrome, 1, 1, 0},
      {settle_before_fade_in, kMonochrome, 1, 1, 0},
      {settle_before_screen_load, kMonochrome, 0, 0, fade_out},
      {settle_before_fade_in, kMonochrome, 0, 0, fade_out_to_dark},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.step << " model " << k.model << " xqv " << int(k.xqv));
    Machines m(k.model);
    const StoppedCall first = call_on_both(m, k.step, [&](QVContext* c) {
      in_scene(c);
      memory(c, h_xqv_flag) = k.xqv;
      memory(c, w_game_substate) = 3;
      memory(c, w_frame_counter) = 1;  // no fade step in this frame
    }, {fade_out, fade_out_to_dark});
    QVContext* c = m.dispatched.get();
    if (k.fade != 0) {
      EXPECT_TRUE(first.at(k.fade).reached);
      EXPECT_EQ(memory(c, w_fade_active), 1);
      EXPECT_EQ(memory(c, w_game_substate), 3);
      continue;
    }
    const int calls = memory(c, w_game_substate) != 3 ? 1 : 1 + calls_until_next_step(m, k.step, 30);
    EXPECT_EQ(calls, k.calls);
    EXPECT_EQ(memory(c, w_scene_timer), 0) << "cleared by the advance";
  }
}

// The fade routine that ends the step clears w_fade_active; the step sets it
// again, so requested sound keeps waiting.
TEST(SceneFadeOut, LeavesTheFadeActiveWhenTheFadeHasEnded) {
  Machines m(kMonochrome);
  call_on_both(m, scene_fade_out, [](QVContext* c) {
    in_scene(c);
    memory(c, w_game_substate) = 1;
    memory(c, w_frame_counter) = 8;
    for (const uint16_t reg : {0xFF47, 0xFF48, 0xFF49}) qv_write8(c, reg, 0);
  }, {});
  expect_bytes(m.dispatched.get(), {{w_game_substate, 2}, {w_fade_active, 1}});
}

TEST(SceneFadeOut, FadesToDarkOnTheColourModelAndWithASuperQuorvel) {
  struct Case {
    int model;
    uint8_t xqv;
    uint16_t fade;
  };
  for (const Case& k : {Case{kColour, 0, fade_out_to_dark}, Case{kMonochrome, 1, fade_out_to_dark},
                        Case{kMonochrome, 0, fade_out}}) {
    Machines m(k.model);
    const StoppedCall call = call_on_both(m, scene_fade_out, [&](QVContext* c) {
      in_scene(c);
      memory(c, h_xqv_flag) = k.xqv;
      memory(c, w_frame_counter) = 1;
    }, {fade_out, fade_out_to_dark});
    EXPECT_EQ(call.at(k.fade).arrivals, 1) << k.model << " " << int(k.xqv);
  }
}

TEST(ScenePause, AdvancesInTheCallThatMakesTheTimerExactly40) {
  struct Case {
    uint8_t timer_before;
    bool advances;
  };
  for (const Case& k : {Case{0x3E, false}, Case{0x3F, true}, Case{0x40, false}}) {
    Machines m(kColour);
    call_on_both(m, scene_pause, [&](QVContext* c) {
      in_scene(c);
      memory(c, w_scene_timer) = k.timer_before;
      memory(c, w_game_substate) = 14;
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_game_substate), k.advances ? 15 : 14) << std::hex << int(k.timer_before);
    EXPECT_EQ(memory(c, w_scene_timer), k.advances ? 0 : k.timer_before + 1);
  }
}

// Each advance moves its state on by one and clears the counter after it.
TEST(SceneAdvances, MoveTheirStateOnAndClearItsCounter) {
  struct Case {
    uint16_t routine, state, counter;
  };
  const Case cases[] = {{next_scene_step, w_game_substate, w_scene_timer},
                        {next_split_effect_step, w_split_effect_step, w_scene_timer},
                        {next_scene_script_state, w_script_state, w_script_timer},
                        {next_raster_step, w_raster_step, w_raster_timer}};
  for (const Case& k : cases) {
    Machines m(kColour);
    call_on_both(m, k.routine, [&](QVContext* c) {
      in_scene(c);
      memory(c, k.state) = 4;
      memory(c, k.counter) = 0x33;
    }, {});
    expect_bytes(m.dispatched.get(), {{k.state, 5}, {k.counter, 0}});
  }
}

// HL = D0FF: the counter is D000, on the state byte's page.
TEST(SceneAdvances, TheMachineAdvanceStaysOnItsPage) {
  Machines m(kColour);
  call_on_both(m, next_machine_state, [](QVContext* c) {
    in_scene(c);
    qv_set_hl(c, 0xD0FF);
    put(c, 0xD0FF, {7});
    memory(c, 0xD000) = 0x44;
    memory(c, 0xD0FF + 1) = 0x55;
  }, {});
  expect_bytes(m.dispatched.get(), {{0xD0FF, 8}, {0xD000, 0}, {0xD0FF + 1, 0x55}});
}

// The end of a section before a new screen: the next screen, the sound
// stopped, the animated tiles off, the next step.
TEST(SceneAdvances, TheSectionEndWithAChangeOfScreen) {
  Machines m(kColour);
  call_on_both(m, next_scene_step_with_screen, [](QVContext* c) {
    in_scene(c);
    memory(c, w_screen_step) = 1;
    memory(c, w_anim_tiles_delay) = 5;
    memory(c, w_sound_stopped) = 0;
    memory(c, w_game_substate) = 6;
    memory(c, w_scene_timer) = 9;
  }, {});
  expect_bytes(m.dispatched.get(), {{w_screen_step, 2}, {w_sound_stopped, 1}, {w_anim_tiles_delay, 0},
                                    {w_game_substate, 7}, {w_scene_timer, 0}});
}

// Animation B from position C through the far call to 14:4375, then the
// script's next state.
TEST(SceneAdvances, AFigureAnimationThenTheNextScriptState) {
  Machines m(kColour);
  const StoppedCall call = call_on_both(m, start_player_animation, [](QVContext* c) {
    in_scene(c);
    c->b = 0x0E;
    c->c = 4;
    memory(c, w_script_state) = 3;
  }, {0x4375});
  const Stop& target = call.at(0x4375);
  EXPECT_EQ(target.rom_bank, 0x14);
  EXPECT_EQ(target.bc, 0x0E04);
  expect_bytes(m.dispatched.get(), {{w_scene_player_anim, 0x0E}, {w_script_state, 4}, {w_script_timer, 0}});
  EXPECT_EQ(m.dispatched->rom_bank, 0x16);
}

TEST(FirstSceneScreenLoad, ClearsTheScreenStepAndItsTilesThenLoads) {
  QVContextPtr both[2];
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr c = started_cartridge(kColour);
    in_scene(c.get());
    put(c.get(), w_screen_step, {2, 1});
    run_until(c.get(), first_scene_screen_load, kScreenLoader, engine);
    expect_bytes(c.get(), {{w_screen_step, 0}, {w_screen_alt_tiles, 0}});
    both[engine == Engine::dispatcher] = std::move(c);
  }
  EXPECT_TRUE(same_machine(both[0].get(), both[1].get()));
}

// The command senders: nothing without a Super Quorvel; otherwise B to the
// first set's sender, C to the second's.
TEST(SceneXqvCommands, SentOnlyWithASuperQuorvel) {
  struct Case {
    uint16_t entry, sender;
    uint8_t xqv;
  };
  for (const Case& k : {Case{send_xqv_command_b, xqv_command, 0}, Case{send_xqv_command_c, xqv_packet, 0},
                        Case{send_xqv_command_b, xqv_command, 1}, Case{send_xqv_command_c, xqv_packet, 1}}) {
    Machines m(kMonochrome);
    const StoppedCall call = call_on_both(m, k.entry, [&](QVContext* c) {
      in_scene(c);
      memory(c, h_xqv_flag) = k.xqv;
      c->b = 0x0B;
      c->c = 0x15;
    }, {k.sender});
    EXPECT_EQ(call.stops[0].reached, k.xqv != 0) << std::hex << k.entry;
    if (k.xqv != 0) {
      EXPECT_EQ(call.stops[0].a, k.entry == send_xqv_command_b ? 0x0B : 0x15);
    }
  }
}

// ---- The VBlank handler, run as its copy at C800.

void installed_vblank_handler(QVContext* c) {
  in_scene(c);
  call_routine(c, install_sequencer_vblank_handler, Engine::interpreter);
  c->ime = 0;
  qv_write8(c, 0xFF40, 0x03);  // LCD off
  memory(c, w_vblank_done) = 0;
}

TEST(SequencerVBlankHandler, InstalledAsTheTemplatesBytes) {
  QVContextPtr c = started_cartridge(kColour);
  installed_vblank_handler(c.get());
  EXPECT_EQ(memory_bytes(c.get(), w_vblank_handler, w_vblank_handler + 0x10E),
            rom_bytes_of(0x16, sequencer_vblank_handler, 0x10E));
}

// Every pair's latch, the main scroll by its source, and w_vblank_done.
TEST(SequencerVBlankHandler, LatchesTheFrameAndTakesTheMainScrollFromItsSource) {
  for (const uint8_t source : {0, 1}) {
    Machines m(kColour);
    on_both(m, [&](QVContext* c) {
      installed_vblank_handler(c);
      put(c, w_raster_upper_scy, {0x11, 0, 0x12, 0, 0x13, 0, 0x14});
      put(c, w_raster_band_scx, {0x15, 0, 0x16});
      put(c, w_raster_split_top, {0x46, 0, 0x48});
      put(c, w_raster_main_scy_src, {0x21, 0x22});
      memory(c, w_raster_scroll_source) = source;
      memory(c, h_scroll_y) = 0x31;
      memory(c, h_scroll_x) = 0x32;
    });
    call_again_on_both(m, w_vblank_handler);
    QVContext* c = m.dispatched.get();
    expect_bytes(c, {{w_raster_upper_scy_latched, 0x11}, {w_raster_upper_scx_latched, 0x12},
                     {w_raster_lower_scy_latched, 0x13}, {w_raster_lower_scx_latched, 0x14},
                     {w_raster_band_scx_latched, 0x15}, {w_raster_band_mode_latched, 0x16},
                     {w_band_top_end_latched, 0x46}, {w_band_bottom_start_latched, 0x48},
                     {w_raster_main_scy, uint8_t(source ? 0x21 : 0x31)},
                     {w_raster_main_scx, uint8_t(source ? 0x22 : 0x32)}, {w_vblank_done, 1}});
  }
}

// 1 switches the LYC interrupt on at the scene's top split, 2 off; 3 does
// nothing; the request is cleared either way.
TEST(SequencerVBlankHandler, SwitchesTheLycInterruptOnRequest) {
  struct Case {
    uint8_t request;
    bool on;
    uint8_t lyc;
  };
  for (const Case& k : {Case{1, true, 0x2E}, Case{2, false, 0x77}, Case{3, true, 0x77}}) {
    SCOPED_TRACE(int(k.request));
    Machines m(kColour);
    on_both(m, [&](QVContext* c) {
      installed_vblank_handler(c);
      memory(c, w_raster_irq_request) = k.request;
      memory(c, w_raster_split_top) = 0x2E;
      qv_write8(c, 0xFF45, 0x77);
      // the opposite state before, except for the request that does nothing
      const bool before_on = k.request == 3 ? true : !k.on;
      qv_write8(c, 0xFF41, before_on ? 0x40 : 0x00);
      qv_write8(c, 0xFFFF, before_on ? 0x03 : 0x01);
      qv_write8(c, 0xFF0F, 0x04);  // a timer request, not enabled
    });
    call_again_on_both(m, w_vblank_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->io[0x41] & 0x40, k.on ? 0x40 : 0);
    EXPECT_EQ(c->io[QV_IO_IE] & 0x02, k.on ? 0x02 : 0);
    EXPECT_EQ(c->io[0x45], k.lyc);
    EXPECT_EQ(c->io[0x0F] & 0x1F, k.request == 3 ? 0x04 : 0) << "pending requests dropped";
    EXPECT_EQ(memory(c, w_raster_irq_request), 0);
  }
}

// A VRAM queue entry with the high byte 80 ends the list; the attribute and
// palette queues are applied on the colour model and stay pending on the
// monochrome one.
TEST(SequencerVBlankHandler, AppliesTheQueuesByModel) {
  for (const int model : {kColour, kMonochrome}) {
    SCOPED_TRACE(model);
    Machines m(model);
    on_both(m, [](QVContext* c) {
      installed_vblank_handler(c);
      put(c, w_vram_queue, {1, 0x98, 0x21, 0x5E, 0x9C, 0x00, 0x6F, 0x80, 0x99, 0x01, 0x98, 0x40, 0x77});
      put(c, w_vram_queue_attr, {1, 0x98, 0x21, 0x03, 0x80});
      put(c, w_palette_queue, {0x6A, 1, 0xA8, 1, 2, 3, 4, 5, 6, 7, 8});
      for (const uint16_t a : {0x9821, 0x9C00, 0x9899, 0x9840}) {
        vram_bank_byte(c, 0, a) = 0;
        vram_bank_byte(c, 1, a) = 0;
      }
    });
    call_again_on_both(m, w_vblank_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9821), 0x5E);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9C00), 0x6F);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9840), 0) << "after the end mark";
    EXPECT_EQ(memory(c, w_vram_queue), 0);
    const bool colour = model == kColour;
    EXPECT_EQ(vram_bank_byte(c, 1, 0x9821), colour ? 0x03 : 0);
    EXPECT_EQ(memory(c, w_vram_queue_attr), colour ? 0 : 1);
    EXPECT_EQ(memory(c, w_palette_queue), colour ? 0 : 0x6A);
    EXPECT_EQ(c->io[0x4F] & 1, 0) << "VRAM bank 0 again";
    if (colour) {
      const std::vector<uint8_t> palette5(c->ppu->obj_palette_ram + 0x28, c->ppu->obj_palette_ram + 0x30);
      EXPECT_EQ(palette5, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
  }
}

// The top of the frame: the view's scroll in a plain frame; in a split frame
// map 9C00 with the upper scroll, or none with layout 1, and LCDC ORed with
// 09, the layout and the mode.
TEST(SequencerVBlankHandler, SetsUpTheTopOfTheFrame) {
  struct Case {
    uint8_t mode, layout, scy, scx, lcdc;
  };
  for (const Case& k : {Case{0, 2, 0x31, 0x32, 0x03}, Case{1, 0, 0x11, 0x12, 0x09}, Case{1, 1, 0, 0, 0x09},
                        Case{1, 2, 0x11, 0x12, 0x0B}, Case{2, 0, 0x11, 0x12, 0x0B}}) {
    SCOPED_TRACE(testing::Message() << int(k.mode) << " " << int(k.layout));
    Machines m(kColour);
    on_both(m, [&](QVContext* c) {
      installed_vblank_handler(c);
      memory(c, w_raster_mode) = k.mode;
      memory(c, w_raster_layout) = k.layout;
      put(c, w_raster_upper_scy, {0x11, 0, 0x12});
      memory(c, h_scroll_y) = 0x31;
      memory(c, h_scroll_x) = 0x32;
    });
    call_again_on_both(m, w_vblank_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->io[0x42], k.scy);
    EXPECT_EQ(c->io[0x43], k.scx);
    EXPECT_EQ(c->io[0x40], k.lcdc);
    if (k.mode != 0) {
      EXPECT_EQ(memory(c, w_raster_layout_latched), k.layout);
    }
  }
}

// ---- The STAT handler's copy and the raster routines.

uint16_t call_target(QVContext* c) {
  return uint16_t(memory(c, w_stat_call_target) | memory(c, w_stat_call_target + 1) << 8);
}

void installed_stat_handler(QVContext* c) {
  in_scene(c);
  put_word(c, w_stat_call_target, 0x1234);
  call_routine(c, install_sequencer_stat_handler, Engine::interpreter);
  c->ime = 0;  // as in the interrupt
  far_call_caller(c);
  qv_write8(c, 0xFF40, 0x0B);  // LCD off: no wait for the horizontal blank
}

TEST(SequencerStatHandler, InstalledWithTheTopSplitNext) {
  QVContextPtr c = started_cartridge(kColour);
  installed_stat_handler(c.get());
  EXPECT_EQ(memory_bytes(c.get(), w_stat_handler, w_stat_handler + 0x100),
            rom_bytes_of(0x16, sequencer_stat_handler, 0x100));
  EXPECT_EQ(call_target(c.get()), raster_top_split);
}

// Each routine by its latched mode or layout, called through the handler's
// copy: LCDC, scroll, the next routine and its line; the caller's bank is
// mapped again.
TEST(SceneRasterRoutines, SwitchTheAreasAndChain) {
  struct Case {
    uint16_t routine;
    uint8_t mode_or_layout, lcdc_before, lcdc, scy, scx;
    uint16_t next;
    uint8_t lyc;
  };
  const Case cases[] = {
      {raster_top_split, 1, 0x0B, 0x03, 0x15, 0x16, raster_band, 0x47},
      {raster_top_split, 2, 0x09, 0x03, 0x15, 0x16, raster_band, 0x77},
      {raster_top_split, 3, 0x0B, 0x03, 0x15, 0x17, raster_band_end, 0x1F},
      {raster_top_split, 4, 0x0B, 0x03, 0x15, 0x17, raster_band_end, 0x4F},
      {raster_top_split, 0, 0x0B, 0x03, 0x15, 0x16, raster_bottom_split, 0x60},
      {raster_top_split, 5, 0x0B, 0x03, 0x15, 0x16, raster_bottom_split, 0x60},
      {raster_band, 0, 0x03, 0x03, 0xEE, 0x17, raster_bottom_split, 0x60},
      {raster_band_end, 0, 0x03, 0x03, 0x15, 0x16, raster_bottom_split, 0x60},
      {raster_bottom_split, 1, 0x03, 0x0B, 0x11, 0x12, raster_lower_scroll, 0x6F},
      {raster_bottom_split, 2, 0x03, 0x09, 0x00, 0x00, raster_lower_at_top, 0x1F},
      {raster_bottom_split, 0, 0x03, 0x09, 0x13, 0x00, raster_top_split, 0x40},
      {raster_bottom_split, 3, 0x03, 0x09, 0x13, 0x00, raster_top_split, 0x40},
      {raster_lower_scroll, 0, 0x0B, 0x0B, 0x13, 0x14, raster_top_split, 0x40},
      {raster_lower_at_top, 0, 0x09, 0x09, 0x13, 0x14, raster_objects_off, 0x2F},
      {raster_objects_off, 0, 0x0B, 0x09, 0x13, 0x14, raster_top_split, 0x40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.routine << " " << int(k.mode_or_layout));
    Machines m(kColour);
    on_both(m, [&](QVContext* c) {
      installed_stat_handler(c);
      put(c, w_raster_upper_scy_latched, {0x11, 0, 0x12, 0, 0x13, 0, 0x14, 0x15, 0x16});
      memory(c, w_raster_band_scx_latched) = 0x17;
      memory(c, w_raster_band_mode_latched) = k.mode_or_layout;
      memory(c, w_raster_layout_latched) = k.mode_or_layout;
      memory(c, w_band_top_end_latched) = 0x40;
      memory(c, w_band_bottom_start_latched) = 0x60;
      qv_write8(c, 0xFF40, k.lcdc_before);
      qv_write8(c, 0xFF42, 0xEE);
      qv_write8(c, 0xFF43, 0xEE);
      put_word(c, w_stat_call_target, k.routine);
    });
    call_again_on_both(m, w_stat_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->io[0x40], k.lcdc);
    EXPECT_EQ(c->io[0x42], k.scy);
    EXPECT_EQ(c->io[0x43], k.scx);
    EXPECT_EQ(call_target(c), k.next);
    EXPECT_EQ(c->io[0x45], k.lyc);
    expect_caller_bank(c);
  }
}

// With band mode 0 and layout 0 the chain runs once a frame from the first
// VBlank on: the top split at the top line with map 9800, the bottom split
// at the bottom line with map 9C00. The CPU waits in a HALT loop meanwhile.
TEST(SceneRasterChain, RunsOnceAFrameAtTheTwoSplitLines) {
  struct Event {
    uint16_t routine;
    uint8_t line, lcdc_map;
    bool operator==(const Event&) const = default;
  };
  constexpr uint16_t kHaltLoop = 0xC000, kAfterRoutine = w_stat_handler + 0x11;
  QVContextPtr runs[2];
  std::vector<Event> events[2];
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    const int i = engine == Engine::dispatcher;
    runs[i] = started_cartridge(kColour);
    QVContext* c = runs[i].get();
    in_scene(c);
    call_routine(c, install_sequencer_vblank_handler, Engine::interpreter);
    call_routine(c, install_sequencer_stat_handler, Engine::interpreter);
    put(c, w_raster_split_top, {0x40, 0, 0x60});
    memory(c, w_raster_band_mode) = 0;
    memory(c, w_raster_layout) = 0;
    memory(c, w_raster_mode) = 1;
    memory(c, w_raster_irq_request) = 1;
    put(c, kHaltLoop, {0x76, 0x18, 0xFD});  // halt; jr to the halt
    qv_write8(c, 0xFF41, 0x00);              // no LYC interrupt before the first VBlank
    qv_write8(c, 0xFF40, 0x83);
    qv_write8(c, 0xFFFF, 0x03);
    qv_write8(c, 0xFF0F, 0x00);
    c->ime = 1;
    c->halted = 0;
    c->pc = kHaltLoop;
    uint16_t routine = 0;
    for (uint32_t step = 0; step < 400000 && events[i].size() < 4; ++step) {
      if (c->pc == raster_top_split || c->pc == raster_bottom_split) routine = c->pc;
      if (c->pc == kAfterRoutine) events[i].push_back({routine, c->io[0x44], uint8_t(c->io[0x40] & 0x08)});
      qv_debug_step(c, engine == Engine::interpreter ? 1 : 0);
    }
  }
  const std::vector<Event> expected = {{raster_top_split, 0x40, 0},
                                       {raster_bottom_split, 0x60, 0x08},
                                       {raster_top_split, 0x40, 0},
                                       {raster_bottom_split, 0x60, 0x08}};
  EXPECT_TRUE(events[0] == expected);
  EXPECT_TRUE(events[1] == expected);
  expect_rom_code_translated(runs[1].get());
}

// ---- The split effects, one call a frame.

// The first screen's split: lines 46 and 48, 0x28 moves of one line.
void split_at_46(QVContext* c) {
  in_scene(c);
  put(c, w_raster_split_top, {0x46, 0x46, 0x48, 0x48});
  put(c, w_raster_upper_scy, {0});
  put(c, w_raster_lower_scy, {0});
  put(c, w_split_effect_step, {0, 0x28, 0x28, 1, 0, 0, 0, 0});
  memory(c, w_game_substate) = 5;
}

struct Split {
  uint8_t top, bottom, upper_scy, lower_scy;
};

void expect_split(QVContext* c, const Split& s) {
  expect_bytes(c, {{w_raster_split_top, s.top},
                   {w_raster_split_bottom, s.bottom},
                   {w_raster_upper_scy, s.upper_scy},
                   {w_raster_lower_scy, s.lower_scy}});
}

// 0x40 frames' wait, the chain armed at the latched top line, 0x28 moves to
// 1E/70, the correction to 1F/6F, the next step in the 107th frame.
TEST(SplitOpening, OpensTheBandFrom46In107Frames) {
  Machines m(kColour);
  on_both(m, split_at_46);
  QVContext* c = m.dispatched.get();
  for (int call = 1; call <= 0x3F; ++call) call_again_on_both(m, split_opening);
  EXPECT_EQ(memory(c, w_split_effect_step), 0);
  call_again_on_both(m, split_opening);
  EXPECT_EQ(memory(c, w_split_effect_step), 1) << "the 64th call";
  call_again_on_both(m, split_opening);
  expect_bytes(c, {{w_raster_irq_request, 1}, {w_raster_mode, 1}, {w_split_effect_step, 2}});
  EXPECT_EQ(call_target(c), raster_top_split);
  EXPECT_EQ(c->io[0x45], 0x46);
  for (int move = 1; move <= 0x27; ++move) call_again_on_both(m, split_opening);
  expect_split(c, {0x1F, 0x6F, 0x27, 0xD9});
  EXPECT_EQ(memory(c, w_split_effect_done), 0);
  call_again_on_both(m, split_opening);
  expect_split(c, {0x1F, 0x6F, 0x28, 0xD8});
  EXPECT_EQ(memory(c, w_split_effect_done), 0x80) << "the 0x28th move, from 1E/70";
  EXPECT_EQ(calls_until_next_step(m, split_opening, 5), 2) << "64 + 1 + 40 + 1 + 1 calls";
  EXPECT_EQ(memory(c, w_split_effect_step), 0);
}

// A frame tick that the rate's mask catches makes no move.
TEST(SplitOpening, MovesOnlyOnTheFramesTheRateLetsThrough) {
  Machines m(kColour);
  on_both(m, [](QVContext* c) {
    split_at_46(c);
    memory(c, w_split_effect_step) = 2;
    memory(c, w_split_effect_rate) = 1;
    memory(c, h_frame_tick) = 1;
  });
  call_again_on_both(m, split_opening);
  expect_split(m.dispatched.get(), {0x46, 0x48, 0, 0});
  on_both(m, [](QVContext* c) { memory(c, h_frame_tick) = 2; });
  call_again_on_both(m, split_opening);
  expect_split(m.dispatched.get(), {0x45, 0x49, 1, 0xFF});
}

TEST(SplitOpening, NoMovesLeftEndsWithoutTheCorrection) {
  Machines m(kColour);
  on_both(m, [](QVContext* c) {
    split_at_46(c);
    put(c, w_split_effect_step, {2, 0});
    memory(c, w_split_effect_done) = 0x11;
  });
  call_again_on_both(m, split_opening);
  QVContext* c = m.dispatched.get();
  expect_split(c, {0x46, 0x48, 0, 0});
  expect_bytes(c, {{w_split_effect_step, 3}, {w_split_effect_done, 0x11}});
}

// From the opened band: song 012D, 0x78 frames, 0x27 moves back to 46/48,
// the LYC interrupt switched off, the sound stopped, the next step.
TEST(SplitClosing, ClosesTheOpenedBandBackTo46) {
  Machines m(kColour);
  on_both(m, [](QVContext* c) {
    in_scene(c);
    put(c, w_raster_split_top, {0x1F, 0x1F, 0x6F, 0x6F});
    put(c, w_raster_upper_scy, {0x28});
    put(c, w_raster_lower_scy, {0xD8});
    put(c, w_split_effect_step, {0, 0, 0x28, 1, 0, 0, 0, 0x80});
    memory(c, w_game_substate) = 13;
    memory(c, w_sound_stopped) = 0;
    memory(c, w_anim_tiles_delay) = 3;
  });
  QVContext* c = m.dispatched.get();
  call_again_on_both(m, split_closing);
  expect_bytes(c, {{w_music_request, 0x01}, {w_music_request + 1, 0x2D}, {w_split_effect_step, 1}});
  int wait = 0;
  while (memory(c, w_split_effect_step) == 1 && wait < 0x100) {
    call_again_on_both(m, split_closing);
    ++wait;
  }
  EXPECT_EQ(wait, 0x78);
  call_again_on_both(m, split_closing);
  EXPECT_EQ(memory(c, w_split_effect_count), 0x27) << "one fewer after the opening's correction";
  for (int move = 1; move <= 0x27; ++move) call_again_on_both(m, split_closing);
  expect_split(c, {0x46, 0x48, 0x01, 0xFF});
  call_again_on_both(m, split_closing);
  EXPECT_EQ(memory(c, w_split_effect_step), 4);
  call_again_on_both(m, split_closing);
  expect_bytes(c, {{w_raster_irq_request, 2}, {w_raster_mode, 1}, {w_raster_upper_scy, 0}});
  call_again_on_both(m, split_closing);
  expect_bytes(c, {{w_sound_stopped, 1}, {w_anim_tiles_delay, 0}, {w_split_effect_step, 0},
                   {w_game_substate, 14}, {w_scene_timer, 0}});
}

// Two doublings: a quarter of the moves, less the correction's, of 4 lines.
TEST(SplitClosing, AShiftMakesFewerLargerMoves) {
  Machines m(kColour);
  on_both(m, [](QVContext* c) {
    in_scene(c);
    put(c, w_raster_split_top, {0x1F, 0x1F, 0x6F, 0x6F});
    put(c, w_split_effect_step, {2, 0, 0x28, 1, 0, 2, 0, 0x80});
  });
  QVContext* c = m.dispatched.get();
  call_again_on_both(m, split_closing);
  expect_bytes(c, {{w_split_effect_count, 0x09}, {w_split_effect_close_speed, 4}, {w_split_effect_shift, 0}});
  call_again_on_both(m, split_closing);
  expect_bytes(c, {{w_raster_split_top, 0x23}, {w_raster_split_bottom, 0x6B}});
}

}  // namespace
