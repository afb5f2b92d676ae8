// The level's music restore, the effect countdown, the instruction templates,
// the reset of the player's conditions, the STAT switches, the level exits and
// the motion step.

#include "support/fixtures.h"

namespace {

// Runs single routines of bank 0 from a prepared state and checks the registers and memory they
// leave. In most tests a lambda presets the machine, run_on_both_engines runs the routine, and the
// checks read the context it returns, so the cases share nothing. The motion step differs: one
// machine is kept over three calls, since each call goes on from the counter the last one left.
// The template test runs no code and only compares ROM bytes.
uint16_t music_request(QVContext* ctx) { return uint16_t(memory(ctx, w_music_request) << 8 | memory(ctx, 0xC69B)); }

TEST(LevelMusic, LevelSongOrTheTileSetsSong) {
  // Indexed by w_tileset_select. EEEE is the value the request holds before the call, so it stands
  // for no request written; select 8 gives 0345, the same as the level's own song set below.
  const uint16_t by_tileset[17] = {0xEEEE, 0xEEEE, 0xEEEE, 0x0126, 0xEEEE, 0x0122, 0xEEEE, 0x0124, 0x0345,
                                   0x0125, 0xEEEE, 0x0123, 0xEEEE, 0x0127, 0xEEEE, 0xEEEE, 0xEEEE};
  for (int alternative = 0; alternative < 2; ++alternative) {
    for (uint8_t select = 0; select < 17; ++select) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, restore_level_music, [&](QVContext* c) {
        memory(c, w_music_replaced) = 1;
        memory(c, w_alt_tileset_active) = uint8_t(alternative);
        memory(c, w_tileset_select) = select;
        put(c, w_level_music, {0x03, 0x45});
        put(c, w_music_request, {0xEE, 0xEE});
      });
      EXPECT_EQ(music_request(ctx.get()), alternative ? by_tileset[select] : 0x0345) << alternative << " " << int(select);
      // Cleared in every case, even where the tile set requests no song and the EEEE stays.
      EXPECT_EQ(memory(ctx.get(), w_music_replaced), 0);
    }
  }
}

TEST(EffectCountdown, StartsOnlyWhenNoneRuns) {
  for (const uint8_t running : {0, 5}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, start_effect_countdown, [&](QVContext* c) {
      memory(c, w_effect_timer) = running;
      memory(c, w_shake_by_player) = 1;
      c->b = 0x20;
    });
    // With 0 running, B's 20 is taken as the new count and the shake flag is cleared; with 5
    // running, the count and the flag both stay.
    EXPECT_EQ(memory(ctx.get(), w_effect_timer), running ? running : 0x20);
    EXPECT_EQ(memory(ctx.get(), w_shake_by_player), running ? 1 : 0);
  }
}

TEST(InstructionTemplates, BytesThatOtherBanksCopy) {
  const uint8_t expected[] = {0xC3, 0x80, 0xCA, 0xF5, 0xC5, 0xD5, 0xC3, 0x40, 0xCA, 0xC3, 0xC0,
                              0xCA, 0xC3, 0x00, 0xCB, 0xC3, 0x40, 0xCB, 0xFA, 0x55, 0xC6};
  for (size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(rom_data[0x2861 + i], expected[i]) << i;
}

TEST(PlayerConditions, ResetClearsEveryConditionAndRequestsItsSound) {
  const uint16_t cleared[] = {w_alt_tileset_active, w_form_modes, 0xC735, w_form_class, w_object_pass_hold,
                              w_timed_state_countdown, 0xC703, w_form_flag_22,
                              w_player_a0_form_phase, w_form_flag_0b, w_player_grab_phase, w_player_link_phase,
                              w_form_b0_active, w_form_b8_active, w_player_attach, w_form_bc_active,
                              w_form_c4_active, w_form_cc_active, w_form_flag_2a, w_block_break_lock, w_form_e4_phase,
                              w_player_effect_on};
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, reset_player_conditions, [&](QVContext* c) {
    // A nonzero mark, so that a byte the reset skips shows up below.
    for (uint16_t address : cleared) memory(c, address) = 0x5A;
    memory(c, w_scroll_shake_y) = 0x5A;
  });
  for (uint16_t address : cleared) EXPECT_EQ(memory(ctx.get(), address), 0) << std::hex << address;
  // The counter-check: this byte got the same mark but is not among the cleared ones, so a reset
  // that wiped too much would fail here.
  EXPECT_EQ(memory(ctx.get(), w_scroll_shake_y), 0x5A);
  EXPECT_EQ(requested_sound_effect(ctx.get()), 0x13);
  EXPECT_EQ(ctx->a, 0);
}

// Both run away from line 0, where writing LYC = 0 would request the STAT
// interrupt anew.
TEST(SplitScreen, StatInterruptOffAndLycInterruptOn) {
  QVContextPtr off = run_on_both_engines(QV_TEST_COLOUR, stat_interrupt_off, [](QVContext* c) {
    run_to_line(c, 0x10);
    c->io[QV_IO_IF] = 0x03;
    c->io[QV_IO_IE] = 0x03;
    qv_write8(c, 0xFF45, 0x40);
    qv_write8(c, 0xFF41, 0x40);
  });
  // Only the low five bits of IF are interrupt flags; the mask leaves out the unused upper ones.
  EXPECT_EQ(off->io[QV_IO_IF] & 0x1F, 0);
  EXPECT_EQ(off->io[QV_IO_IE], 0x01);
  EXPECT_EQ(off->io[0x45], 0);
  EXPECT_EQ(off->io[QV_IO_STAT] & 0x78, 0);
  // EI takes effect one instruction late, so the enable may still be pending when the routine
  // returns.
  EXPECT_EQ(off->ime | off->ime_pending, 1);
  EXPECT_EQ(qv_hl(off.get()), 0xFFFF);

  QVContextPtr on = run_on_both_engines(QV_TEST_COLOUR, lyc_interrupt_on, [](QVContext* c) {
    run_to_line(c, 0x10);
    c->io[QV_IO_IF] = 0x03;
  });
  EXPECT_EQ(on->io[QV_IO_IF] & 0x1F, 0);
  EXPECT_EQ(on->io[QV_IO_IE], 0x03);
  EXPECT_EQ(on->io[QV_IO_STAT] & 0x40, 0x40);
  // This routine leaves the master enable off; it only prepares IE and STAT.
  EXPECT_EQ(on->ime, 0);
  EXPECT_EQ(qv_hl(on.get()), 0xFF41);
}

TEST(LevelExits, NextGameStateAndStep) {
  struct Case {
    uint16_t entry;
    uint8_t state6_request, scene;
    uint8_t state, step;
  };
  const Case cases[] = {
      {0x28E0, 1, 0, 6, 0},     {0x28E0, 0, 0, 1, 6}, {0x28E0, 0, 2, 0x0B, 0},
      {0x28F8, 1, 0, 1, 6},     // called directly: the map despite the request
      {0x28F8, 1, 3, 6, 0},     // through bank 27, which still honours it
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      memory(c, w_state6_request) = t.state6_request;
      memory(c, w_scene_select) = t.scene;
      memory(c, w_sound_stopped) = 0;
      memory(c, w_fade_active) = 0;
      // State 3 and step 9 occur in no expected result, so both bytes must have been written by
      // the exit.
      put(c, w_game_state, {3, 9});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_game_state), t.state) << std::hex << t.entry << " " << int(t.state6_request) << int(t.scene);
    EXPECT_EQ(memory(c, w_game_substate), t.step);
    EXPECT_EQ(memory(c, w_fade_active), 1);
    EXPECT_EQ(memory(c, w_sound_stopped), 1) << "sound stopped";
    // The mapped bank and its copy in high RAM must agree, or later code that restores from the
    // copy would map another bank.
    EXPECT_EQ(c->rom_bank, 1);
    EXPECT_EQ(memory(c, h_rom_bank), 1);
  }
}

TEST(MotionStep, ReadsTheTableForwardsAndEndsWithZero) {
  // Counter at DA10, P0 and P1 at DA11-DA12, the table T at DA20-DA22.
  QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  c->sp = 0xCFF0;
  put(c, 0xDA10, {3, 0x10, 0x80});
  put(c, 0xDA20, {0x01, 0x02, 0x04});
  const uint8_t p0_after[] = {0x11, 0x13, 0x17};
  for (int step = 0; step < 3; ++step) {
    // HL and DE are loaded anew for each call because the routine moves both. DE is the table's
    // end, DA23: less the counter 3 it gives DA20, then DA21 and DA22, so the table is read
    // forwards while the counter falls. P0 goes 10, 11, 13, 17. C = FF acts as -1, taking P1 from
    // 80 to 7F, 7E, 7D.
    qv_set_hl(c, 0xDA11);
    c->d = 0xDA;
    c->e = 0x23;
    c->c = 0xFF;
    call_routine(c, motion_step, Engine::dispatcher);
    EXPECT_EQ(memory(c, 0xDA11), p0_after[step]) << step;
    EXPECT_EQ(memory(c, 0xDA12), 0x80 - 1 - step);
    EXPECT_EQ(memory(c, 0xDA10), 2 - step);
    EXPECT_EQ(c->a, 2 - step);
    EXPECT_EQ(c->f_z, step == 2 ? 1 : 0);
    // B holds the counter as it was before this call's decrement, A the value after it.
    EXPECT_EQ(c->b, 3 - step);
    EXPECT_EQ(de(c), 0xDA20 + step);
    EXPECT_EQ(qv_hl(c), 0xDA10);
  }
}

}  // namespace
