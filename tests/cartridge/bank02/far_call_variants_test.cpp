// The far calls that do more than map one bank around one call: the maps and
// palettes of bank 02, the guarded progress bit, the countdown after a hit,
// two calls in a row, the animated tile frame by model, a metasprite of bank
// 2F, and the level's own tiles copied by level.

#include "support/calls.h"

namespace {

constexpr uint8_t kZH = 0xA0;  // the flags of AND A on 0
constexpr uint8_t kH = 0x20;   // on a non-zero value

// The addresses that other code reaches, and the bytes that decode as other
// instructions where code runs into them from the bytes before.
TEST(FarCallAddresses, WhatOtherCodeFindsThere) {
  struct Case {
    uint16_t address;
    std::vector<uint8_t> bytes;
  };
  const std::vector<uint8_t> ldh_a_rom_bank = {0xF0, 0xA4};
  const std::vector<uint8_t> ld_hl_f0c9 = {0x21, 0xC9, 0xF0};  // the end of a stub and the next one's first byte
  const Case cases[] = {
      {0x0663, {0xCD, 0x5D, 0x64}},  // the calls of bank 3F
      {0x0677, {0xCD, 0x85, 0x64}},
      {0x0BAA, ldh_a_rom_bank},  // the far call after the guard
      {0x0CE0, ldh_a_rom_bank},  // the branches of the level tile copy
      {0x0CF4, ldh_a_rom_bank},
      {0x0D08, {0xFA, 0xB7, 0xC6}},
      {0x0FD4, ldh_a_rom_bank},  // the second far call of 0FC1
      {0x1042, ldh_a_rom_bank},  // the branches of the animated tile frame
      {0x1056, ldh_a_rom_bank},
      {0x1103, ldh_a_rom_bank},  // the branches of the tile set of 8A00
      {0x111F, ldh_a_rom_bank},
      {0x1185, ldh_a_rom_bank},  // the block map after cartridge-RAM bank 1
      {0x1200, ldh_a_rom_bank},  // the attributes after the model test
      {0x093E, ld_hl_f0c9},
      {0x0A9A, ld_hl_f0c9},
      {0x0AEA, ld_hl_f0c9},
      {0x0AFE, ld_hl_f0c9},
      {0x0C0C, ld_hl_f0c9},
      {0x0C48, ld_hl_f0c9},
      {0x0FE6, ld_hl_f0c9},
      {0x0FFA, ld_hl_f0c9},
      {0x1098, ld_hl_f0c9},
      {0x10E8, ld_hl_f0c9},
      {0x10FC, ld_hl_f0c9},
      {0x1139, ld_hl_f0c9},
      {0x09BD, {0xF2, 0xC6, 0xC9}},        // the end of the return to the level
      {0x0C61, {0xC6, 0xC9}},              // the end of 0C4A
      {0x0DB1, {0x00, 0x21, 0x78, 0xC9}},  // the end of 0D9F
      {0x11EF, {0x00, 0x21, 0xC9}},        // before the table copies
      {0x1221, {0x00, 0x21, 0xC9}},
      {0x11D2, {0x00, 0x41, 0xC9}},        // nop, ld b,c, ret
      {0x233E, {0x00, 0xC3, 0xFA, 0x10}},  // nop, jp 10FA inside 2331
      {0x0A3C, {0x20, 0xE0}},              // jr nz to 0A1E
      {0x0D8D, {0x20, 0xE0}},              // jr nz to 0D6F
      {0x0DFB, {0x20, 0xE0}},              // jr nz to 0DDD
      {0x0699, {0x28, 0xE0}},              // jr z to 067B
      {0x1039, {0x30, 0xC6}},              // jr nc to 1001
      {0x0D2E, {0xCD, 0x1A, 0xC9}},        // call C91A
      {0x07F6, {0xCC, 0x42, 0xF1}},        // call z F142
      {0x10CD, {0xD2, 0x40, 0xF1}},        // jp nc F140
      {0x114B, {0xC2, 0xC6, 0x6F}},        // jp nz 6FC6
      {0x1164, {0xC4, 0xC6, 0x67}},        // call nz 67C6
      {0x11F4, {0xC4, 0x01, 0x00}},        // call nz 0001
      {0x1226, {0xD4, 0x01, 0x00}},        // call nc 0001
      {0x0846, {0xE9}},                    // jp hl
      {0x08FB, {0xE9}},
      {0x059D, {0x76}},  // halt
      {0x0A1C, {0x76}},
      {0x063C, {0xCF}},  // rst 08
      {0x072C, {0xC7}},  // rst 00
      {0x0A57, {0xC7}},
      {0x1112, {0xC7}},
      {0x112E, {0xC7}},
      {0x116C, {0xC7}},
      {0x1177, {0xC7}},
      {0x1211, {0xC7}},
      {0x1215, {0xC7}},
      {0x0C5E, {0xC0}},  // ret nz
      {0x0ACF, {0xF3}},  // di
      {0x0AE3, {0xFB}},  // ei
  };
  for (const Case& t : cases) {
    EXPECT_EQ(rom_bytes(t.address, t.bytes.size()), t.bytes) << std::hex << t.address;
  }
}

// The own cycles of a call: all of it but the time in the routines it calls,
// each from its first instruction to the return point after its call.
uint64_t own_cycles(const StoppedCall& call, const std::vector<std::pair<uint16_t, uint16_t>>& callees) {
  uint64_t cycles = call.cycles;
  for (const auto& [callee, back] : callees) cycles -= cycles_between(call.at(callee), call.at(back));
  return cycles;
}

// Both maps with bank 02 mapped, then on the colour model the palettes from
// 02:4000 and 02:4040 through the loaders that take their bank from
// w_load_bank.
TEST(BankTwoScreenMaps, MapsThenColourPalettes) {
  const std::vector<std::pair<uint16_t, uint16_t>> maps = {{0x4080, 0x0B35}, {0x40A3, 0x0B38}};
  const std::vector<std::pair<uint16_t, uint16_t>> palettes = {{0x2D56, 0x0B4D}, {0x2DF1, 0x0B53}};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    std::vector<uint16_t> stops = {0x4080, 0x0B35, 0x40A3, 0x0B38};
    if (colour) stops.insert(stops.end(), {0x2D56, 0x0B4D, 0x2DF1, 0x0B53});
    const StoppedCall call = call_on_both(m, load_bank02_screen_maps, far_call_caller, stops);
    const QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(0x4080).rom_bank, 2);
    EXPECT_EQ(call.at(0x40A3).rom_bank, 2);
    expect_caller_bank(c);
    if (colour) {
      EXPECT_EQ(call.at(load_bg_palettes).rom_bank, kCallerBank);
      EXPECT_EQ(call.at(load_bg_palettes).hl, 0x4000);
      EXPECT_EQ(call.at(load_obj_palettes).hl, 0x4040);
      EXPECT_EQ(memory(m.dispatched.get(), w_load_bank), 2) << "w_load_bank";
      std::vector<std::pair<uint16_t, uint16_t>> callees = maps;
      callees.insert(callees.end(), palettes.begin(), palettes.end());
      EXPECT_EQ(own_cycles(call, callees), 288u);
    } else {
      EXPECT_EQ(c->a, 0);
      EXPECT_EQ(flags(c), kZH);
      EXPECT_EQ(own_cycles(call, maps), 188u);
    }
  }
}

// From stage code 0x51 on the call returns after its comparison, writing no
// bank; below it the comparison's flags come back with the caller's bank.
TEST(GuardedProgressBit, OnlyBelowStageCode51) {
  for (const uint8_t stage : {0x50, 0x51, 0x52, 0xFF}) {
    SCOPED_TRACE(int(stage));
    Machines m(QV_TEST_MONOCHROME);
    const bool calls = stage < 0x51;
    const auto fixture = [&](QVContext* c) {
      far_call_caller_on_other_bank(c);
      memory(c, w_stage_code) = stage;
    };
    const StoppedCall call = call_on_both(m, set_level_bit4, fixture,
                                          calls ? std::vector<uint16_t>{0x403A, 0x0BB7} : std::vector<uint16_t>{});
    const QVContext* c = m.dispatched.get();
    if (calls) {
      EXPECT_EQ(call.at(0x403A).rom_bank, 0x26);
      expect_caller_bank(c);
      EXPECT_EQ(c->a, kCallerBank);
      EXPECT_EQ(flags(c), 0x70);  // N, H and C of 0x50 - 0x51
      EXPECT_EQ(own_cycles(call, {{0x403A, 0x0BB7}}), 176u);
    } else {
      EXPECT_EQ(c->rom_bank, kOtherBank);
      EXPECT_EQ(memory(m.dispatched.get(), h_rom_bank), kCallerBank);
      EXPECT_EQ(c->a, stage);
      EXPECT_EQ(flags(c), stage == 0x51 ? 0xC0 : 0x40);
      EXPECT_EQ(call.cycles, 44u);
    }
  }
}

TEST(HitCountdown, StartsAgainFromC0AfterTheFarCall) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, lose_counter_units, [](QVContext* c) {
    far_call_caller_on_other_bank(c);
    memory(c, w_drain_timer) = 0;
  }, {0x5380, 0x0C57});
  const QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(0x5380).rom_bank, 1);
  expect_caller_bank(c);
  EXPECT_EQ(c->a, 0xC0);
  EXPECT_EQ(memory(m.dispatched.get(), w_drain_timer), 0xC0);
  EXPECT_EQ(flags(c), kCallerFlags);
  EXPECT_EQ(own_cycles(call, {{0x5380, 0x0C57}}), 168u);
}

// The effect records (bank 02), then without a return the player effect (bank
// 24), which saves the caller's bank, mapped again by then.
TEST(EffectsUpdate, TwoFarCallsInARow) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, update_effects, far_call_caller_on_other_bank, {0x4107, 0x0FD4, 0x5400});
  EXPECT_EQ(call.at(0x4107).rom_bank, 2);
  EXPECT_EQ(call.at(0x0FD4).rom_bank, kCallerBank);
  EXPECT_EQ(call.at(0x5400).rom_bank, 0x24);
  EXPECT_LT(call.at(0x4107).cycles, call.at(0x5400).cycles);
  const QVContext* c = m.dispatched.get();
  expect_caller_bank(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kCallerFlags);
}

// Bank 0B on the colour model, bank 4B on the monochrome one; nothing while
// the animated tiles are off.
TEST(AnimatedTileFrame, FromTheModelsBankUnlessOff) {
  struct Case {
    int model;
    uint8_t delay;
    uint8_t bank;
    uint16_t target;
  };
  const Case cases[] = {{QV_TEST_MONOCHROME, 0, 0, 0},
                        {QV_TEST_COLOUR, 0, 0, 0},
                        {QV_TEST_MONOCHROME, 3, 0x4B, 0x4000},
                        {QV_TEST_COLOUR, 1, 0x0B, 0x58DE}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.model << " delay " << int(t.delay));
    Machines m(t.model);
    const StoppedCall call = call_on_both(m, load_anim_tiles, [&](QVContext* c) {
      far_call_caller_on_other_bank(c);
      memory(c, w_anim_tiles_delay) = t.delay;
    }, t.delay ? std::vector<uint16_t>{t.target} : std::vector<uint16_t>{});
    const QVContext* c = m.dispatched.get();
    if (t.delay == 0) {
      EXPECT_EQ(c->rom_bank, kOtherBank);
      EXPECT_EQ(c->a, 0);
      EXPECT_EQ(flags(c), kZH);
      continue;
    }
    EXPECT_EQ(call.at(t.target).rom_bank, t.bank);
    expect_caller_bank(c);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), t.model == QV_TEST_COLOUR ? kH : kZH);
  }
}

TEST(BankTwoFMetasprite, DrawnWithTheFrameTableAtTheSpritePointer) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, draw_bank2f_metasprite, [](QVContext* c) {
    far_call_caller_on_other_bank(c);
    put(c, w_sprite_table_ptr, {0x45, 0x67});  // high byte first
  }, {draw_metasprite});
  EXPECT_EQ(call.at(draw_metasprite).rom_bank, 0x2F);
  EXPECT_EQ(call.at(draw_metasprite).hl, 0x4567);
  const QVContext* c = m.dispatched.get();
  expect_caller_bank(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kCallerFlags);
}

const uint8_t* bank66(uint16_t address) { return rom_data + 0x66 * 0x4000 + (address - 0x4000); }

// Monochrome model: the 64 bytes of the level's entry of 66:4000 (the level
// taken modulo 0x80) to 8FA0-8FDF, below stage code 0x51. The callers load
// tiles with the LCD off.
TEST(LevelTiles, MonochromeCopyOfTheLevelsEntry) {
  struct Case {
    uint8_t level, stage;
    uint16_t source;  // 0: nothing copied
  };
  const Case cases[] = {{0, 0x50, 0x4000}, {50, 0x00, 0x4C80}, {0x80, 0x50, 0x4000}, {0x81, 0x50, 0x4040},
                        {1, 0x51, 0},      {1, 0x52, 0},       {1, 0xFF, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " stage " << std::hex << int(t.stage));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, load_level_tiles, [&](QVContext* c) {
      far_call_caller(c);
      qv_write8(c, 0xFF40, 0x00);
      memory(c, w_level) = t.level;
      memory(c, w_stage_code) = t.stage;
      for (uint16_t a = 0x8FA0; a < 0x8FE0; ++a) memory(c, a) = 0x5A;
    }, {copy_level_tiles, 0x0D01});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(copy_level_tiles).rom_bank, 0x66);
    for (uint16_t i = 0; i < 0x40; ++i) {
      ASSERT_EQ(memory(c, uint16_t(0x8FA0 + i)), t.source ? bank66(t.source)[i] : 0x5A) << "byte " << i;
    }
    if (t.source) {
      EXPECT_EQ(c->b, 0);
      EXPECT_EQ(de(c), 0x8FE0);
      EXPECT_EQ(qv_hl(c), t.source + 0x40);
    } else {
      EXPECT_EQ(call.at(0x0D01).a, t.stage);
    }
    expect_caller_bank(c);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), kZH);
    EXPECT_EQ(memory(c, w_load_bank), kLoadBank);
  }
}

TEST(LevelTiles, ColourFarCallOfBank26) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, load_level_tiles, far_call_caller, {0x4A8E});
  EXPECT_EQ(call.at(0x4A8E).rom_bank, 0x26);
  const QVContext* c = m.dispatched.get();
  expect_caller_bank(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kH);
}

}  // namespace
