// The colour model's palette uploads, the level palette sets, the OBJ palette
// slot loaders, the palette snapshots, the fixed palette sets, the fade
// buffer's clear and the fade reset.

#include <vector>

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/fixtures.h"

namespace {

// Differs from the source banks 0x1C and 0x22, so a routine that maps one of those and does not
// come back fails expect_callers_bank.
constexpr uint8_t kCallersBank = 0x05;
// Preset for bytes a routine must leave alone. Each test compares the bytes outside the written
// range with it as well, so a copy that runs too long or starts at the wrong index shows up.
constexpr uint8_t kUntouched = 0x5A;
constexpr uint16_t kRamSource = w_lock_camera_x;  // palettes written for the tests, over the camera's lock

// Reads the ROM image directly, so the expected bytes do not depend on the bank mapped at the
// time. Addresses below 0x4000 lie in bank 0 whatever `bank` says; bank 0x1C, address 0x4D06 gives
// offset 0x70000 + 0xD06 = 0x70D06.
uint8_t rom_byte(int bank, uint16_t address) {
  return address < 0x4000 ? rom_data[address] : rom_data[bank * 0x4000 + (address - 0x4000)];
}

// The caller's bank mapped, palette memory and the RAM sources preset, the LCD
// off so that no palette access is dropped, WRAM bank 2 selected.
void fixture(QVContext* ctx) {
  // The bank is held twice, in the program's own copy and in the cartridge's register. Both are
  // set to the same value here because expect_callers_bank compares both.
  memory(ctx, h_rom_bank) = kCallersBank;
  qv_write8(ctx, 0x2100, kCallersBank);
  qv_write8(ctx, 0xFF40, 0x00);
  for (int i = 0; i < 64; ++i) {
    ctx->ppu->bg_palette_ram[i] = kUntouched;
    ctx->ppu->obj_palette_ram[i] = kUntouched;
    memory(ctx, uint16_t(kRamSource + i)) = uint8_t(0x40 + i);
  }
  // Written to WRAM bank 3 directly, whichever bank is selected. The first 64 bytes serve the BG
  // palettes and the 64 from 0x40 on the OBJ palettes; the values run from 0x90 and wrap past 0xFF
  // at i = 0x70, so no two of the 128 bytes are equal.
  for (int i = 0; i < 0x80; ++i) wram_byte(ctx, 3, uint16_t(w_kqv_fade_buffer + i)) = uint8_t(0x90 + i);
  // Bank 2 is neither the fade buffer's bank 3 nor the bank 1 that some routines leave selected,
  // so the value on return tells a routine that changed the selection from one that did not.
  qv_write8(ctx, 0xFF70, 2);
  // DE = 0x1234 is a marker: the upload members must return it unchanged, while the slot loaders
  // and the level sets leave their own values in it.
  ctx->d = 0x12;
  ctx->e = 0x34;
}

void expect_callers_bank(QVContext* ctx) {
  EXPECT_EQ(memory(ctx, h_rom_bank), kCallersBank);
  EXPECT_EQ(ctx->rom_bank, kCallersBank);
}

TEST(PaletteUploads, InstructionsThatOtherCodeReliesOn) {
  // Each row gives a routine's entry, an address and the opcode byte expected there. Many
  // addresses are where the next routine begins: 0x2C30 follows the routine at 0x2BFC and is
  // itself an entry in later rows. Moving or resizing a routine therefore means changing the rows
  // on both sides of it.
  expect_fixed_instructions({
      {0x2BFC, 0x2C1D, 0xE1, "return point of the buffer copy"},
      {0x2BFC, 0x2C26, 0xAF, "return point of the target copy"},
      {0x2BFC, 0x2C30, 0x87, "the OBJ palette 2 slot"},
      {0x2C30, 0x2C51, 0xE1, "return point of the buffer copy"},
      {0x2C30, 0x2C5A, 0xAF, "return point of the target copy"},
      {0x2C30, 0x2C64, 0x87, "the OBJ palette 3 slot"},
      {0x2C64, 0x2C85, 0xE1, "return point of the buffer copy"},
      {0x2C64, 0x2C8E, 0xAF, "return point of the target copy"},
      {0x2C64, 0x2C94, 0xEA, "the bank register write"},
      {0x2C64, 0x2C97, 0xC9, "the return"},
      {0x2D31, 0x2D56, 0xF0, "BG palettes from w_load_bank"},
      {0x2D56, 0x2D79, 0xF0, "BG palettes from the fade buffer"},
      {0x2D79, 0x2D8E, 0xF0, "BG bytes at the caller's index"},
      {0x2D8E, 0x2D9A, 0xF0, "OBJ palettes from the fade buffer"},
      {0x2D9A, 0x2DAF, 0xF0, "BG bytes from bank 1C"},
      {0x2DAF, 0x2DCF, 0xF0, "OBJ palettes from bank 1C"},
      {0x2DCF, 0x2DE5, 0x2A, "the copy loop"},
      {0x2DCF, 0x2DE8, 0x20, "its jump"},
      {0x2DCF, 0x2DF1, 0xF0, "OBJ palettes from w_load_bank"},
      {0x2DF1, 0x2E14, 0xF0, "OBJ palettes 0-2 from bank 1C"},
      {0x2E14, 0x2E36, 0xF0, "OBJ palettes 4-7"},
      {0x2E36, 0x2E48, 0xF0, "OBJ bytes from bank 1C"},
      {0x2E48, 0x2E5C, 0xF0, "OBJ bytes"},
      {0x2E5C, 0x2E6C, 0xF0, "OBJ bytes from w_load_bank"},
      {0x2E6C, 0x2E8D, 0xF0, "the attribute maps"},
      {0x2FC9, 0x2FDD, 0xCD, "call of the OBJ bytes from bank 1C"},
      {0x2FC9, 0x2FE1, 0x3E, "the BG snapshot"},
      {0x2FE1, 0x2FFB, 0x3E, "the OBJ snapshot"},
      {0x2FFB, 0x3015, 0xF0, "OBJ palettes black"},
      {0x3015, 0x3036, 0x3E, "the fade buffer's clear"},
      {0x3036, 0x3048, 0xAF, "the fade reset"},
      {0x3048, 0x3050, 0xF0, "BG palettes white"},
      {0x3050, 0x3071, 0xF0, "BG palettes black"},
      {0x3071, 0x3092, 0x47, "a level's palettes"},
      {0x3092, 0x309B, 0xCD, "return point of the BG set"},
      {0x3092, 0x309F, 0x47, "the BG set"},
      {0x309F, 0x30C4, 0x3E, "the level's OBJ palettes"},
      {0x30C4, 0x30CA, 0xF0, "the bank switch"},
      // Operand bytes that decode as instructions of their own.
      {0x2C93, 0x2C93, 0xA4, "AND H before the bank write"},
      {0x2DCA, 0x2DCA, 0xA4, "AND H before the bank write"},
      {0x2FDF, 0x2FDF, 0x2E, "LD L,0xC9"},
      {0x2FC9, 0x2FE0, 0xC9, "the return after it"},
  });
}

TEST(ObjPaletteSlots, EntryGoesToTheFadeBufferAndTheFadeTarget) {
  struct Slot {
    uint16_t routine;
    uint8_t index;
    // Entries are 8 bytes long and each routine counts from its own base: index 7 is 0x38 bytes
    // on, so 0x59BA belongs to a table at 0x5982.
    uint16_t entry;  // in bank 22
    int palette;
  };
  // Index 32 wraps to entry 0 in the three doublings.
  for (const Slot s : {Slot{0x2BFC, 7, 0x59BA, 0}, Slot{0x2C64, 0, 0x5A02, 3}, Slot{0x2C30, 32, 0x5902, 2}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, s.routine, [&](QVContext* c) {
      fixture(c);
      // The second destination gets its own preset, since fixture() fills palette memory and the
      // fade buffer but not w_obj_palettes.
      for (int i = 0; i < 64; ++i) memory(c, uint16_t(w_obj_palettes + i)) = kUntouched;
      c->a = s.index;
      c->c = 0x77;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << s.routine);
    for (int i = 0; i < 64; ++i) {
      // A slot is one palette of 8 bytes: palette 3 covers i = 24 to 31. The other 56 bytes of
      // both destinations must keep their presets.
      const bool slot = i / 8 == s.palette;
      const uint8_t entry_byte = rom_byte(0x22, uint16_t(s.entry + i % 8));
      EXPECT_EQ(wram_byte(c, 3, uint16_t(w_kqv_fade_buffer + 0x40 + i)), slot ? entry_byte : uint8_t(0x90 + 0x40 + i))
          << i;
      EXPECT_EQ(memory(c, uint16_t(w_obj_palettes + i)), slot ? entry_byte : kUntouched) << i;
    }
    // The copy into the fade buffer needs WRAM bank 3, yet bank 1 is selected on return, not the
    // bank 2 the caller had.
    EXPECT_EQ(c->wram_bank, 1);
    expect_callers_bank(c);
    EXPECT_EQ(c->a, kCallersBank);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(c->c, 0x77);
    // DE stands just past the slot in w_obj_palettes, so that copy comes second. HL is 8 past the
    // entry and not 16 although the entry is stored twice, because the source address is restored
    // between the two copies.
    EXPECT_EQ(de(c), w_obj_palettes + 8 * s.palette + 8);
    EXPECT_EQ(qv_hl(c), s.entry + 8);
  }
}

// Where a member's bytes come from: bank 0x1C, the bank named by w_load_bank (0x22 in these
// tests), plain RAM, or the fade buffer in WRAM bank 3.
enum class Source { bank_1c, load_bank, ram, fade_buffer };

// One upload routine with what it takes from the caller and what it must write. Where caller_count
// is set, index and count are values chosen for the test; otherwise the routine fixes them itself
// and the row states what they must be.
struct Member {
  uint16_t routine;
  bool obj;
  Source source;
  uint16_t hl;          // the source (fade buffer: where the member reads from)
  // Bit 7 makes the index advance after each write and bits 0 to 5 select the byte: 0x90 starts at
  // byte 0x10, the first of palette 2.
  uint8_t index;        // the first byte's index, with bit 7
  int count;
  bool caller_count;    // B and the index register or h_kqv_pal_index from the caller
  // Set for members that switch the ROM bank and back. Apart from 0x2D31 these return the caller's
  // bank in A; the others return the last byte copied.
  bool maps_bank;
};

const Member kMembers[] = {
    {0x2D31, false, Source::bank_1c, 0x4D46, 0x80, 64, false, true},
    {0x2D56, false, Source::load_bank, 0x5982, 0x80, 64, false, true},
    {0x2D79, false, Source::fade_buffer, w_kqv_fade_buffer, 0x80, 64, false, false},
    {0x2D8E, false, Source::ram, kRamSource, 0x90, 8, true, false},
    {0x2D9A, true, Source::fade_buffer, w_kqv_fade_buffer + 0x40, 0x80, 64, false, false},
    {0x2DAF, false, Source::bank_1c, 0x43E8, 0x88, 16, true, true},
    {0x2DCF, true, Source::bank_1c, 0x4D06, 0x80, 64, false, true},
    {0x2DF1, true, Source::load_bank, 0x5902, 0x80, 64, false, true},
    {0x2E14, true, Source::bank_1c, 0x43E8, 0x80, 24, false, true},
    {0x2E36, true, Source::ram, kRamSource, 0xA0, 32, false, false},
    {0x2E48, true, Source::bank_1c, 0x43F8, 0xA0, 8, true, true},
    {0x2E5C, true, Source::ram, kRamSource, 0x98, 8, true, false},
    {0x2E6C, true, Source::load_bank, 0x5A02, 0xB8, 8, true, true},
};

// Called after the run, so it relies on the members leaving their source unchanged. The fade
// buffer is read from bank 3 explicitly, the RAM source through the normal address space.
uint8_t source_byte(QVContext* ctx, const Member& m, int i) {
  const uint16_t at = uint16_t(m.hl + i);
  switch (m.source) {
    case Source::bank_1c:
      return rom_byte(0x1C, at);
    case Source::load_bank:
      return rom_byte(0x22, at);
    case Source::fade_buffer:
      return wram_byte(ctx, 3, at);
    case Source::ram:
      break;
  }
  return memory(ctx, at);
}

void member_fixture(QVContext* c, const Member& m) {
  fixture(c);
  memory(c, w_load_bank) = 0x22;
  // These members read through whichever WRAM bank is selected, so the caller has to select bank
  // 3. This must follow fixture(), which selects bank 2.
  if (m.source == Source::fade_buffer) qv_write8(c, 0xFF70, 3);
  // The fade buffer members load HL themselves, so it is left unset for them; the check of HL
  // after the run then proves that they did.
  if (m.source != Source::fade_buffer) qv_set_hl(c, m.hl);
  if (m.caller_count) {
    c->b = uint8_t(m.count);
    memory(c, h_kqv_pal_index) = m.index;
    // 0x2D8E does not set the index register and continues from what the caller left there, while
    // the other members with a caller's count take the index from h_kqv_pal_index.
    if (m.routine == 0x2D8E) qv_write8(c, 0xFF68, m.index);
  }
}

TEST(PaletteUploads, EachMemberWritesItsBytesFromItsFirstIndexOn) {
  for (const Member& m : kMembers) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, m.routine, [&](QVContext* c) { member_fixture(c, m); });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << m.routine);
    const uint8_t* written = m.obj ? c->ppu->obj_palette_ram : c->ppu->bg_palette_ram;
    const uint8_t* other = m.obj ? c->ppu->bg_palette_ram : c->ppu->obj_palette_ram;
    // Drops bit 7 to get the byte number: 0xB8 gives 0x38, so a count of 8 fills bytes 56 to 63,
    // the last palette.
    const int first = m.index & 0x3F;
    for (int i = 0; i < 64; ++i) {
      const bool in_range = i >= first && i < first + m.count;
      EXPECT_EQ(written[i], in_range ? source_byte(c, m, i - first) : kUntouched) << i;
      EXPECT_EQ(other[i], kUntouched) << i;
    }
    EXPECT_EQ(qv_hl(c), m.hl + m.count);
    EXPECT_EQ(c->b, 0);
    // C is left as the low byte of the palette data register written to, 0xFF69 for BG and 0xFF6B
    // for OBJ.
    EXPECT_EQ(c->c, m.obj ? 0x6B : 0x69);
    EXPECT_EQ(de(c), 0x1234);
    expect_callers_bank(c);
    const uint8_t last = source_byte(c, m, m.count - 1);
    EXPECT_EQ(c->a, m.routine == 0x2D31 ? 0 : m.maps_bank ? kCallersBank : last);
    // 0x2D31 is the one member that changes the selection, and its A of 0 goes with that. The fade
    // buffer members keep the bank 3 chosen in member_fixture, the rest the fixture's bank 2.
    EXPECT_EQ(c->wram_bank, m.routine == 0x2D31 ? 1 : m.source == Source::fade_buffer ? 3 : 2) << "SVBK";
  }
}

TEST(PaletteUploads, MonochromeModelReturnsAtOnceWithAZero) {
  for (const Member& m : kMembers) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, m.routine, [&](QVContext* c) {
      // Must come before member_fixture, which replaces B with the count for the members that take
      // one. The others keep 0x33, which shows that they returned before loading a count of their
      // own.
      c->b = 0x33;
      member_fixture(c, m);
      // Set for every member here, including those that read the fade buffer, so that an HL loaded
      // before the model test would be noticed.
      qv_set_hl(c, m.hl);
      c->a = 0x42;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << m.routine);
    // 2E48 has no test of its own: it maps bank 1C and back around the member
    // that returns at once.
    EXPECT_EQ(c->a, m.routine == 0x2E48 ? kCallersBank : 0);
    if (m.routine != 0x2E48) {
      EXPECT_EQ(c->f_z, 1);
    }
    EXPECT_EQ(qv_hl(c), m.hl);
    EXPECT_EQ(c->b, m.caller_count ? m.count : 0x33);
    expect_callers_bank(c);
  }
}

TEST(PaletteUploads, CallersCountOfZeroWrites256AndAnIndexWithoutIncrementOneByte) {
  struct Case {
    uint16_t routine;
    uint8_t index;
    uint8_t count;
    int first, end;   // the palette bytes written
    // The source bytes equal their offsets, so this is also the value expected at `first`. In the
    // first case palette byte 10 was last written by source byte 192 + 10 = 202.
    int source_at;    // where in the source the byte at `first` comes from
  };
  // 256 bytes wrap the index four times: the last 64 remain. Without bit 7
  // every byte goes to byte 0x18: the last remains.
  for (const Case t : {Case{0x2D8E, 0x80, 0, 0, 64, 192}, Case{0x2E5C, 0x18, 8, 0x18, 0x19, 7}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      fixture(c);
      for (int i = 0; i < 256; ++i) memory(c, uint16_t(0xC000 + i)) = uint8_t(i);
      qv_set_hl(c, 0xC000);
      c->b = t.count;
      // The index goes to both places because 0x2D8E uses the register and 0x2E5C the byte in high
      // RAM.
      memory(c, h_kqv_pal_index) = t.index;
      qv_write8(c, 0xFF68, t.index);
    });
    QVContext* c = ctx.get();
    const uint8_t* written = t.routine == 0x2D8E ? c->ppu->bg_palette_ram : c->ppu->obj_palette_ram;
    for (int i = 0; i < 64; ++i) {
      const bool in_range = i >= t.first && i < t.end;
      EXPECT_EQ(written[i], in_range ? uint8_t(t.source_at + i - t.first) : kUntouched) << std::hex << t.routine << " " << i;
    }
    // B is decremented before it is tested, so 0 wraps and stands for 256: HL ends at 0xC100. With
    // a count of 8 it ends at 0xC008.
    EXPECT_EQ(qv_hl(c), 0xC000 + (t.count ? t.count : 256));
  }
}

TEST(PaletteUploads, OnlyTheLoadFromBank1CPassesTheDispatcherInItsLoop) {
  struct Case {
    uint16_t routine;
    // The jump back is taken after each byte but the last, so 64 bytes give 63 passes.
    int passes;
  };
  // 63 taken loop jumps of 2DCF; every other member runs in one pass.
  for (const Case t : {Case{0x2DCF, 63}, Case{0x2DF1, 0}, Case{0x2D31, 0}, Case{0x2FE1, 0}}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    fixture(c);
    memory(c, w_load_bank) = 0x22;
    qv_set_hl(c, 0x4D06);
    EXPECT_EQ(dispatcher_passes(c, t.routine), t.passes) << std::hex << t.routine;
  }
}

TEST(LevelPalettes, SetNGivesItsBgPalettesAndTheObjPalettesThatGoWithIt) {
  struct Case {
    uint16_t routine;
    uint8_t set;
  };
  for (const Case t : {Case{0x3092, 5}, Case{0x3092, 8}, Case{0x309F, 3}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      fixture(c);
      c->a = t.set;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " set " << int(t.set));
    // Sets are 64 bytes each, eight palettes, counted from 0x4D06: set 5 starts at 0x4E46 and set
    // 8 at 0x4F06.
    const uint16_t set = uint16_t(0x4D06 + 64 * t.set);
    const bool objects = t.routine == 0x3092;
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(c->ppu->bg_palette_ram[i], rom_byte(0x1C, uint16_t(set + i))) << i;
      // With 0x3092, OBJ palettes 0 to 2 are the same 24 bytes for every set, and palette 3
      // repeats the first 8 bytes of the set, which are also BG palette 0. Palettes 4 to 7 stay as
      // they were, and 0x309F alone writes no OBJ palette.
      uint8_t obj = kUntouched;
      if (objects && i < 24) obj = rom_byte(0x1C, uint16_t(0x43E8 + i));
      if (objects && i >= 24 && i < 32) obj = rom_byte(0x1C, uint16_t(set + i - 24));
      EXPECT_EQ(c->ppu->obj_palette_ram[i], obj) << i;
    }
    EXPECT_EQ(c->wram_bank, 1);
    expect_callers_bank(c);
    if (objects) {
      // Index and HL are those left by the load of the 24 shared bytes, 0x43E8 + 24 = 0x4400.
      EXPECT_EQ(memory(c, h_kqv_pal_index), 0x80);
      EXPECT_EQ(qv_hl(c), 0x4400);
    } else {
      // HL is back at the start of the set and not 64 bytes past it; the 8 bytes for OBJ palette 3
      // are taken from that same address. DE keeps the offset, 192 for set 3.
      EXPECT_EQ(qv_hl(c), set) << "the set's first byte";
      EXPECT_EQ(de(c), 64 * t.set);
      EXPECT_EQ(c->a, 0);
      EXPECT_EQ(c->c, 0x69);
    }
    EXPECT_EQ(c->b, 0);
  }
}

TEST(LevelPalettes, MonochromeModelKeepsOnlyTheSetNumberInB) {
  for (const uint16_t routine : {0x3092, 0x309F}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, routine, [](QVContext* c) {
      fixture(c);
      c->a = 6;
      qv_set_hl(c, 0x9876);
    });
    // The set number is moved from A to B before the model is tested, so B changes even where
    // nothing is loaded.
    EXPECT_EQ(ctx->b, 6) << std::hex << routine;
    EXPECT_EQ(ctx->a, 0);
    EXPECT_EQ(qv_hl(ctx.get()), 0x9876);
  }
}

TEST(PaletteSnapshots, ReadPaletteMemoryIndexByIndexAndLeaveBankOne) {
  struct Case {
    uint16_t routine;
    bool obj;
  };
  for (const Case t : {Case{0x2FE1, false}, Case{0x2FFB, true}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [](QVContext* c) {
      fixture(c);
      for (int i = 0; i < 64; ++i) {
        // The two palette memories get separate value ranges, so a snapshot taken from the wrong
        // one cannot match.
        c->ppu->bg_palette_ram[i] = uint8_t(0x80 + i);
        c->ppu->obj_palette_ram[i] = uint8_t(0xC0 + i);
      }
      // One loop presets both copies, which relies on w_obj_palettes lying above w_bg_palettes.
      for (uint16_t a = w_bg_palettes; a < w_obj_palettes + w_obj_palettes.size; ++a) memory(c, a) = kUntouched;
      // Both index registers start with auto-increment on, so the cleared bit 7 found after the
      // run is the routine's own doing.
      qv_write8(c, 0xFF68, 0x80);
      qv_write8(c, 0xFF6A, 0x80);
    });
    QVContext* c = ctx.get();
    const uint16_t copy = t.obj ? w_obj_palettes : w_bg_palettes;
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(memory(c, uint16_t(copy + i)), (t.obj ? 0xC0 : 0x80) + i) << i;
      EXPECT_EQ(memory(c, uint16_t((t.obj ? w_bg_palettes : w_obj_palettes) + i)), kUntouched) << i;
    }
    // The last index written is 63, and bit 6 of the register is unused and reads as 1, so the
    // value is 0x7F.
    EXPECT_EQ(qv_read8(c, t.obj ? 0xFF6A : 0xFF68), 0x3F | 0x40) << "index 3F without auto-increment";
    EXPECT_EQ(c->wram_bank, 1) << "SVBK 0, though the copies lie in bank 0";
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(c->c, t.obj ? 0x6B : 0x69);
    EXPECT_EQ(c->e, 0x40);
    EXPECT_EQ(qv_hl(c), copy + 64);
  }
}

TEST(FixedPaletteSets, BlackBothAndWhiteBackground) {
  struct Case {
    uint16_t routine;
    bool obj;
    // Colour words are stored low byte first, so even palette bytes hold `low` and odd ones
    // `high`: 0xFF and 0x7F make 0x7FFF, white with all 15 bits set.
    uint8_t low, high;  // every colour word
    // HL just past the 64 source bytes: the white set ends at 0x4470, where the black one, ending
    // at 0x44B0, begins.
    uint16_t hl;
  };
  for (const Case t : {Case{0x3071, false, 0, 0, 0x44B0}, Case{0x3015, true, 0, 0, 0x44B0},
                       Case{0x3050, false, 0xFF, 0x7F, 0x4470}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, fixture);
    QVContext* c = ctx.get();
    const uint8_t* written = t.obj ? c->ppu->obj_palette_ram : c->ppu->bg_palette_ram;
    const uint8_t* other = t.obj ? c->ppu->bg_palette_ram : c->ppu->obj_palette_ram;
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(written[i], i % 2 ? t.high : t.low) << std::hex << t.routine << " " << i;
      EXPECT_EQ(other[i], kUntouched) << i;
    }
    EXPECT_EQ(qv_hl(c), t.hl);
    EXPECT_EQ(c->a, kCallersBank);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(c->c, t.obj ? 0x6B : 0x69);
    expect_callers_bank(c);
  }
}

TEST(FadeBufferClear, ClearsExactlyD000ToD091OfBankThree) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, clear_fade_buffer, [](QVContext* c) {
    fixture(c);
    // The preset runs past the buffer's 0x92 bytes to show where the clear stops, and covers bank
    // 1 at the same addresses to show that the clear stays in bank 3.
    for (uint16_t a = w_kqv_fade_buffer; a < w_kqv_fade_buffer + 0x100; ++a) {
      wram_byte(c, 3, a) = kUntouched;
      wram_byte(c, 1, a) = kUntouched;
    }
  });
  QVContext* c = ctx.get();
  for (uint16_t a = w_kqv_fade_buffer; a < w_kqv_fade_buffer + 0x100; ++a) {
    EXPECT_EQ(wram_byte(c, 3, a), a < w_kqv_fade_buffer + w_kqv_fade_buffer.size ? 0 : kUntouched) << std::hex << a;
    EXPECT_EQ(wram_byte(c, 1, a), kUntouched) << std::hex << a;
  }
  EXPECT_EQ(c->wram_bank, 1);
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(bc(c), 0);
  EXPECT_EQ(c->d, 0);
  EXPECT_EQ(qv_hl(c), w_kqv_fade_buffer + w_kqv_fade_buffer.size);
}

TEST(FadeReset, EndsTheFadesBookkeepingOnly) {
  // Run on the monochrome model: unlike the palette uploads, the reset does its work there too.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, reset_fade, [](QVContext* c) {
    put(c, w_fade_step, {9});
    put(c, w_fade_active, {1});
    put(c, w_fade_hook_active, {1});
    put(c, w_game_substate, {0x33});
    c->a = 0x42;
  });
  QVContext* c = ctx.get();
  // The hook flag must still be 1 although the fade itself is ended; code that needs the hook off
  // has to clear it separately.
  expect_bytes(c, {{w_fade_step, 0}, {w_fade_active, 0}, {w_fade_hook_active, 1}, {w_game_substate, 0x33}});
  EXPECT_EQ(c->a, 0);
}

TEST(FixedObjPalette4, OnlyOnTheColourModelWithoutAScreenTileSet) {
  struct Case {
    int model;
    uint8_t tileset;
    bool loads;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 0, true}, Case{QV_TEST_COLOUR, 7, false}, Case{QV_TEST_MONOCHROME, 0, false}}) {
    QVContextPtr ctx = run_on_both_engines(t.model, load_fixed_obj_palette_4, [&](QVContext* c) {
      fixture(c);
      memory(c, w_tileset_select) = t.tileset;
      // A value no load would leave: it becomes 0xA0, bit 7 plus byte 0x20 = 4 * 8, only when
      // palette 4 is really loaded.
      memory(c, h_kqv_pal_index) = 0x11;
      qv_set_hl(c, 0x9876);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "model " << t.model << " tile set " << int(t.tileset));
    for (int i = 0; i < 64; ++i) {
      const bool palette_4 = t.loads && i >= 0x20 && i < 0x28;
      EXPECT_EQ(c->ppu->obj_palette_ram[i], palette_4 ? rom_byte(0x1C, uint16_t(0x43F8 + i - 0x20)) : kUntouched) << i;
    }
    EXPECT_EQ(memory(c, h_kqv_pal_index), t.loads ? 0xA0 : 0x11);
    EXPECT_EQ(qv_hl(c), t.loads ? 0x4400 : 0x9876);
    // When nothing is loaded A holds the tile set number, 7 or 0 in these cases; after a load it
    // holds the restored bank.
    EXPECT_EQ(c->a, t.loads ? kCallersBank : t.tileset);
    expect_callers_bank(c);
  }
}

}  // namespace
