// The driver's arithmetic: note numbers to frequency values and steps, the
// two multipliers, and the length table.

#include "support/code_layout.h"
#include "support/sound_driver.h"

namespace {

// A driver routine of bank 18 called with A, B and C.
QVContextPtr run_driver_routine(uint16_t routine, uint8_t a, uint8_t b, uint8_t c) {
  return run_on_both_engines(QV_TEST_COLOUR, routine, [&](QVContext* ctx) {
    // The routines sit in the switchable ROM area, so bank 0x18 has to be mapped before the call.
    map_rom_bank(ctx, 0x18);
    ctx->a = a;
    ctx->b = b;
    ctx->c = c;
  });
}

struct NoteCase {
  uint8_t note;
  uint16_t frequency;
  uint8_t step;
};

TEST(SoundPitch, NotesBecomeFrequencyValues) {
  // Note 0x00 gives the same result as 0x24, and the top notes end at 0x7FF with step 0. Note 0x45
  // is 0x2D two octaves up: period 2048 - 0x358 = 1192, a quarter is 298, and 2048 - 298 = 0x6D6.
  for (const NoteCase& t : {NoteCase{0x24, 0x02C, 0x70}, {0x00, 0x02C, 0x70}, {0x2D, 0x358, 0x43},
                            {0x30, 0x416, 0x38}, {0x31, 0x44F, 53}, {0x45, 0x6D6, 0x11}, {0xA7, 0x7FF, 0},
                            {0xFF, 0x7FF, 0}}) {
    QVContextPtr ctx = run_driver_routine(note_frequency, t.note, 0, 0);
    EXPECT_EQ(qv_hl(ctx.get()), t.frequency) << std::hex << int(t.note);
    EXPECT_EQ(ctx->a, t.step) << std::hex << int(t.note);
  }
  EXPECT_EQ(2048 - 0x416, 2004 / 2) << "an octave up halves C's period";
}

TEST(SoundPitch, Multipliers) {
  QVContextPtr full = run_driver_routine(multiply, 0, 0xFF, 0xFF);
  EXPECT_EQ(qv_hl(full.get()), 0xFE01);
  EXPECT_EQ(full->b, 0);
  EXPECT_EQ(full->c, 0xFF);
  struct Nibbles {
    uint8_t b, c, product;
  };
  // Only the high nibbles count: 0x4F and 0x3A give 4 * 3 = 12.
  for (const Nibbles& t : {Nibbles{0xF0, 0xF0, 225}, {0x0F, 0xFF, 0}, {0x4F, 0x3A, 12}}) {
    QVContextPtr ctx = run_driver_routine(multiply_nibbles, 0, t.b, t.c);
    EXPECT_EQ(ctx->a, t.product) << std::hex << int(t.b) << " " << int(t.c);
    EXPECT_EQ(ctx->c, t.c >> 4);
  }
}

TEST(SoundPitch, LengthCodesAndTheLowestOctave) {
  // Code 48 reads 0x50D6, the last byte before the note rows at 0x50D7.
  for (const auto& [code, ticks] : std::vector<std::pair<int, int>>{{1, 1}, {24, 24}, {25, 28}, {48, 96}}) {
    EXPECT_EQ(rom_byte(0x18, 0x50A6 + code), ticks) << code;
  }
  EXPECT_EQ(length_table, 0x50A6);
  // Each row is a little-endian word and a step, from note 0x24 up: offset 27 is row 9, note 0x2D,
  // and the low 11 bits of 0xFB58 are its 0x358.
  expect_rom_bytes(0x18, {{0x50D7, {0x2C, 0xF8, 0x70}}, {0x50D7 + 27, {0x58, 0xFB, 0x43}},
                          {0x50D7 + 33, {0xDA, 0xFB, 0x3C}}});
}

}  // namespace
