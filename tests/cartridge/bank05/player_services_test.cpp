// The player's per-frame services of bank 05 (the screen shake that may stun
// the player, the palette flashing), the band of the player's Y with the
// upward band change, and the player's sound requests.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

// Checks short routines of bank 05 by seeding the player's variables, running one entry and
// comparing the bytes it leaves. Each run's fixture maps bank 05, because the routines are named
// by addresses inside it. Variables a routine may write are often seeded with 0x5A, so a value
// left alone can be told from a written 0. Tests of one call get a context back from the run,
// while tests of pacing over several calls keep one pair of machines, so that timers carry over
// from call to call. The constant names the byte directly after the animation counter, which a
// stun clears with it.
constexpr uint16_t kAnimTick = w_player_anim_counter + 1;

TEST(PlayerServices, InstructionsStartWhereOtherCodeReliesOnThem) {
  // 7847 starts state 0x22; the shake ends with a JR at 78AE, whose
  // displacement 78AF begins the flashing's body.
  expect_instruction_starts(5, 0x77ED, {0x77F0, 0x77FA, 0x77FC, 0x7800, 0x780B, 0x7820, 0x782D, 0x7841, 0x7847,
                                        0x784F});
  expect_instruction_starts(5, 0x77CA, {0x77D2});
  // Each entry gives the address to decode from, the instruction's address, its opcode, its text
  // and the bank. Decoding must begin at a known start, since instructions differ in length and a
  // wrong start can read operands as opcodes.
  expect_fixed_instructions({{0x4264, 0x427C, 0xEA, "ld (C622),a", 5}, {0x4264, 0x427F, 0xC9, "ret", 5},
                             {0x6F8F, 0x6FAD, 0x3E, "ld a,0", 5}, {0x6F8F, 0x6FB6, 0xFA, "ld a,(C6B8)", 5},
                             {0x6F8F, 0x6FDC, 0xF0, "ldh a,(FFA9)", 5}, {0x6F8F, 0x6FEA, 0xFA, "ld a,(C6B8)", 5},
                             {0x6F8F, 0x7000, 0xC9, "the last ret", 5}});
  // This is the low byte of the operand C622 of the load at 427C, as addresses are stored low byte
  // first. Read as an opcode of its own, 0x22 is ld (hl+),a.
  EXPECT_EQ(rom_byte(5, 0x427D), 0x22);
  EXPECT_FALSE(starts_instruction(0x4264, 0x4266, 5)) << "4266 is an operand byte";
  EXPECT_FALSE(starts_instruction(0x77ED, 0x7842, 5)) << "7842 is an operand byte";
  EXPECT_EQ(decode_to(5, 0x7842, 0x7843), 0x7843u) << "the decode from 7842 meets the instruction at 7843";
}

// The defaults describe a player who does get stunned: 0x10 is the lowest timer that stuns, and no
// blocking flag is set. A case therefore changes only the field it is about, and a missing stun
// can be put down to that field.
struct ShakeFixture {
  uint8_t timer = 0x10, state = 0x00, facing = 0, crouch = 0;
  uint16_t flag = 0;  // a variable set to 1, or none
};

// Runs one call of the shake from a fully known state. Every variable that could block the stun is
// cleared before the fixture's own flag and crouch are set; in the other order the clearing would
// erase them.
QVContextPtr shake(int model, const ShakeFixture& f) {
  return run_on_both_engines(model, step_effect_timer, [&](QVContext* c) {
    map_bank_05(c);
    for (const uint16_t clear :
         Addresses{w_progress_flags, w_shake_by_player, w_player_action, w_inside_block_flag, w_alt_tileset_active,
                   w_player_link_phase, w_slow_floor_latch, w_on_object, w_player_crouch}) {
      memory(c, clear) = 0;
    }
    if (f.flag != 0) memory(c, f.flag) = 1;
    memory(c, w_effect_timer) = f.timer;
    memory(c, w_player_state) = f.state;
    memory(c, w_player_facing) = f.facing;
    memory(c, w_player_crouch) = f.crouch;
    // The zeros listed here are not what the bytes start with: a run without a stun is expected to
    // leave the frame at 0x5A. A 0 found in one of these bytes after a stun was therefore written
    // by the routine.
    preset_bytes(c, {{w_scroll_shake_y, 0}, {w_player_anim_table, 0}, {kTableLow, 0}, {w_player_anim_counter, 0},
                     {kAnimTick, 0},
                     {w_player_action_timer, 0}, {w_player_charge_timer, 0}, {w_player_attack_mode, 0},
                     {h_player_submode, 0}, {w_player_attr, 0}, {w_player_frame, 0}});
  });
}

// A shake of 0x10 stuns a player standing facing 0: state 0x22 with its table
// by model, frame 0x1B, the hop (action 1, action timer 0x0A), and the timer
// counted to 0x0F with the offset 2. Crouched there is no hop; facing 1 shows
// frame 0x1D.
TEST(ScreenShake, StunsAGroundedPlayer) {
  struct Case {
    // The first three fields are the input; the table, attribute, frame and action pair are what
    // the stun should leave.
    int model;
    uint8_t facing, crouch;
    uint16_t table;
    uint8_t attr, frame, action, action_timer;
  };
  // The first two rows differ only in the model, which changes the table and the attribute but not
  // the frame or the hop. The third changes facing and crouch together. Its action of 0 was
  // already there from the fixture, so it shows that no hop was set, while its action timer of 0
  // was written.
  const Case cases[] = {
      {QV_TEST_MONOCHROME, 0, 0, 0x42BD, 0, 0x1B, 1, 0x0A},
      {QV_TEST_COLOUR, 0, 0, 0x42FD, 2, 0x1B, 1, 0x0A},
      {QV_TEST_COLOUR, 1, 1, 0x42FD, 2, 0x1D, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " facing " << int(t.facing) << " crouch "
                                    << int(t.crouch));
    ShakeFixture f;
    f.facing = t.facing;
    f.crouch = t.crouch;
    const QVContextPtr ctx = shake(t.model, f);
    QVContext* c = ctx.get();
    // The table address is held high byte first, unlike the processor's own words, so it is read
    // as one word through a helper.
    EXPECT_EQ(word_at(c, w_player_anim_table), t.table);
    expect_bytes(c, {{w_player_state, 0x22}, {w_player_frame, t.frame}, {w_player_action, t.action},
                     {w_player_action_timer, t.action_timer},
                     {w_effect_timer, 0x0F}, {w_scroll_shake_y, 2}, {w_player_attr, t.attr},
                     {w_player_anim_counter, 0}, {kAnimTick, 0},
                     {w_player_charge_timer, 0}, {w_player_attack_mode, 0}, {h_player_submode, 0}});
  }
}

// Any of the conditions, a timer below 0x10, or state 0x0C or 0x22 only counts
// the timer down; the request of no sound shows in no state change.
TEST(ScreenShake, CountsOnlyWhenThePlayerIsNotFreeToBeStunned) {
  std::vector<ShakeFixture> fixtures;
  // Each of these flags is enough alone to prevent the stun, so they are set one at a time;
  // setting two together would hide one that had stopped working.
  for (const uint16_t flag : Addresses{w_shake_by_player, w_player_action, w_inside_block_flag, w_alt_tileset_active,
                                       w_player_link_phase, w_slow_floor_latch, w_on_object}) {
    fixtures.push_back({.flag = flag});
  }
  // These three keep every flag clear. 0x0F is one below the lowest timer that stuns, and state
  // 0x22 is the stun itself, which must not start again while the shake goes on.
  fixtures.push_back({.timer = 0x0F});
  fixtures.push_back({.state = 0x0C});
  fixtures.push_back({.state = 0x22});
  for (const ShakeFixture& f : fixtures) {
    SCOPED_TRACE(testing::Message() << std::hex << "flag " << f.flag << " timer " << int(f.timer) << " state "
                                    << int(f.state));
    const QVContextPtr ctx = shake(QV_TEST_COLOUR, f);
    // The shake goes on without the stun: 0x10 counts to 0x0F and 0x0F to 0x0E, and both have bit
    // 1 set, so the offset is 2. The frame still holding its seed shows that the stun's set-up did
    // not run.
    expect_bytes(ctx.get(), {{w_player_state, f.state}, {w_effect_timer, uint8_t(f.timer - 1)},
                             {w_scroll_shake_y, uint8_t((f.timer - 1) & 2)}, {w_player_frame, 0x5A}});
  }
}

// The offset follows bit 1 of the counted timer, 0 at the end; frozen while
// the progress flags are set; nothing at 0.
TEST(ScreenShake, AlternatesTheOffsetEveryTwoFrames) {
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    memory(c, w_effect_timer) = 0x20;
    // The timer stays above 0x10 for all six frames, so without this flag the first call would
    // stun the player and change his state.
    memory(c, w_shake_by_player) = 1;
    memory(c, w_progress_flags) = 0;
    memory(c, w_player_state) = 0;
  }
  // The timer counts 1F, 1E, 1D, 1C, 1B, 1A, and bit 1 of these is set, set, clear, clear, set,
  // set. The test is on the value after the count, so the first frame already shows 2.
  const uint8_t offsets[] = {2, 2, 0, 0, 2, 2};
  for (int frame = 0; frame < 6; ++frame) {
    // The fixture only maps the bank, because writing the timer here would restart the count on
    // each call.
    call_on_both(m, step_effect_timer, map_bank_05, {});
    expect_bytes(m.dispatched.get(), {{w_effect_timer, uint8_t(0x1F - frame)}, {w_scroll_shake_y, offsets[frame]},
                                      {w_player_state, 0}});
  }
  // A timer of 1 counts to 0 and writes the offset 0, which brings the screen back to rest. With
  // the timer already 0, or with progress set, the offset keeps its seed, so the routine leaves
  // before writing it.
  const struct {
    uint8_t timer, progress, timer_after, offset_after;
  } ends[] = {{1, 0, 0, 0}, {0, 0, 0, 0x5A}, {0x12, 1, 0x12, 0x5A}};
  for (const auto& t : ends) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, step_effect_timer, [&](QVContext* c) {
      map_bank_05(c);
      memory(c, w_effect_timer) = t.timer;
      memory(c, w_progress_flags) = t.progress;
      memory(c, w_scroll_shake_y) = 0x5A;
    });
    expect_bytes(ctx.get(), {{w_effect_timer, t.timer_after}, {w_scroll_shake_y, t.offset_after}});
  }
}

struct FlashCase {
  const char* what;
  int model;
  // The first five are the state before the call; the two below are the counter and attribute
  // after it.
  uint8_t counter, state, tick, alt, attr;
  uint8_t counter_after, attr_after;
};

TEST(PaletteFlashing, CountsThroughItsPhasesAndRestoresThePalette) {
  // Below 0x10 the counter holds while the hurt state lasts, then jumps to 0x10; on a multiple of
  // 8 that same call also toggles the palette. Tick 4 tells the later phases apart: it leaves 0x12
  // waiting but moves 0x13 to 0x14. At 0x17 the counter returns to 0 and the palette is set
  // outright instead of toggled, so it ends right from either half of the flash. On colour only
  // the low bits change, as 0xF4 becomes 0xF2.
  const FlashCase cases[] = {
      {"hurt: toggles every 8 ticks", QV_TEST_COLOUR, 5, 0x15, 0x10, 0, 0x02, 5, 0x00},
      {"hurt: waits between", QV_TEST_COLOUR, 5, 0x09, 0x11, 0, 0x02, 5, 0x02},
      {"the state ended", QV_TEST_MONOCHROME, 5, 0x00, 0x13, 0, 0x10, 0x10, 0x10},
      {"the state ended, on a tick of 8", QV_TEST_MONOCHROME, 5, 0x00, 0x18, 0, 0x10, 0x10, 0x00},
      {"closing, every 8 ticks", QV_TEST_COLOUR, 0x10, 0x00, 0x08, 1, 0x04, 0x11, 0x00},
      {"closing, between", QV_TEST_COLOUR, 0x12, 0x00, 0x04, 0, 0x02, 0x12, 0x02},
      {"fast, every 4 ticks", QV_TEST_COLOUR, 0x13, 0x00, 0x04, 0, 0x02, 0x14, 0x00},
      {"the end restores 2", QV_TEST_COLOUR, 0x17, 0x00, 0x0C, 0, 0xF4, 0x00, 0xF2},
      {"the end restores 4", QV_TEST_COLOUR, 0x17, 0x00, 0x0C, 1, 0xF2, 0x00, 0xF4},
      {"the end clears bit 4", QV_TEST_MONOCHROME, 0x17, 0x00, 0x00, 0, 0x13, 0x00, 0x03},
      {"idle", QV_TEST_COLOUR, 0, 0x09, 0x00, 0, 0x02, 0, 0x02},
  };
  for (const FlashCase& t : cases) {
    SCOPED_TRACE(t.what);
    const QVContextPtr ctx = run_on_both_engines(t.model, step_player_blink, [&](QVContext* c) {
      map_bank_05(c);
      memory(c, w_player_flash_timer) = t.counter;
      memory(c, w_player_state) = t.state;
      memory(c, h_frame_tick) = t.tick;
      memory(c, w_alt_tileset_active) = t.alt;
      memory(c, w_player_attr) = t.attr;
    });
    expect_bytes(ctx.get(), {{w_player_flash_timer, t.counter_after}, {w_player_attr, t.attr_after}});
  }
}

// Bands of 128 pixels count up from the foot of the level; high bytes other
// than 1 and 2 count as 0. B, D, E, H and L stay.
TEST(PlayerBand, IsTheBandOfThePlayersY) {
  // The pairs sit on both sides of the band edges. Up to 0x02FF the band is 6 less Y / 128 rounded
  // down: 0x027F / 128 gives 4, so band 2. 0x0380 is taken as 0x0080, which gives 1 and so band 5.
  const std::pair<uint16_t, uint8_t> cases[] = {{0x0280, 1}, {0x027F, 2}, {0x0200, 2}, {0x01FF, 3}, {0x0100, 4},
                                                {0x00FF, 5}, {0x0000, 6}, {0x0300, 6}, {0x0380, 5}};
  for (const auto& [y, band] : cases) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, band_of_player_y, [&](QVContext* c) {
      map_bank_05(c);
      put_position(c, y, 0x0100);
      c->b = 0x12;
      c->d = 0x34;
      c->e = 0x56;
      c->h = 0x78;
      c->l = 0x9A;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->c, band) << std::hex << y;
    EXPECT_EQ(c->b, 0x12);
    EXPECT_EQ(de(c), 0x3456);
    EXPECT_EQ(qv_hl(c), 0x789A);
  }
  // The storing form is checked with 0x01F0: 496 / 128 rounds down to 3, and 6 - 3 is band 3.
  const QVContextPtr shown = run_on_both_engines(QV_TEST_MONOCHROME, set_band_of_player_y, [](QVContext* c) {
    map_bank_05(c);
    put_position(c, 0x01F0, 0x0100);
    memory(c, w_view_band) = 0;
  });
  EXPECT_EQ(memory(shown.get(), w_view_band), 3);
}

// The upward change to band C: 128 pixels whatever the band, the direction
// assigned (4), sound 0xC5, the objects halted; the level's kind stays.
TEST(BandChangeUp, StartsAFullScrollUp) {
  // Band 5 is also the view band set below, so the second pass shows that the scroll starts in
  // full even when the band does not change.
  for (const uint8_t band : {uint8_t(2), uint8_t(5)}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, start_band_up, [&](QVContext* c) {
      map_bank_05(c);
      c->c = band;
      memory(c, w_view_band) = 5;
      // 0x0B has other bits set than the expected 4, so merging the direction into the old value
      // would give 0x0F and fail. The 0x68 pixels left over must likewise be replaced, not added
      // to.
      memory(c, w_band_scroll) = 0x0B;
      memory(c, w_band_scroll_left) = 0x68;
      memory(c, w_object_halt) = 0;
      memory(c, w_level_kind) = 1;
      put(c, h_sfx_request, {0x5A, 0x5A});
    });
    QVContext* c = ctx.get();
    expect_bytes(
        c,
        {{w_view_band, band}, {w_band_scroll, 4}, {w_band_scroll_left, 0x80}, {w_object_halt, 1}, {w_level_kind, 1}});
    EXPECT_EQ(requested_sound_effect(c), 0xC5);
  }
}

struct SoundCase {
  const char* what;
  uint16_t routine;
  uint8_t counter, anim_step, tick;
  // Where the sound does not vary, both fields hold the same number, so one check serves both
  // kinds of row.
  int effect, other_effect;  // -1: none requested; the divider picks between two
  uint8_t counter_after;
};

TEST(PlayerSounds, RequestByTheirPacing) {
  // A counter of 0x33 marks the routines that must leave the count alone. The sixth call comes
  // from 5, and a count of 0x20 also requests and resets, so the limit is tested as reached or
  // passed, not as equal. 0x1D + 1 is 30. Tick 0x1C is a multiple of 4 but not of 8, so it rules
  // out a faster pace.
  const SoundCase cases[] = {
      {"the footstep at a step of 4", 0x6F8F, 0x33, 4, 0, 0x04, 0x05, 0x33},
      {"no footstep between", 0x6F8F, 0x33, 1, 0, -1, -1, 0x33},
      {"the cycle's sound", 0x6FAD, 0x33, 1, 1, 0x12, 0x12, 0x33},
      {"the sixth call", 0x6FB6, 5, 0, 0, 0x08, 0x09, 0},
      {"before the sixth", 0x6FB6, 2, 0, 0, -1, -1, 3},
      {"a count left above", 0x6FB6, 0x20, 0, 0, 0x08, 0x09, 0},
      {"the eighth tick", 0x6FDC, 0x33, 0, 0x18, 0x0B, 0x0B, 0x33},
      {"between the ticks", 0x6FDC, 0x33, 0, 0x1C, -1, -1, 0x33},
      {"the thirtieth call", 0x6FEA, 0x1D, 0, 0, 0x33, 0x33, 0},
      {"before the thirtieth", 0x6FEA, 0x1C, 0, 0, -1, -1, 0x1D},
  };
  for (const SoundCase& t : cases) {
    SCOPED_TRACE(t.what);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.routine, [&](QVContext* c) {
      map_bank_05(c);
      memory(c, w_step_sound_timer) = t.counter;
      memory(c, w_player_anim_counter) = t.anim_step;
      memory(c, h_frame_tick) = t.tick;
      put(c, h_sfx_request, {0x5A, 0x5A});
    });
    QVContext* c = ctx.get();
    if (t.effect < 0) {
      EXPECT_EQ(memory(c, h_sfx_request), 0x5A) << "no request";
    } else {
      const int effect = requested_sound_effect(c);
      EXPECT_TRUE(effect == t.effect || effect == t.other_effect) << effect;
    }
    EXPECT_EQ(memory(c, w_step_sound_timer), t.counter_after);
  }
}

// The footstep keeps no count: twice at step 0, it requests twice.
TEST(PlayerSounds, TheFootstepKeepsNoCount) {
  Machines m(QV_TEST_COLOUR);
  for (int call = 0; call < 2; ++call) {
    call_on_both(m, sound_footstep, [](QVContext* c) {
      map_bank_05(c);
      memory(c, w_player_anim_counter) = 0;
      // The request is overwritten before each call, so the second pass cannot succeed on the
      // sound left by the first.
      put(c, h_sfx_request, {0x5A, 0x5A});
    }, {});
    const int effect = requested_sound_effect(m.dispatched.get());
    EXPECT_TRUE(effect == 0x04 || effect == 0x05) << call;
  }
}

}  // namespace
