// The scene sequencer's shared routines from fixture state on both engines:
// the scene-6 walker, the script waits and cue primitives, the section end,
// the screen preparation, the closing screen's actors, the far-call snippets
// run from RAM, the line-interrupt switches and the end of a first-screen load.

#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

constexpr uint16_t kActor6Setter = 0x4792;
constexpr uint16_t kFinalTimelineFrame = 0x780A;
constexpr uint16_t kVBlankHandlerCopy = 0x4000;
// Where the closing-screen loader and the section's opening preset request
// their colour effects.
constexpr uint16_t kClosingPaletteRequest = 0x6AEF;
constexpr uint16_t kSectionPaletteRequest = 0x6DFC;

// Bank 16 mapped as the scene sequencer's far call maps it, WRAM bank 1
// selected, no sound requested; then FIXTURE.
void scene_fixture(QVContext* c, uint8_t tick, const std::function<void(QVContext*)>& fixture) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xFF, 0x00});
  memory(c, h_frame_tick) = tick;
  fixture(c);
}

// One frame of ADDRESS on both engines; the stops are the dispatched run's.
StoppedCall frame(Machines& m, uint16_t address, uint8_t tick = 0,
                  const std::function<void(QVContext*)>& fixture = [](QVContext*) {},
                  const std::vector<uint16_t>& stops = {}) {
  return call_on_both(m, address, [&](QVContext* c) { scene_fixture(c, tick, fixture); }, stops);
}

uint8_t actor6_x(QVContext* c) { return memory(c, w_scene_actor_6 + 1); }

// Frames of the walker until its state leaves STATE, with the setter's BC of
// the last frame (0xFFFF when the last frame set no state).
struct WalkerRun {
  int frames = 0;
  uint16_t setter_bc = 0xFFFF;
};

WalkerRun run_walker_state(Machines& m, uint8_t state, int tick_from) {
  QVContext* c = m.dispatched.get();
  WalkerRun run;
  while (memory(c, w_actor6_mover_state) == state && run.frames < 1000) {
    const StoppedCall call = frame(m, run_scene_walker, uint8_t(tick_from + run.frames), [](QVContext*) {},
                                   {kActor6Setter});
    ++run.frames;
    const Stop& setter = call.stops.front();
    run.setter_bc = setter.reached ? setter.bc : 0xFFFF;
  }
  return run;
}

// Value 1 places actor 6 at the right edge and walks it left, one step every
// 4th frame, $D8 steps until X has wrapped round to $F0.
TEST(SceneWalker, EntersRightAndWalksLeftUntilXIsF0) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) { scene_fixture(c, 0, [](QVContext* x) {
    memory(x, w_actor6_mover_state) = 1;
    memory(x, w_actor6_wait) = 9;
  }); });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(run_walker_state(m, 1, 0).setter_bc, 0x0308);
  expect_bytes(c, {{w_scene_actor_6, 0x58}, {w_scene_actor_6 + 1, 0xC8}, {w_actor6_wait, 0}, {w_actor6_mover_state, 2}});
  const WalkerRun walk = run_walker_state(m, 2, 0);
  EXPECT_EQ(walk.frames, 4 * (0xD8 - 1) + 1) << "steps on ticks 0, 4, 8 ...";
  EXPECT_EQ(walk.setter_bc, 0x0000);
  EXPECT_EQ(actor6_x(c), 0xF0);
  EXPECT_EQ(memory(c, w_actor6_mover_state), 0);
}

// Value 3: a pause of $3C frames, a walk from X $E8 right to $70, a pause of
// $78 frames, then idle.
TEST(SceneWalker, PausesWalksInFromTheLeftAndPausesAgain) {
  Machines m(QV_TEST_MONOCHROME);
  on_both(m, [](QVContext* c) { scene_fixture(c, 0, [](QVContext* x) {
    memory(x, w_actor6_mover_state) = 3;
    memory(x, w_actor6_wait) = 7;
  }); });
  QVContext* c = m.dispatched.get();
  struct Phase {
    uint8_t state;
    int frames;
    uint16_t setter_bc;
  };
  // ($70 - $E8) mod 256 = $88 steps right.
  for (const Phase& p : {Phase{3, 1, 0xFFFF}, Phase{4, 0x3C, 0x0208}, Phase{5, 0x88, 0x0100}, Phase{6, 0x78, 0x0000}}) {
    const WalkerRun run = run_walker_state(m, p.state, 1);
    EXPECT_EQ(run.frames, p.frames) << int(p.state);
    EXPECT_EQ(run.setter_bc, p.setter_bc) << int(p.state);
    if (p.state == 4) expect_bytes(c, {{w_scene_actor_6, 0x88}, {w_scene_actor_6 + 1, 0xE8}});
  }
  EXPECT_EQ(actor6_x(c), 0x70);
  expect_bytes(c, {{w_actor6_mover_state, 0}, {w_actor6_wait, 0x78}});
}

// A wait acts in the first frame in which the script timer has reached its
// bound, and on any later one.
TEST(SceneScriptPrimitives, TimedWaitsAdvanceOnceTheTimerReachesTheirBound) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  struct Wait {
    uint16_t entry;
    uint8_t bound;
  };
  for (const Wait& w : {Wait{script_wait_f0_frames, 0xF0}, Wait{script_wait_78_frames, 0x78},
                        Wait{script_wait_3c_frames, 0x3C}}) {
    for (const int timer : {w.bound - 1, int(w.bound), 0xFF}) {
      frame(m, w.entry, 0, [&](QVContext* x) { put(x, w_script_state, {4, uint8_t(timer)}); });
      const bool advanced = timer >= w.bound;
      EXPECT_EQ(memory(c, w_script_state), advanced ? 5 : 4) << std::hex << w.entry << " " << timer;
      EXPECT_EQ(memory(c, w_script_timer), advanced ? 0 : timer) << std::hex << w.entry << " " << timer;
    }
  }
}

// A post replaces the cue and takes the next timeline step; a cue wait moves
// the script on only while the cue is its own.
TEST(SceneScriptPrimitives, CuePostsReplaceTheCueAndWaitsMatchOnlyTheirs) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  struct Cue {
    uint16_t entry;
    uint8_t cue;
  };
  for (const Cue& post : {Cue{timeline_post_cue_2, 2}, Cue{timeline_post_cue_3, 3}, Cue{timeline_post_cue_8, 8},
                          Cue{timeline_post_cue_9, 9}}) {
    frame(m, post.entry, 0, [](QVContext* x) {
      memory(x, w_scene_cue) = 1;
      put(x, w_timeline_step, {6, 0x21});
    });
    expect_bytes(c, {{w_scene_cue, post.cue}, {w_timeline_step, 7}, {w_timeline_timer, 0}});
  }
  for (const Cue& wait : {Cue{script_wait_cue_0, 0}, Cue{script_wait_cue_1, 1}, Cue{script_wait_cue_2, 2},
                          Cue{script_wait_cue_3, 3}, Cue{script_wait_cue_4, 4}, Cue{script_wait_cue_5, 5},
                          Cue{script_wait_cue_9, 9}}) {
    for (const uint8_t cue : {uint8_t(wait.cue + 1), wait.cue}) {
      frame(m, wait.entry, 0, [&](QVContext* x) {
        memory(x, w_scene_cue) = cue;
        put(x, w_script_state, {2, 0x30});
      });
      EXPECT_EQ(memory(c, w_script_state), cue == wait.cue ? 3 : 2) << std::hex << wait.entry << " cue " << int(cue);
    }
  }
}

// Every byte the section end resets, set beforehand.
const std::vector<uint16_t>& section_bytes_cleared() {
  static const std::vector<uint16_t> bytes = {
      w_raster_layout, w_timeline_step, w_timeline_timer, w_timeline_index, w_timeline_phase, w_script_state,
      w_script_timer, w_raster_band_mode, w_raster_step, w_raster_timer, w_scene_cue, w_anim_tiles_delay,
      w_raster_upper_scx, w_raster_upper_scy, w_scene_player_anim, w_actor4_mover_state, w_actor5_mover_state,
      w_actor6_mover_state, w_actor3_motion_count, w_actor4_motion_count, w_actor5_motion_count};
  return bytes;
}

const std::vector<uint16_t>& scene_actors() {
  static const std::vector<uint16_t> actors = {w_scene_actor_0, w_scene_actor_1, w_scene_actor_2, w_scene_actor_3,
                                               w_scene_actor_4, w_scene_actor_5, w_scene_actor_6, w_scene_actor_7,
                                               w_scene_actor_8, w_scene_actor_9};
  return actors;
}

// A section in its last frame: every byte it resets non-zero, each actor at
// (i + $20, i + $40) in state 3 showing frame 5, section 2 of step 9.
void section_running(QVContext* c, uint8_t busy) {
  for (const uint16_t at : section_bytes_cleared()) memory(c, at) = 0x5A;
  for (size_t i = 0; i < scene_actors().size(); ++i) put(c, scene_actors()[i], {uint8_t(i + 0x20), uint8_t(i + 0x40), 5, 0, 1, 2, 3});
  memory(c, w_scene_busy) = busy;
  memory(c, w_scene_section) = 2;
  memory(c, w_raster_mode) = 1;
  memory(c, w_raster_irq_request) = 0;
  memory(c, w_game_substate) = 9;
  memory(c, w_scene_timer) = 0x33;
}

void expect_section_ended(QVContext* c) {
  for (const uint16_t at : section_bytes_cleared()) EXPECT_EQ(memory(c, at), 0) << std::hex << at;
  for (size_t i = 0; i < scene_actors().size(); ++i) {
    const uint16_t a = scene_actors()[i];
    EXPECT_EQ(memory(c, a + 6), 0) << "state of actor " << i;
    EXPECT_EQ(memory(c, a), i + 0x20) << "y of actor " << i;
    EXPECT_EQ(memory(c, a + 1), i + 0x40) << "x of actor " << i;
    EXPECT_EQ(memory(c, a + 2), i >= 7 ? 0x0F : 5) << "frame of actor " << i;
  }
  expect_bytes(c, {{w_raster_irq_request, 2}, {w_scene_section, 3}, {w_game_substate, 10}, {w_scene_timer, 0},
                   {w_scene_busy, 0}, {w_raster_mode, 1}});
}

TEST(SceneSectionEnd, WhileBusyOnlyTheUnfilledSpritesAreBlanked) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  const StoppedCall call = frame(m, end_scene_section, 0, [](QVContext* x) { section_running(x, 1); }, {end_sprite_frame});
  EXPECT_TRUE(call.at(end_sprite_frame).reached);
  for (const uint16_t at : section_bytes_cleared()) EXPECT_EQ(memory(c, at), 0x5A) << std::hex << at;
  expect_bytes(c, {{w_scene_section, 2}, {w_game_substate, 9}, {w_scene_timer, 0x33}, {w_scene_actor_7 + 6, 3}});
}

TEST(SceneSectionEnd, ResetsTheSectionAndTakesTheNextStep) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    frame(m, end_scene_section, 0, [](QVContext* x) { section_running(x, 0); });
    expect_section_ended(m.dispatched.get());
  }
}

// The final section's step runs the final timeline's frame first, then ends
// the section once that timeline has cleared w_scene_busy: here its last
// step, whose timer comes round to 0, with its actors hidden.
TEST(SceneSectionEnd, FinalSectionStepRunsItsTimelineThenTheSectionEnd) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = frame(m, run_final_section_step, 0, [](QVContext* x) {
    section_running(x, 1);
    put(x, w_timeline_step, {29, 0xFF});
    for (const uint16_t actor : {w_scene_actor_3, w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) {
      memory(x, actor + 6) = 0;
    }
  }, {kFinalTimelineFrame, end_scene_section});
  EXPECT_LT(call.at(kFinalTimelineFrame).cycles, call.at(end_scene_section).cycles);
  expect_section_ended(m.dispatched.get());
}

// The screen preparation with the LCD off: $D004-$D3FF cleared, the screen
// number and $D000-$D003 kept, the map blank, the shadow OAM clear, the scroll
// at 0 and a fade pending; the attribute maps only on the colour model.
TEST(SceneScreenPreparation, ClearsTheSceneStateAndBlanksTheScreen) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    const StoppedCall call = frame(m, prepare_scene_screen, 0, [](QVContext* x) {
      qv_write8(x, 0xFF40, 0x00);
      for (uint16_t a = 0xD000; a < kScreenWorkEnd; ++a) memory(x, a) = 0xA5;
      memory(x, 0x9800) = 0x01;
      memory(x, 0x9BFF) = 0x02;
      memory(x, w_shadow_oam) = 0x10;
      memory(x, h_scroll_y) = 0x12;
      memory(x, h_scroll_x) = 0x34;
      memory(x, w_fade_active) = 0;
    }, {clear_attribute_maps, kVBlankHandlerCopy});
    const bool colour = model == QV_TEST_COLOUR;
    for (uint16_t a = 0xD000; a < kScreenWorkEnd; ++a) ASSERT_EQ(memory(c, a), a < w_scene_request ? 0xA5 : 0) << std::hex << a;
    expect_bytes(c, {{0x9800, 0x7F}, {0x9BFF, 0x7F}, {w_shadow_oam, 0}, {h_scroll_y, 0}, {h_scroll_x, 0}, {w_fade_active, 1}});
    EXPECT_EQ(c->io[0x42], 0);
    EXPECT_EQ(c->io[0x43], 0);
    EXPECT_EQ(call.stops.front().reached, colour) << "attribute maps only on the colour model";
    EXPECT_TRUE(call.at(kVBlankHandlerCopy).reached);
  }
}

// Actors 7, 8 and 9 set to state 0 with no sequence, side by side at Y $78,
// frame 0, bit 4 of the attribute set and the other bits kept.
TEST(SceneScreenPreparation, ClosingScreenActorsStandSideBySide) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  const StoppedCall call = frame(m, place_closing_screen_actors, 0, [](QVContext* x) {
    for (const uint16_t a : {w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) put(x, a, {1, 2, 3, 0x81, 4, 5, 6});
  }, {0x436A, 0x4379, 0x4384});
  for (const uint16_t setter : {0x436A, 0x4379, 0x4384}) EXPECT_EQ(call.at(setter).bc, 0) << std::hex << setter;
  struct Placed {
    uint16_t record;
    uint8_t x;
  };
  for (const Placed& p : {Placed{w_scene_actor_7, 0x30}, Placed{w_scene_actor_8, 0x60}, Placed{w_scene_actor_9, 0x88}}) {
    expect_bytes(c, {{p.record, 0x78}, {uint16_t(p.record + 1), p.x}, {uint16_t(p.record + 2), 0}, {uint16_t(p.record + 3), 0x91}});
  }
}

// The copiers put each template's 20 bytes in its slot; a call of the copy
// from bank 16 reaches the target's bank and comes back to bank 16 with the
// target's BC, DE and HL.
TEST(SceneFarCallSnippets, CopiesRunFromRamAndComeBackToBank16) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  frame(m, install_jump_machine_snippet);
  EXPECT_EQ(memory_bytes(c, w_farcall_snippets, w_farcall_snippets + 0x14), rom_bytes_of(0x16, jump_machine_snippet, 20));
  frame(m, install_motion_snippet);
  frame(m, install_tile_reveal_snippet);
  EXPECT_EQ(memory_bytes(c, w_farcall_snippets, w_farcall_snippets + 0x14), rom_bytes_of(0x16, motion_snippet, 20));
  EXPECT_EQ(memory_bytes(c, w_farcall_snippets + 0x20, w_farcall_snippets + 0x34), rom_bytes_of(0x16, tile_reveal_snippet, 20));
  // Outside scene 6 the tile reveal returns at once.
  const StoppedCall call = frame(m, w_farcall_snippets + 0x20, 0, [](QVContext* x) {
    memory(x, w_scene_select) = 1;
    x->b = 0x12; x->c = 0x34; x->d = 0x56; x->e = 0x78; x->h = 0x9A; x->l = 0xBC;
  }, {queue_scene_tile_update});
  EXPECT_EQ(call.at(queue_scene_tile_update).rom_bank, 0x11);
  EXPECT_EQ(call.at(queue_scene_tile_update).h_rom_bank, 0x11);
  EXPECT_EQ(c->rom_bank, 0x16);
  EXPECT_EQ(memory(c, h_rom_bank), 0x16);
  EXPECT_EQ(bc(c), 0x1234);
  EXPECT_EQ(de(c), 0x5678);
  EXPECT_EQ(qv_hl(c), 0x9ABC);
}

// Off: STAT bit 6 and IE bit 1 cleared; on: both set; either way IF is 0 and
// the other interrupts stay enabled.
TEST(SceneLineInterruptSwitches, SwitchTheLineInterruptAndDropRequests) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  const auto fixture = [](uint8_t stat, uint8_t ie) {
    return [=](QVContext* x) {
      qv_write8(x, 0xFF40, 0x00);  // no interrupt requests of the display meanwhile
      x->io[0x41] = stat;
      x->io[0x0F] = 0x1F;
      x->io[QV_IO_IE] = ie;
    };
  };
  frame(m, switch_line_interrupt_off, 0, fixture(0xC8, 0x0F));
  EXPECT_EQ(c->io[0x41] & 0x40, 0);
  EXPECT_EQ(c->io[0x0F] & 0x1F, 0);
  EXPECT_EQ(c->io[QV_IO_IE], 0x0D);
  frame(m, switch_line_interrupt_on, 0, fixture(0x80, 0x01));
  EXPECT_EQ(c->io[0x41] & 0x40, 0x40);
  EXPECT_EQ(c->io[0x0F] & 0x1F, 0);
  EXPECT_EQ(c->io[QV_IO_IE], 0x03);
}

// The end of a first-screen load: on the colour model the first screen's
// palettes requested, the song $012C with the sound effect stopped, the fade,
// the LCD on with BG map 9C00 and 8x16 sprites, and the next step.
TEST(SceneFirstScreenLoadEnd, RequestsPalettesOnColourSongFadeAndLcd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    const StoppedCall call = frame(m, finish_first_screen_load, 0, [](QVContext* x) {
      qv_write8(x, 0xFF40, 0x00);
      memory(x, w_scene_select) = 1;
      memory(x, w_screen_step) = 0;
      memory(x, w_sound_stopped) = 0;
      memory(x, w_fade_active) = 0;
      put(x, h_sfx_request, {0x00, 0x05});
      memory(x, w_game_substate) = 2;
      memory(x, w_scene_timer) = 9;
    }, {run_colour_effect, restart_level_song, start_fade_in});
    const bool colour = model == QV_TEST_COLOUR;
    EXPECT_EQ(call.stops[0].reached, colour);
    if (colour) {
      EXPECT_EQ(call.stops[0].rom_bank, 0x16);
    }
    EXPECT_LT(call.at(restart_level_song).cycles, call.at(start_fade_in).cycles);
    expect_bytes(c, {{w_level_music, 0x01}, {w_level_music + 1, 0x2C}, {h_sfx_request, 0xFF}, {0xFFAC, 0x00},
                     {w_kqv_effect, 0}, {w_fade_active, 1}, {w_game_substate, 3}, {w_scene_timer, 0}});
    EXPECT_EQ(c->io[0x40], 0x8F);
  }
}

// The split presets as the first screens leave them; `keep` marks a byte
// the preset leaves as it was (the fixture's 0x11).
constexpr int keep = -1;
struct Preset {
  uint16_t entry;
  int scx, scy, upper_scy, lower_scy, bottom, top, lyc, rate, done;
  bool line_interrupt;
};

TEST(SceneRasterPresets, SetScrollSplitLinesAndTheLineInterrupt) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  for (const Preset& p : {Preset{preset_split_48, keep, 0xE0, keep, keep, 0x48, 0x46, 0x48, 0, keep, false},
                          Preset{preset_split_48_scroll_90, keep, 0x90, keep, keep, 0x48, 0x46, 0x48, 0, keep, false},
                          Preset{preset_split_1f, 0, 0xE0, 0x28, 0xD8, 0x6F, 0x1F, 0x1F, keep, 0x80, true},
                          Preset{preset_split_1f_scroll_x_60, 0x60, 0xE0, 0x28, 0xD8, 0x6F, 0x1F, 0x1F, keep, 0x80, true},
                          Preset{preset_split_1f_scroll_y_88, 0, 0x88, 0x28, 0xD8, 0x6F, 0x1F, 0x1F, keep, 0x80, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << p.entry);
    frame(m, p.entry, 0, [&](QVContext* x) {
      for (const uint16_t at : {uint16_t(h_scroll_x), uint16_t(h_scroll_y), uint16_t(w_raster_main_scx), uint16_t(w_raster_main_scy),
                                uint16_t(w_raster_upper_scy), uint16_t(w_raster_lower_scy), uint16_t(w_split_effect_rate),
                                uint16_t(w_split_effect_done)}) {
        memory(x, at) = 0x11;
      }
      memory(x, w_split_effect_count) = 0x28;
      memory(x, w_split_effect_length) = 0;
      x->io[0x41] = p.line_interrupt ? 0x80 : 0xC0;
      x->io[QV_IO_IE] = p.line_interrupt ? 0x01 : 0x03;
    });
    const auto expect = [&](uint16_t at, int value) {
      EXPECT_EQ(memory(c, at), value == keep ? 0x11 : value) << std::hex << at;
    };
    expect(h_scroll_x, p.scx);
    expect(w_raster_main_scx, p.scx);
    expect(h_scroll_y, p.scy);
    expect(w_raster_main_scy, p.scy);
    expect(w_raster_upper_scy, p.upper_scy);
    expect(w_raster_lower_scy, p.lower_scy);
    expect(w_split_effect_rate, p.rate);
    expect(w_split_effect_done, p.done);
    expect_bytes(c, {{w_raster_split_bottom, uint8_t(p.bottom)}, {uint16_t(w_raster_split_bottom + 1), uint8_t(p.bottom)},
                     {w_raster_split_top, uint8_t(p.top)}, {uint16_t(w_raster_split_top + 1), uint8_t(p.top)},
                     {w_split_effect_length, 0x28}});
    EXPECT_EQ(c->io[0x45], p.lyc);
    EXPECT_EQ((c->io[0x41] & 0x40) != 0, p.line_interrupt);
    EXPECT_EQ((c->io[QV_IO_IE] & 0x02) != 0, p.line_interrupt);
  }
}

// A first-screen load from the step list: scene S, screen N, with the sound
// all stopped and the LCD on.
void first_screen_fixture(QVContext* c, uint8_t scene, uint8_t screen) {
  qv_write8(c, 0xFF40, 0x83);
  memory(c, w_scene_select) = scene;
  memory(c, w_screen_step) = screen;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_game_substate) = 2;
  memory(c, w_scene_timer) = 7;
}

// What every first-screen load leaves, whichever scene and screen; scene 2's
// first screen has its own OBJ palette 1 target.
void expect_first_screen_loaded(QVContext* c, uint8_t obp1 = 0x2E) {
  expect_bytes(c, {{w_screen_family, 1}, {w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD2}, {w_fade_obp1, obp1},
                   {w_split_effect_count, 0x28}, {w_split_effect_speed, 1}, {w_split_effect_shift, 0},
                   {w_split_effect_length, 0x28}, {w_scene_busy, 1}, {w_raster_mode, 1},
                   {w_level_music, 0x01}, {w_level_music + 1, 0x2C}, {w_fade_active, 1},
                   {w_game_substate, 3}, {w_scene_timer, 0}});
  EXPECT_EQ(c->io[0x40], 0x8F);
}

// Each scene and screen: the player figure's animation (B, C; 0xFFFF: none),
// its place, the actor set to a state (its setter and B, C), and the actors
// placed, then the preset's split line.
struct Placing {
  uint8_t scene, screen;
  uint16_t animation;
  int player_y, player_x;
  uint16_t setter, setter_bc;
  std::vector<ByteAt> placed;
  uint8_t lyc;
};

constexpr uint16_t kNoCall = 0xFFFF;

std::vector<ByteAt> placed_at(uint16_t record, uint8_t y, uint8_t x) { return {{record, y}, {uint16_t(record + 1), x}}; }

std::vector<ByteAt> joined(std::initializer_list<std::vector<ByteAt>> parts) {
  std::vector<ByteAt> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(SceneFirstScreenLoader, PlacesEachScenesFiguresOnEachScreen) {
  const std::vector<Placing> cases = {
      {1, 0, kNoCall, keep, keep, kNoCall, 0, {}, 0x48},
      {1, 1, kNoCall, keep, keep, kNoCall, 0,
       joined({placed_at(w_scene_actor_7, 0x3C, 0xE8), placed_at(w_scene_actor_8, 0x40, 0xD8), placed_at(w_scene_actor_9, 0x44, 0xE6),
            placed_at(w_scene_actor_1, 0x38, 0xDC), {{w_actor3_follow, 1}}}), 0x1F},
      {2, 0, kNoCall, keep, keep, 0x4496, 0x0100,
       joined({placed_at(w_scene_actor_6, 0x30, 0x80), placed_at(w_scene_actor_3, 0x38, 0x80), placed_at(w_scene_actor_0, 0x34, 0x84),
            placed_at(w_scene_actor_4, 0x38, 0xD0), {{uint16_t(w_scene_actor_6 + 3), 0x80}, {uint16_t(w_scene_actor_0 + 3), 0x80},
            {uint16_t(w_scene_actor_4 + 3), 0x10}}}), 0x48},
      {2, 1, 0x2D00, 0x38, 0x58, kNoCall, 0, {}, 0x1F},
      {3, 0, 0x0400, 0x30, 0x48, kNoCall, 0,
       joined({placed_at(w_scene_actor_6, 0x10, 0x88), placed_at(w_scene_actor_0, 0x0C, 0x50), placed_at(w_scene_actor_1, 0x0C, 0x38),
            placed_at(w_scene_actor_2, 0x0C, 0x20)}), 0x48},
      {3, 1, kNoCall, keep, keep, kNoCall, 0,
       joined({placed_at(w_scene_actor_3, 0xD8, 0x38), placed_at(w_scene_actor_4, 0xD8, 0x80), placed_at(w_scene_actor_0, 0xD8, 0x30),
            placed_at(w_scene_actor_6, 0xD8, 0x88)}), 0x1F},
      {3, 2, 0x0200, 0x30, 0x20, kNoCall, 0,
       joined({placed_at(w_scene_actor_3, 0x0C, 0x60), placed_at(w_scene_actor_4, 0x0C, 0x70), placed_at(w_scene_actor_5, 0x0C, 0x68)}), 0x1F},
      {4, 0, 0x0400, 0x38, 0x48, 0x460E, 0x0100,
       joined({placed_at(w_scene_actor_7, 0x58, 0x58), placed_at(w_scene_actor_6, 0x10, 0x88), placed_at(w_scene_actor_0, 0x0C, 0x50),
            placed_at(w_scene_actor_1, 0x0C, 0x38), placed_at(w_scene_actor_2, 0x0C, 0x20), placed_at(w_scene_actor_3, 0x0C, 0x70),
            placed_at(w_scene_actor_4, 0x0C, 0x80), placed_at(w_scene_actor_5, 0x0C, 0x78)}), 0x48},
      {4, 1, 0x0704, 0xF8, 0x50, kNoCall, 0, {}, 0x1F},
      {4, 2, 0x2A04, 0x38, 0x50, kNoCall, 0, placed_at(w_scene_actor_3, 0x4A, 0x58), 0x1F},
      {5, 2, kNoCall, 0x70, 0x28, kNoCall, 0,
       joined({placed_at(w_scene_actor_7, 0x5C, 0x30), placed_at(w_scene_actor_8, 0x60, 0x40), placed_at(w_scene_actor_9, 0x64, 0x38),
            placed_at(w_scene_actor_0, 0x78, 0x30), placed_at(w_scene_actor_1, 0x78, 0x40), placed_at(w_scene_actor_2, 0x78, 0x30),
            placed_at(w_scene_actor_6, 0x88, 0x38), placed_at(w_scene_actor_3, 0x70, 0x38), placed_at(w_scene_actor_4, 0x70, 0x28),
            placed_at(w_scene_actor_5, 0x70, 0x30)}), 0x48},
      {6, 0, kNoCall, 0x40, 0xE8, 0x468D, 0x0100, placed_at(w_scene_actor_0, 0x50, 0x80), 0x48},
      {6, 1, kNoCall, 0x40, 0xE8, 0x46AF, 0x0100, placed_at(w_scene_actor_3, 0x10, 0x68), 0x1F},
  };
  // On the monochrome model, where no colour effect gives the actors their
  // palette numbers.
  for (const Placing& p : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << int(p.scene) << " screen " << int(p.screen));
    Machines m(QV_TEST_MONOCHROME);
    QVContext* c = m.dispatched.get();
    const StoppedCall call = frame(m, load_first_scene_screen, 0, [&](QVContext* x) {
      first_screen_fixture(x, p.scene, p.screen);
      put(x, w_player_screen_y, {0x11, 0x11});
    }, {set_up_scene_player, p.setter});
    expect_first_screen_loaded(c, p.scene == 2 && p.screen == 0 ? 0x92 : 0x2E);
    EXPECT_EQ(call.stops[0].reached, p.animation != kNoCall);
    if (p.animation != kNoCall) {
      EXPECT_EQ(call.stops[0].bc, p.animation);
    }
    if (p.setter != kNoCall) {
      EXPECT_EQ(call.at(p.setter).bc, p.setter_bc);
    }
    EXPECT_EQ(memory(c, w_player_screen_y), p.player_y == keep ? 0x11 : p.player_y);
    EXPECT_EQ(memory(c, w_player_screen_x), p.player_x == keep ? 0x11 : p.player_x);
    expect_bytes(c, p.placed);
    EXPECT_EQ(c->io[0x45], p.lyc);
  }
}

// On the colour model the first screen's palettes are requested and the
// attribute maps cleared; on the monochrome model neither, and the graphics
// come from banks 51 and 52. Scene 6 puts the jump machine's far call in RAM.
TEST(SceneFirstScreenLoader, ModelsDifferOnlyInPalettesAndGraphicsBanks) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    const StoppedCall call = frame(m, load_first_scene_screen, 0, [](QVContext* x) { first_screen_fixture(x, 6, 0); },
                                   {run_colour_effect, clear_attribute_maps, load_screen_graphics_from_bank_b,
                                    load_screen_maps_from_bank_b});
    const bool colour = model == QV_TEST_COLOUR;
    expect_first_screen_loaded(c);
    EXPECT_EQ(call.stops[0].reached, colour);
    if (colour) {
      EXPECT_EQ(call.stops[0].a, 1) << "effect 1, the first screen's palettes";
    }
    EXPECT_EQ(call.stops[1].reached, colour);
    EXPECT_EQ(call.at(load_screen_graphics_from_bank_b).bc >> 8, colour ? 0x11 : 0x51);
    EXPECT_EQ(call.at(load_screen_maps_from_bank_b).bc >> 8, colour ? 0x12 : 0x52);
    EXPECT_EQ(memory(c, w_kqv_effect), 0);
    EXPECT_EQ(memory_bytes(c, w_farcall_snippets, w_farcall_snippets + 0x14), rom_bytes_of(0x16, jump_machine_snippet, 20));
    if (!colour) {
      // Bank 52 gives scene 6's first screen its map and the shared map.
      EXPECT_EQ(memory_bytes(c, 0x9800, 0x9C00), decode_stream(0x52, 0x52CF).bytes);
      EXPECT_EQ(memory_bytes(c, 0x9C00, 0xA000), decode_stream(0x52, 0x57FD).bytes);
    }
  }
}

// The closing-screen loader: family 2, both far calls in RAM, the fade
// targets, the split frame taking its scroll from the section's preset, the
// three actors, the line interrupt off, the song $012F and the next step.
TEST(SceneClosingScreenLoader, BuildsTheClosingScreenInOneCall) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    const StoppedCall call = frame(m, load_closing_scene_screen, 0, [](QVContext* x) {
      first_screen_fixture(x, 3, 1);
      memory(x, w_game_substate) = 0x17;
      x->io[0x41] = 0xC0;
      x->io[QV_IO_IE] = 0x03;
    }, {kClosingPaletteRequest, 0x6D5C, place_closing_screen_actors, kSectionPaletteRequest});
    const bool colour = model == QV_TEST_COLOUR;
    EXPECT_EQ(call.stops[0].reached, colour);
    if (colour) {
      EXPECT_EQ(call.stops[0].a, 2) << "effect 2, the closing screen's palettes";
    }
    // The preset's request of the section's palettes goes out on both models.
    EXPECT_EQ(call.at(kSectionPaletteRequest).a, 9);
    EXPECT_LT(call.at(place_closing_screen_actors).cycles, call.at(0x6D5C).cycles);
    EXPECT_EQ(memory_bytes(c, w_farcall_snippets, w_farcall_snippets + 0x14), rom_bytes_of(0x16, motion_snippet, 20));
    EXPECT_EQ(memory_bytes(c, w_farcall_snippets + 0x20, w_farcall_snippets + 0x34), rom_bytes_of(0x16, tile_reveal_snippet, 20));
    expect_bytes(c, {{w_screen_family, 2}, {w_screen_step, 1}, {w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD2}, {w_fade_obp1, 0xFE},
                     {w_scene_busy, 1}, {w_raster_mode, 1}, {w_raster_scroll_source, 1}, {w_timeline_phase, 0},
                     {w_timeline_step, 0}, {w_scene_actor_8, 0x78}, {uint16_t(w_scene_actor_8 + 1), 0x60},
                     {w_level_music, 0x01}, {w_level_music + 1, 0x2F}, {w_kqv_effect, 0}, {w_fade_active, 1},
                     {w_game_substate, 0x18}, {w_scene_timer, 0}});
    EXPECT_EQ(c->io[0x40], 0x8F);
    EXPECT_EQ(c->io[0x41] & 0x40, 0) << "line interrupt off";
    EXPECT_EQ(c->io[QV_IO_IE] & 0x02, 0);
  }
}

}  // namespace
