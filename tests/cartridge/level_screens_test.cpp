// Bank 26: the per-level progress bits it sets, the return from the counter
// screen to the level, the level's picture and the scene sprite records; and
// the yield rule of the level loading's jumps into the home bank.

#include <vector>

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "tolvermoor_translations/translated_program.h"

namespace {

constexpr uint8_t kBank = 0x26;

TEST(LevelScreens, EntriesWhereTheirCallersExpectThem) {
  expect_fixed_instructions(
      {
          {0x4000, 0x4005, 0xC0, "tick"},
          {0x4000, 0x4006, 0x18, "tick"},
          {0x4000, 0x4008, 0xF0, "second tick entry"},
          {0x4000, 0x401D, 0x16, "tick"},
          {0x4000, 0x4021, 0xEA, "tick"},
          {0x4029, 0x4032, 0xFA, "setter"},
          {0x4029, 0x403A, 0x21, "setter"},
          {0x4029, 0x403F, 0x21, "setter"},
          {0x4029, 0x4044, 0x21, "setter"},
          {0x4029, 0x4047, 0xFA, "setters' tail"},
          {0x4029, 0x404A, 0x4F, "setters' tail"},
          {0x406A, 0x406F, 0x28, "counter return"},
          {0x406A, 0x4071, 0xCD, "call of 00:0799"},
          {0x406A, 0x407F, 0xA6, "counter return"},
          {0x406A, 0x4080, 0x28, "counter return"},
          {0x406A, 0x40A3, 0xEA, "counter return"},
          {0x40A7, 0x40C1, 0x3E, "palette"},
          {0x40A7, 0x40C3, 0xE0, "palette"},
          {0x40FE, 0x4106, 0x21, "drawer"},
          {0x40FE, 0x410E, 0x21, "camera drawer"},
          {0x40FE, 0x4111, 0xC3, "jump to 00:2825"},
          {0x40FE, 0x4114, 0x21, "drawer"},
          {0x40FE, 0x411C, 0x21, "drawer"},
          {0x40FE, 0x4124, 0x1A, "drawers' tail"},
          {0x4A8E, 0x4AA3, 0x19, "tile block"},
      },
      kBank);
}

// A setter leaves bit n of its byte set and every other bit as it was.
TEST(LevelScreens, SettersSetTheBitOfTheLevelOrScene) {
  struct Case {
    uint16_t entry;
    uint8_t index;  // the level, the alternative level or the scene number
    uint16_t byte;
    uint8_t before, after;
  };
  for (const Case& t : {Case{0x4044, 0, w_level_bits1, 0x80, 0x81}, Case{0x4044, 7, w_level_bits1, 0x01, 0x81},
                        Case{0x403F, 8, 0xD514, 0x00, 0x01}, Case{0x403A, 50, 0xD528, 0x04, 0x04},
                        Case{0x4032, 13, 0xD51B, 0xFF, 0xFF}, Case{0x4032, 12, 0xD51B, 0x00, 0x10},
                        Case{0x4029, 1, w_scene_bits, 0x00, 0x01}, Case{0x4029, 5, w_scene_bits, 0x01, 0x11}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_level) = t.index;
      memory(c, w_alt_level) = t.index;
      memory(c, w_scene_select) = t.index;
      memory(c, t.byte) = t.before;
    });
    EXPECT_EQ(memory(ctx.get(), t.byte), t.after) << std::hex << t.entry << " index " << std::dec << int(t.index);
  }
  // From stage code 51 on, the home bank's call of the level's bit in
  // w_level_bits4 is skipped.
  for (const uint8_t stage : {0x50, 0x51, 0x52}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, set_level_bit4, [&](QVContext* c) {
      memory(c, w_stage_code) = stage;
      memory(c, w_level) = 3;
      memory(c, w_level_bits4) = 0;
    });
    EXPECT_EQ(memory(ctx.get(), w_level_bits4), stage < 0x51 ? 0x08 : 0x00) << std::hex << int(stage);
  }
}

// The counter screen's return: the totals (one per bit set, 2 for every set
// bit of its first seven bytes) complete at 100 each; game state 3 at the
// level's sub-state after its play step, any other sub-state restarts.
void bits_set(QVContext* c, uint16_t set, int count) {
  for (int i = 0; i < 7; ++i) memory(c, uint16_t(set + i)) = 0;
  for (int i = 0; i < count; ++i) memory(c, uint16_t(set + i / 8)) |= uint8_t(1 << (i % 8));
}

void counter_fixture(QVContext* c, uint8_t mode, int bits4, int bits1, int bits2, uint8_t substate) {
  map_rom_bank(c, kBank);
  memory(c, w_progress_mode) = mode;
  bits_set(c, w_level_bits4, bits4);
  bits_set(c, w_level_bits1, bits1);
  bits_set(c, w_level_bits2, bits2);
  // The totals as they would be computed, high byte first in BCD.
  for (const auto& [at, bits] : {std::pair{w_progress_totals + 0, bits4}, std::pair{w_progress_totals + 2, bits1},
                                  std::pair{w_progress_totals + 4, bits2}}) {
    const int total = 2 * bits;
    put(c, uint16_t(at), {uint8_t(total / 100), uint8_t((total / 10 % 10) << 4 | total % 10)});
  }
  memory(c, w_progress_flags) = 0x40;
  memory(c, w_return_substate) = substate;
  memory(c, w_game_state) = 4;
  memory(c, w_game_substate) = 0;
}

TEST(LevelScreens, TheCounterScreenReturnsToTheLevel) {
  struct Case {
    uint8_t mode;
    int bits4, bits1, bits2;
    uint8_t substate, flags_after;
  };
  for (const Case& t : {Case{0, 50, 50, 50, 0x22, 0x01}, Case{0, 50, 49, 50, 0x12, 0x40},
                        Case{2, 50, 50, 50, 0x42, 0x40}, Case{1, 56, 50, 51, 0x32, 0x01}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, 0x406A, [&](QVContext* c) {
      counter_fixture(c, t.mode, t.bits4, t.bits1, t.bits2, t.substate);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_progress_flags), t.flags_after) << "mode " << int(t.mode);
    EXPECT_EQ(memory(c, w_game_state), 3);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
  }
  for (const uint8_t substate : {0x11, 0x55}) {
    for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
      QVContext* c = ctx.get();
      counter_fixture(c, 0, 0, 0, 0, substate);
      push_word(c, kReturnMarker);
      run_until(c, 0x406A, soft_reset, engine);
      EXPECT_EQ(memory(c, w_game_state), 3) << "game state, set before the restart";
    }
  }
}

// The colour model's level picture: the level's 64 bytes of tiles into
// 8FA0-8FDF, then its palette (numbered in 26:40CB + level) into OBJ palette 7
// through OCPS B8, which the palette load leaves in h_kqv_pal_index with bank
// 26 in w_load_bank. Stage codes 51 and above load neither.
TEST(LevelScreens, TheLevelPictureLoadsItsTilesAndPalette) {
  struct Case {
    uint8_t level, stage;
  };
  for (const Case& t : {Case{0, 0x50}, Case{50, 0x10}, Case{13, 0x51}, Case{13, 0x52}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x4A8E, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      qv_write8(c, 0xFF40, 0);  // the LCD off, as both screens' set-ups run
      memory(c, w_level) = t.level;
      memory(c, w_stage_code) = t.stage;
      for (int i = 0; i < 64; ++i) memory(c, uint16_t(0x8FA0 + i)) = 0x5A;
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
      memory(c, w_load_bank) = memory(c, h_kqv_pal_index) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " stage " << std::hex << int(t.stage));
    const bool shown = t.stage < 0x51;
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(memory(c, uint16_t(0x8FA0 + i)), shown ? rom_byte(kBank, uint16_t(0x4B3A + 64 * t.level + i)) : 0x5A);
    }
    const uint16_t palette = uint16_t(0x4AFA + 8 * rom_byte(kBank, uint16_t(0x40CB + t.level)));
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(c->ppu->obj_palette_ram[0x38 + i], shown ? rom_byte(kBank, uint16_t(palette + i)) : 0x5A) << i;
    }
    EXPECT_EQ(c->ppu->obj_palette_ram[0x37], 0x5A);
    expect_bytes(c, {{w_load_bank, shown ? kBank : uint8_t(0x5A)}, {h_kqv_pal_index, uint8_t(shown ? 0xB8 : 0x5A)}});
  }
}

// The scene sprites: the pause screen's tick of record 2 every eighth frame,
// and the drawers, which place a record's frame at (Y + 16, X + 8) in 8 bits
// from the shadow-OAM fill index on.
TEST(LevelScreens, TheTickStepsRecord2EveryEighthFrame) {
  struct Case {
    uint8_t frame_counter, step_before, step_after;
  };
  for (const Case& t : {Case{0x08, 0, 1}, Case{0x10, 3, 0}, Case{0x09, 2, 2}, Case{0x0F, 1, 1}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x4000, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_frame_counter) = t.frame_counter;
      memory(c, 0xCBD6) = t.step_before;
      memory(c, 0xCBD4) = 0x5A;
    });
    EXPECT_EQ(memory(ctx.get(), 0xCBD6), t.step_after);
    const bool ticked = (t.frame_counter & 7) == 0;
    EXPECT_EQ(memory(ctx.get(), 0xCBD4), ticked ? rom_byte(kBank, uint16_t(0x4025 + t.step_after)) : 0x5A);
  }
}

// The first entry of a frame of the table at `table`, as the drawer places it.
struct DrawnEntry {
  uint8_t y, x, tile, attr;
};

DrawnEntry first_entry(uint16_t table, uint8_t frame, uint8_t y, uint8_t x, uint8_t xor_attr) {
  const uint16_t pointer = rom_word(kBank, uint16_t(table + 2 * frame));
  return {uint8_t(y + rom_byte(kBank, pointer)), uint8_t(x + rom_byte(kBank, uint16_t(pointer + 1))),
          rom_byte(kBank, uint16_t(pointer + 2)), uint8_t(rom_byte(kBank, uint16_t(pointer + 3)) ^ xor_attr)};
}

// The sprites of a frame of the table at `table`: its 4-byte entries up to 80.
int entries_of(uint16_t table, uint8_t frame) {
  int entries = 0;
  for (uint16_t at = rom_word(kBank, uint16_t(table + 2 * frame)); rom_byte(kBank, at) != 0x80; at += 4) ++entries;
  return entries;
}

TEST(LevelScreens, DrawersFillConsecutiveShadowOamEntries) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const bool colour = model == QV_TEST_COLOUR;
    for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = started_cartridge(model);
      QVContext* c = ctx.get();
      map_rom_bank(c, kBank);
      put(c, 0xCBC8, {0, 0xF8, 0, 0xFC, 3, 0x20});  // record 1: Y F8, X FC, frame 3
      put(c, 0xCBD8, {0, 0x40, 0, 0x30, 1, 0x00});  // record 3: frame 1
      memory(c, w_oam_fill_index) = colour ? 0xA0 : 0x00;
      call_routine(c, 0x4114, engine);
      call_routine(c, 0x40FE, engine);
      SCOPED_TRACE(testing::Message() << "model " << model << (engine == Engine::dispatcher ? " dispatched" : ""));
      const DrawnEntry first = first_entry(0x633A, 3, uint8_t(0xF8 + 16), uint8_t(0xFC + 8), 0x20);
      const DrawnEntry second = first_entry(0x633A, 1, 0x50, 0x38, 0x00);
      // The colour model fills the shadow OAM down from its end, the monochrome up from its start.
      const int first_sprites = entries_of(0x633A, 3), sprites = first_sprites + entries_of(0x633A, 1);
      const uint16_t at1 = colour ? 0xCC9C : w_shadow_oam;
      const uint16_t at2 = uint16_t(colour ? at1 - 4 * first_sprites : at1 + 4 * first_sprites);
      // F8 + 16 and FC + 8 in 8 bits, then the frame's first offsets, -16 and -12.
      EXPECT_EQ(first.y, 0xF8);
      EXPECT_EQ(first.x, 0xF8);
      expect_bytes(c, {{at1, first.y},
                       {uint16_t(at1 + 1), first.x},
                       {uint16_t(at1 + 2), first.tile},
                       {uint16_t(at1 + 3), first.attr},
                       {at2, second.y},
                       {uint16_t(at2 + 1), second.x},
                       {uint16_t(at2 + 2), second.tile},
                       {uint16_t(at2 + 3), second.attr}});
      EXPECT_EQ(memory(c, w_oam_fill_index), colour ? 0xA0 - 4 * sprites : 4 * sprites);
    }
  }
}

// An unconditional jump of banks 0A, 0B and 26 into a home-bank routine tests
// only the single-step byte: a yield already pending when it runs takes
// effect after the target's first instruction (draw_camera_sprite's LDH, the
// soft reset's LD A,(h_kqv_flag)).
TEST(LevelScreens, AJumpIntoTheHomeBankYieldsAfterTheTargetsFirstInstruction) {
  struct Case {
    uint16_t jump, after_first_instruction;
  };
  for (const Case& t : {Case{0x4111, 0x2827}, Case{0x40A0, 0x015D}}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    map_rom_bank(c, kBank);
    push_word(c, kReturnMarker);
    c->pc = t.jump;
    c->stopped = 1;
    Tolvermoor__USA__Rodevu__dispatch_table.rom_pages[t.jump >> 8](c, t.jump, kBank);
    EXPECT_EQ(c->pc, t.after_first_instruction) << std::hex << t.jump;
  }
}

}  // namespace
