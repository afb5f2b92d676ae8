// After a level: the level-end screen's set-up, its VBlank handler and colour
// cycle, the tally with its sprite steps, the save screen, the object return
// and the player's screen position that play uses.

#include "support/level_state.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

// Fills the state with values the routines are not expected to produce, so that a byte left alone
// can be told from one written. The six bytes at w_player_frame begin with frame 0x44 and end in
// 0x12, 0x34, which the first test reads back as w_player_anim_table 0x1234 when the player's
// animation is kept.
void level_end_fixture(QVContext* c, uint8_t stage, uint8_t bit1, uint8_t progress) {
  memory(c, w_stage_code) = stage;
  memory(c, w_level_bit1_set) = bit1;
  memory(c, w_progress_flags) = progress;
  memory(c, w_level) = 3;
  memory(c, w_sound_stopped) = 1;
  for (uint16_t a = 0xCBC8; a < 0xCBE0; ++a) memory(c, a) = 0x5A;
  put(c, w_player_frame, {0x44, 0x5A, 0x5A, 0x5A, 0x12, 0x34});
  memory(c, w_game_substate) = 0x51;
}

TEST(LevelEndScreen, SpritesSongAndScreen) {
  struct Case {
    int model;
    uint8_t stage, bit1, progress;
    uint16_t song;
  };
  // Song 0x0128 is expected only in the first case, where neither w_level_bit1_set nor bit 6 of
  // w_progress_flags is set. The third case is the one on the timed stage 0x51; the others are on
  // stage 0x04.
  for (const Case& t : {Case{QV_TEST_COLOUR, 0x04, 0, 0, 0x0128}, Case{QV_TEST_COLOUR, 0x04, 1, 0, 0x0129},
                        Case{QV_TEST_MONOCHROME, 0x51, 0, 0x40, 0x0129}, Case{QV_TEST_MONOCHROME, 0x04, 1, 0x40, 0x0129}}) {
    QVContextPtr ctx = run_level_routine(t.model, set_up_level_end_screen, [&](QVContext* c) {
      level_end_fixture(c, t.stage, t.bit1, t.progress);
      put(c, w_bcd_counter3, {0x01, 0x23});
      put(c, w_bcd_counter6, {0x01, 0x23, 0x45});
      // The level time 0229 is one below the record 0230, so it counts as a new best. That makes
      // w_new_best_time depend on the stage alone: it becomes 1 for stage 0x51 and stays 0 for
      // stage 0x04.
      put(c, w_level_timer, {0x02, 0x29});
      put(c, w_record_value, {0x02, 0x30});
      memory(c, w_new_best_time) = 0;
      put(c, h_camera_y, {1, 2, 3, 4});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << model_name(t.model) << " " << std::hex << int(t.stage) << int(t.bit1) << int(t.progress));
    EXPECT_EQ(memory(c, w_game_substate), 0x52);
    EXPECT_EQ(memory(c, w_soft_reset_lock), 1);
    // IE 0x01 leaves only the VBlank interrupt enabled. LCDC 0x87 has the LCD on (bit 7) and bit 3
    // clear, which shows the background map at 9800, where the counters are looked for below.
    EXPECT_EQ(c->io[QV_IO_IE], 0x01);
    EXPECT_EQ(c->io[QV_IO_LCDC], 0x87);
    EXPECT_EQ(word_at(c, w_level_music), t.song);
    expect_bytes(c, {{w_player_screen_y, 0x80}, {w_player_screen_x, 0x30}, {w_level_kind, 0}, {w_fade_active, 1},
                     {w_fade_bgp, 0xD2}, {w_anim_tiles_delay, 0}});
    for (uint16_t a = h_camera_y; a <= 0xFFB0; ++a) EXPECT_EQ(memory(c, a), 0) << std::hex << a;
    // With bit 6 of w_progress_flags clear the screen starts its own animation, table 0x5269 from
    // frame 0. With it set, the fixture's table 0x1234 and frame 0x44 must come through unchanged.
    const bool own_animation = !(t.progress & 0x40);
    EXPECT_EQ(word_at(c, w_player_anim_table), own_animation ? 0x5269 : 0x1234);
    EXPECT_EQ(memory(c, w_player_frame), own_animation ? 0 : 0x44);
    // On the timed stage these scene bytes keep the fixture's 0x5A. On stage 0x04 CBC9 and CBCC
    // are set in either case, while CBD9 and CBDD change only when w_level_bit1_set is 1.
    const bool timed = t.stage == 0x51;
    EXPECT_EQ(memory(c, 0xCBC9), timed ? 0x5A : 0x80);
    EXPECT_EQ(memory(c, 0xCBCC), timed ? 0x5A : t.bit1 ? 2 : 0);
    EXPECT_EQ(memory(c, 0xCBD9), !timed && t.bit1 ? 0x70 : 0x5A);
    EXPECT_EQ(memory(c, 0xCBDD), !timed && t.bit1 ? 7 : 0x5A);
    EXPECT_EQ(memory(c, w_new_best_time), timed ? 1 : 0) << "the best time only for the timed level";
    // The counters in two-tile-high digits: 123 at 98E3, 12345 at 98EC.
    const uint8_t upper[] = {0xAE, 0xB0, 0xB2};
    // A digit's upper tile is 0xAC + 2 * digit, and its lower tile is the next number, one map row
    // (0x20) further on. So 1 gives 0xAE at 98E3 and 0xAF at 9903; the 5 that ends 12345 gives
    // 0xB6 at 98F0.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x98E3 + i)), upper[i]) << i;
      EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9903 + i)), upper[i] + 1) << i;
    }
    EXPECT_EQ(vram_bank_byte(c, 0, 0x98EC), 0xAE);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x98F0), 0xB6);
    // Its VBlank handler; on the colour model the fade started last has hooked
    // its upload into C804-C80A (SVBK = 3, jump to D600) and keeps the
    // handler's bytes in w_vblank_saved_bytes.
    const uint8_t* handler = &rom_data[0x27 * 0x4000 + 0x1F4F];
    const uint8_t hook[] = {0x3E, 0x03, 0xE0, 0x70, 0xC3, 0x00, 0xD6};
    for (int i = 0; i < 66; ++i) {
      // The hook is seven bytes long and covers handler bytes 4 to 10; hence i - 4 indexes both
      // the hook and the saved bytes. The rest of the 66 bytes must equal the ROM copy on both
      // models.
      const bool hooked = is_colour(t.model) && i >= 4 && i < 11;
      EXPECT_EQ(memory(c, uint16_t(w_vblank_handler + i)), hooked ? hook[i - 4] : handler[i]) << i;
      if (hooked) {
        EXPECT_EQ(memory(c, uint16_t(w_vblank_saved_bytes + i - 4)), handler[i]) << i;
      }
    }
  }
}

TEST(LevelEndScreen, VBlankHandlerRedrawsTheCounters) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, kRamCode, [](QVContext* c) {
      map_rom_bank(c, kLevelBank);
      // The handler is installed while the state is being prepared, so the run itself covers only
      // the interrupt. Bit 7 of LCDC is then cleared: with the LCD off, VRAM can be written at any
      // time.
      call_routine(c, install_level_end_vblank_handler, Engine::interpreter);
      qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
      put(c, w_bcd_counter3, {0x09, 0x87});
      put(c, w_bcd_counter6, {0x06, 0x54, 0x32});
      memory(c, h_scroll_y) = 0x12;
      memory(c, h_scroll_x) = 0x34;
      wram_byte(c, 3, w_kqv_fade_buffer) = 0x1F;
      qv_write8(c, 0xFF70, 1);  // the counters are read from the bank mapped
      memory(c, w_vblank_done) = 0;
      // The code is just NOP and RET, so everything checked below is the handler's work. IME, IE
      // and the VBlank bit of IF are set by hand, so the interrupt is pending as soon as the code
      // starts.
      put(c, kRamCode, {0x00, 0xC9});
      c->ime = 1;
      c->io[QV_IO_IF] = 0x01;
      c->io[QV_IO_IE] = 0x01;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model_name(model));
    // Only the first digit of each counter is checked: 9 of 987 gives tile 0xBE, and 6 of 65432
    // gives 0xB8.
    EXPECT_EQ(vram_bank_byte(c, 0, 0x98E3), 0xAC + 2 * 9);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x98EC), 0xAC + 2 * 6);
    EXPECT_EQ(c->io[0x42], 0x12);
    EXPECT_EQ(c->io[0x43], 0x34);
    EXPECT_EQ(memory(c, w_vblank_done), 1);
    EXPECT_EQ(c->wram_bank, 1) << "SVBK as it was, after bank 3 for the palette";
  }
}

// Every fourth frame BG palette 0 steps through the eight stored palettes.
TEST(LevelEndScreen, ColourCycle) {
  // Frame 0x04 has its low two bits clear and takes a step, 0x05 does not. Starting from step 7
  // checks the wrap to 0, starting from step 0 an ordinary step to 1.
  for (uint8_t frame : {0x04, 0x05}) {
    for (uint8_t step : {0, 7}) {
      QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, cycle_level_end_palette, [&](QVContext* c) {
        memory(c, w_frame_counter) = frame;
        wram_byte(c, 3, w_palette_cycle_step) = step;
        for (int i = 0; i < 8; ++i)
          memory(c, uint16_t(w_bg_palettes + i)) = wram_byte(c, 3, uint16_t(w_kqv_fade_buffer + i)) = 0x5A;
        qv_write8(c, 0xFF70, 2);
      });
      QVContext* c = ctx.get();
      const bool steps = (frame & 3) == 0;
      const int next = (step + 1) & 7;
      EXPECT_EQ(wram_byte(c, 3, w_palette_cycle_step), steps ? next : step);
      for (int i = 0; i < 8; ++i) {
        // A palette is eight bytes, four colours of two bytes each, and the step is advanced
        // before the copy. From step 0 the bytes therefore come from offset 0x236C + 8 in bank 27,
        // and from step 7 from 0x236C itself.
        const uint8_t expected = steps ? rom_data[0x27 * 0x4000 + 0x236C + 8 * next + i] : 0x5A;
        EXPECT_EQ(memory(c, uint16_t(w_bg_palettes + i)), expected) << i;
        EXPECT_EQ(wram_byte(c, 3, uint16_t(w_kqv_fade_buffer + i)), expected) << i;
      }
      EXPECT_EQ(c->wram_bank, steps ? 1 : 2) << "SVBK untouched on the other frames";
    }
  }
}

TEST(Tally, CountsTheCounterIntoTheTotal) {
  struct Case {
    std::array<uint8_t, 2> counter3;
    std::array<uint8_t, 3> counter6;
    uint8_t pressed;
    std::array<uint8_t, 2> counter3_after;
    std::array<uint8_t, 3> counter6_after;
    int sound;
    uint8_t state, substate;
  };
  // With no button one unit moves per call, with sound 0xD9. A or START moves the whole counter at
  // once: 123 and 1000 give 1123. In the last case 999 added to 99950 would pass 99999, so the
  // total stops there and the counter is emptied all the same. An empty counter lets B leave, but
  // not SELECT.
  const Case cases[] = {
      {{0x01, 0x23}, {0x00, 0x10, 0x00}, 0, {0x01, 0x22}, {0x00, 0x10, 0x01}, 0xD9, 3, 0x53},
      {{0x01, 0x23}, {0x00, 0x10, 0x00}, PAD_A, {0x00, 0x00}, {0x00, 0x11, 0x23}, -1, 3, 0x53},  // no leaving yet
      {{0x00, 0x00}, {0x00, 0x10, 0x00}, PAD_B, {0x00, 0x00}, {0x00, 0x10, 0x00}, -1, 0x0A, 0x00},
      {{0x00, 0x00}, {0x00, 0x10, 0x00}, PAD_SELECT, {0x00, 0x00}, {0x00, 0x10, 0x00}, -1, 3, 0x53},
      {{0x09, 0x99}, {0x09, 0x99, 0x50}, PAD_START, {0x00, 0x00}, {0x09, 0x99, 0x99}, -1, 3, 0x53},  // stops at 99999
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_level_tally, [&](QVContext* c) {
      level_end_fixture(c, 0x04, 0, 0);
      put(c, w_bcd_counter3, {t.counter3[0], t.counter3[1]});
      put(c, w_bcd_counter6, {t.counter6[0], t.counter6[1], t.counter6[2]});
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_ignore_held) = 0;
      // This must follow level_end_fixture, which puts 0x51 in the sub-state. The two bytes are
      // the state and the sub-state after it.
      put(c, w_game_state, {3, 0x53});
      put(c, h_sfx_request, {0xEE, 0xEE});
      // 0x13 is the step at which the animation test below ends its loop, so the tally is entered
      // with the player's animation already finished.
      memory(c, w_player_anim_counter) = 0x13;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter3[0]) << int(t.counter3[1]) << " pressed " << int(t.pressed));
    // The literal addresses are the lower bytes of the two counters, which are stored high byte
    // first.
    expect_bytes(c, {{w_bcd_counter3, t.counter3_after[0]}, {0xD50F, t.counter3_after[1]},
                     {w_bcd_counter6, t.counter6_after[0]},
                     {0xD50C, t.counter6_after[1]}, {0xD50D, t.counter6_after[2]}});
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    EXPECT_EQ(memory(c, w_game_state), t.state);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_ignore_held), 0) << "the suppress flag set and cleared in one call";
    if (t.state == 0x0A) {
      EXPECT_EQ(memory(c, w_return_substate), 0x55);
    }
  }
  // The timed stage leaves straight to sub-state 0x55 of the level state.
  QVContextPtr timed = run_level_routine(QV_TEST_COLOUR, run_level_tally, [](QVContext* c) {
    level_end_fixture(c, 0x51, 0, 0);
    put(c, w_bcd_counter3, {0, 0});
    memory(c, w_joy_pressed) = PAD_A;
    put(c, w_game_state, {3, 0x53});
    // Cleared first, so the 1 checked below shows that leaving started a fade.
    memory(c, w_fade_active) = 0;
  });
  expect_bytes(timed.get(), {{w_game_state, 3}, {w_game_substate, 0x55}, {w_return_substate, 0x55},
                             {w_fade_active, 1}});
}

// The 19 steps last 380 calls, with sound 0x16 entering steps 9 and 16.
TEST(TallyAnimation, PlayerStepsAndSceneRecords) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kRamCode, [](QVContext* c) {
    // A lone RET: the run only supplies a prepared level state, on which the steps are then called
    // one at a time.
    memory(c, kRamCode) = 0xC9;
    put(c, w_player_frame, {0x00});
    put(c, w_player_anim_counter, {0x00, 0x00});
  });
  QVContext* c = ctx.get();
  // Indexed by the step just entered, from 0 to 0x13. Entry 0 is the starting frame, which is not
  // compared because checks are made only when the counter changes.
  const uint8_t frames[20] = {0, 1, 2, 1, 2, 1, 2, 1, 3, 4, 5, 4, 5, 4, 5, 4, 7, 6, 8, 8};
  int calls = 0, sounds = 0;
  while (memory(c, w_player_anim_counter) != 0x13) {
    // Refilled before each call, so that a sound found afterwards was requested by that call and
    // not by an earlier one.
    put(c, h_sfx_request, {0xEE, 0xEE});
    const uint8_t step = memory(c, w_player_anim_counter);
    call_routine(c, step_tally_animation, Engine::dispatcher);
    ++calls;
    if (memory(c, w_player_anim_counter) != step) {
      EXPECT_EQ(memory(c, w_player_frame), frames[memory(c, w_player_anim_counter)])
          << "step " << int(memory(c, w_player_anim_counter));
      EXPECT_EQ(memory(c, 0xC74D), 0);
      if (requested_sound_effect(c) == 0x16) ++sounds;
      EXPECT_EQ(requested_sound_effect(c) == 0x16, memory(c, w_player_anim_counter) == 9 || memory(c, w_player_anim_counter) == 16);
    }
    // Ends the test if the counter never reaches 0x13, which would otherwise loop for ever.
    ASSERT_LE(calls, 400);
  }
  EXPECT_EQ(calls, 380);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(memory(c, w_player_frame), 8);

  // Record 1 every eighth tick: 1, 0, 2, 0, ...; record 3 every sixth call.
  memory(c, w_level_bit1_set) = 0;
  put(c, 0xCBCC, {0, 0, 0});
  std::vector<int> record1;
  // Samples are taken at ticks 0, 8, 16, 24 and 32. The fifth value is 1 again, so the pattern of
  // four repeats after 32 ticks.
  for (int tick = 0; tick < 40; ++tick) {
    memory(c, h_frame_tick) = uint8_t(tick);
    call_routine(c, cycle_scene_record_1, Engine::dispatcher);
    if (tick % 8 == 0) record1.push_back(memory(c, 0xCBCC));
  }
  EXPECT_EQ(record1, (std::vector<int>{1, 0, 2, 0, 1}));
  put(c, 0xCBDC, {3, 0, 0, 0});
  std::vector<int> record3;
  // h_frame_tick is no longer advanced here, so this record must keep its pace by counting its own
  // calls: it changes at calls 6, 12 and 18.
  for (int call = 1; call <= 18; ++call) {
    call_routine(c, alternate_scene_record_3, Engine::dispatcher);
    if (call % 6 == 0) record3.push_back(memory(c, 0xCBDC));
  }
  EXPECT_EQ(record3, (std::vector<int>{4, 3, 4}));
}

TEST(SaveScreen, ScreenAndTheMarksStepsVariables) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    // Two unrelated sub-states show that the routine adds one to whatever it finds, giving 0x57
    // and 0x13, and does not store a fixed value.
    for (uint8_t substate : {0x56, 0x12}) {
      QVContextPtr ctx = run_level_routine(model, build_save_screen, [&](QVContext* c) {
        memory(c, w_game_substate) = substate;
        put(c, w_step_timer, {0x5A});
        // Set beforehand, as are the step timer and the scroll bytes, so that the zeros expected
        // below must have been written by the routine.
        memory(c, w_vblank_map_request) = 0x85;
        put(c, h_scroll_y, {0x11, 0x00, 0x22});
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << model_name(model) << " " << std::hex << int(substate));
      EXPECT_EQ(memory(c, w_game_substate), substate + 1);
      expect_bytes(c, {{w_soft_reset_lock, 1}, {w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD2}, {w_fade_obp1, 0x2E},
                       {w_fade_step, 0}, {w_step_timer, 0},
                       {w_vblank_map_request, 0}, {w_bg_update_tiles, 0x99}, {0xC322, 0x46}, {w_fade_active, 1},
                       {h_scroll_y, 0}, {h_scroll_x, 0}});
      EXPECT_EQ(c->io[QV_IO_LCDC], 0x87);
    }
    // w_load_bank names the tiles' bank until the map's far call 00:070D,
    // which loads its own.
    QVContextPtr ctx = started_cartridge(model);
    map_rom_bank(ctx.get(), kLevelBank);
    // Stops on entry to the map loader, the last point at which the tiles' bank can still be seen.
    // The monochrome bank is 0x40 above the colour one, as with 4C and 0C for the level's tiles.
    run_until(ctx.get(), build_save_screen, load_screen_01_639e, Engine::dispatcher);
    EXPECT_EQ(memory(ctx.get(), w_load_bank), is_colour(model) ? 0x02 : 0x42);
  }
}

TEST(ObjectReturn, MarksTheEntryInItsBankAndFreesTheRecord) {
  struct Case {
    uint8_t reference, flags;
    int bank;
    uint8_t page;
    uint8_t entry_before, entry_after;
  };
  // References up to 0xBF are the page itself in bank 1. From 0xC0 each block of 0x20 is one bank
  // further on, with page 0xA0 + (reference & 0x1F): 0xDF is bank 2, page 0xBF. Flags 0x81 set bit
  // 7 of the entry and 0x01 sets bit 3, keeping the other bits, so 0x31 becomes 0x39.
  for (const Case& t : {Case{0xBF, 0x81, 1, 0xBF, 0x00, 0x80}, Case{0xC0, 0x01, 2, 0xA0, 0x00, 0x08},
                        Case{0xDF, 0x81, 2, 0xBF, 0x80, 0x80}, Case{0xE0, 0x01, 3, 0xA0, 0x31, 0x39},
                        Case{0xFF, 0x81, 3, 0xBF, 0x08, 0x88}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, return_object_to_map, [&](QVContext* c) {
      put(c, 0xC010, {t.flags, 0xB7, t.reference});
      map_cell(c, t.bank, t.page, 0xB7) = t.entry_before;
      // HL enters on the record's third byte, the reference; the entry's low address byte and the
      // flags lie just before it.
      qv_set_hl(c, 0xC012);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.reference));
    EXPECT_EQ(map_cell(c, t.bank, t.page, 0xB7), t.entry_after);
    EXPECT_EQ(memory(c, 0xC010), 0);
    // The entry's bank stays mapped on return and DE holds the entry's address, such as BFB7 for
    // reference 0xDF.
    EXPECT_EQ(memory(c, h_sram_bank), t.bank);
    EXPECT_EQ(de(c), t.page << 8 | 0xB7);
  }
}

TEST(PlayerScreenPosition, LowBytesAgainstTheScroll) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, place_player_on_screen, [](QVContext* c) {
    // Position bytes are high byte first, so Y is 0340 and X is 0700. Sprite coordinates are
    // offset by 16 down and 8 across: 0x40 - 0x20 + 0x10 is 0x30, and 0x00 - 0x10 + 0x08 wraps to
    // 0xF8.
    put(c, w_player_y, {0x03, 0x40, 0x07, 0x00});
    memory(c, h_scroll_y) = 0x20;
    memory(c, h_scroll_x) = 0x10;
  });
  expect_bytes(ctx.get(), {{w_player_screen_y, 0x30}, {h_sprite_y, 0x30}, {w_player_screen_x, 0xF8},
                           {h_sprite_x, 0xF8}});
}

TEST(ScreenLoaders, LevelEndAndTotalsMaps) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (uint16_t loader : Addresses{load_level_end_map, load_totals_map}) {
      const uint16_t map = loader == load_level_end_map ? 0x9800 : 0x9C00;
      QVContextPtr ctx = run_level_routine(model, loader, [&](QVContext* c) {
        qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
        // Both maps in both VRAM banks are filled, so the checks can show that the other map, and
        // on the monochrome model bank 1, are left alone.
        for (uint16_t a = 0x9800; a < 0xA000; ++a) vram_bank_byte(c, 0, a) = vram_bank_byte(c, 1, a) = 0x5A;
        memory(c, w_load_bank) = 0x11;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << model_name(model) << " " << std::hex << loader);
      const uint16_t other = map == 0x9800 ? 0x9C00 : 0x9800;
      EXPECT_NE(vram_bank_byte(c, 0, map), 0x5A);
      EXPECT_NE(vram_bank_byte(c, 0, uint16_t(map + 0x3FF)), 0x5A);
      EXPECT_EQ(vram_bank_byte(c, 0, other), 0x5A);
      // On the colour model VRAM bank 1 holds the map's attributes, compared here by their first
      // byte. Bank 0 must be selected again afterwards.
      EXPECT_EQ(vram_bank_byte(c, 1, map),
                is_colour(model) ? rom_data[0x27 * 0x4000 + (loader == load_level_end_map ? 0x2538 : 0x2739)] : 0x5A);
      EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0);
      // Only the level-end loader on the monochrome model leaves w_load_bank at the preset 0x11;
      // the other three combinations set it to 0x27.
      const bool sets_bank = is_colour(model) || loader == load_totals_map;
      EXPECT_EQ(memory(c, w_load_bank), sets_bank ? 0x27 : 0x11);
    }
  }
}

}  // namespace
