// The BCD counters: arithmetic with its saturation, the sounds, and the digits
// drawn into background maps and on the status line.

#include "support/fixtures.h"

namespace {

// Four bits hold one decimal digit, so 0x0123 is 123. The cases take 99999 and 999 as the
// ceilings, though the fields could hold more.
struct Counters {
  uint32_t total;  // packed BCD, 0x099999 at most
  uint16_t level;
};

// Both counters lie in memory high byte first: a total of 0x012349 is stored as 01, 23, 49.
void set_counters(QVContext* ctx, Counters counters) {
  put(ctx, w_bcd_counter6, {uint8_t(counters.total >> 16), uint8_t(counters.total >> 8), uint8_t(counters.total)});
  put(ctx, w_bcd_counter3, {uint8_t(counters.level >> 8), uint8_t(counters.level)});
}

Counters counters(QVContext* ctx) {
  return {uint32_t(memory(ctx, w_bcd_counter6) << 16 | memory(ctx, w_bcd_counter6 + 1) << 8 | memory(ctx, w_bcd_counter6 + 2)),
          uint16_t(memory(ctx, w_bcd_counter3) << 8 | memory(ctx, w_bcd_counter3 + 1))};
}

TEST(BcdCounters, ArithmeticSaturatesAndRequestsItsSound) {
  struct Case {
    const char* name;
    uint16_t routine;
    Counters before;
    uint16_t bc;
    Counters after;
    int sound;  // -1: none
  };
  // Amounts are BCD in BC; where bc is 0 the amount is fixed or is the level counter itself. In
  // "one unit moved from 0" the total still gains 1 although the level counter has nothing to
  // give. 950 + 100 stops at 999 rather than carrying into a fourth digit.
  const Case cases[] = {
      {"total + 15 from 99990", 0x221F, {0x099990, 0}, 0x0015, {0x099999, 0}, -1},
      {"total + 1 at 99999", 0x221F, {0x099999, 0}, 0x0001, {0x099999, 0}, -1},
      {"total + 0999 carries", 0x221F, {0x000001, 0}, 0x0999, {0x001000, 0}, -1},
      {"level - 10 from 5", 0x2204, {0, 0x0005}, 0x0010, {0, 0x0000}, -1},
      {"level - 1 from 100", 0x2204, {0, 0x0100}, 0x0001, {0, 0x0099}, -1},
      {"one unit moved", 0x21DE, {0x000100, 0x0020}, 0, {0x000101, 0x0019}, 0xD9},
      {"one unit moved from 0", 0x21DE, {0x000100, 0x0000}, 0, {0x000101, 0x0000}, 0xD9},
      {"whole counter moved", 0x21F3, {0x000100, 0x0123}, 0, {0x000223, 0x0000}, -1},
      {"level + 1 at 999", 0x2778, {0, 0x0999}, 0, {0, 0x0999}, 0x0A},
      {"level + 1 carries", 0x2778, {0, 0x0099}, 0, {0, 0x0100}, 0x0A},
      {"level + 10", 0x27A4, {0, 0x0095}, 0, {0, 0x0105}, 0x2A},
      {"level + 100 from 950", 0x27D0, {0, 0x0950}, 0, {0, 0x0999}, 0x39},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      set_counters(c, t.before);
      c->b = uint8_t(t.bc >> 8);
      c->c = uint8_t(t.bc);
      // Both request bytes start at 0xFF, so a sound found after the run was requested by it.
      put(c, h_sfx_request, {0xFF, 0xFF});
    });
    const Counters after = counters(ctx.get());
    EXPECT_EQ(after.total, t.after.total) << t.name;
    EXPECT_EQ(after.level, t.after.level) << t.name;
    EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound) << t.name;
  }
}

// A = 0 and Z on every path; the half-carry tells a difference that stands
// (from the test of its high nibble) from the clamp.
TEST(BcdCounters, SubtractionEndsWithZeroInAAndTheHalfCarryOfItsPath) {
  struct Case {
    uint16_t level, amount, after;
    uint8_t flags;
  };
  // 0xA0 is Z with H, 0x80 is Z alone. 250 - 250 ends at a true zero, and the AND that tests the
  // high nibble sets H; 5 - 7 borrows and takes the clamp.
  const Case cases[] = {
      {0x0250, 0x0250, 0x0000, 0xA0},
      {0x0999, 0x0999, 0x0000, 0xA0},
      {0x0000, 0x0001, 0x0000, 0x80},
      {0x0005, 0x0007, 0x0000, 0x80},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, subtract_from_level_counter, [&](QVContext* c) {
      set_counters(c, {0, t.level});
      c->b = uint8_t(t.amount >> 8);
      c->c = uint8_t(t.amount);
      // Distinct values in DE and HL make it visible that both survive the call, as BC does.
      c->d = 0x12;
      c->e = 0x34;
      qv_set_hl(c, 0x5678);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(counters(c).level, t.after) << std::hex << t.level << " - " << t.amount;
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(flags(c), t.flags) << std::hex << t.level << " - " << t.amount;
    EXPECT_EQ(bc(c), t.amount);
    EXPECT_EQ(de(c), 0x1234);
    EXPECT_EQ(qv_hl(c), 0x5678);
  }
}

// BC hands back the moved amount in the pair where the add and subtract routines take theirs: 1
// for a unit, the old level counter for the whole.
TEST(BcdCounters, MovesReturnTheAmountInBc) {
  QVContextPtr one = run_on_both_engines(QV_TEST_COLOUR, move_counter_unit,
                                         [](QVContext* c) { set_counters(c, {0, 0x0005}); });
  EXPECT_EQ(bc(one.get()), 0x0001);
  QVContextPtr all = run_on_both_engines(QV_TEST_COLOUR, move_level_counter,
                                         [](QVContext* c) { set_counters(c, {0, 0x0123}); });
  EXPECT_EQ(bc(all.get()), 0x0123);
}

TEST(BcdCounters, StatusLineShowsTheLevelCounterUnlessTheStageHasNone) {
  for (const uint8_t stage : {0x00, 0x51}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, add_level_counter_unit, [&](QVContext* c) {
      set_counters(c, {0, 0x0478});
      // Stage 0x51 suppresses only the drawing: the counter still goes from 478 to 479 and the
      // sound is still requested.
      memory(c, w_stage_code) = stage;
      put(c, 0x9C01, {0, 0, 0});
    });
    QVContext* c = ctx.get();
    const bool drawn = stage != 0x51;
    // The status line uses one tile per digit, 0xAC plus the digit. The cells were set to 0
    // beforehand, so an undrawn line keeps that.
    EXPECT_EQ(memory(c, 0x9C01), drawn ? 0xAC + 4 : 0) << int(stage);
    EXPECT_EQ(memory(c, 0x9C02), drawn ? 0xAC + 7 : 0);
    EXPECT_EQ(memory(c, 0x9C03), drawn ? 0xAC + 9 : 0);
    EXPECT_EQ(counters(c).level, 0x0479);
    EXPECT_EQ(requested_sound_effect(c), 0x0A);
  }
}

// Drawn with the LCD off: the tall digits' top and bottom tiles.
TEST(BcdCounters, TallDigitsWrapWithinTheMapRowsPage) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, draw_total_counter, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    set_counters(c, {0x012349, 0});
    c->b = 0x98;
    c->c = 0xFE;
  });
  QVContext* c = ctx.get();
  // Only the low byte of the address advances, so 98FF is followed by 9800. Six digits are stored
  // but five drawn: the leading 0 of 0x012349 gets no cell.
  const uint16_t cells[] = {0x98FE, 0x98FF, 0x9800, 0x9801, 0x9802};
  const uint8_t digits[] = {1, 2, 3, 4, 9};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(memory(c, cells[i]), 0xAC + 2 * digits[i]) << i;
    EXPECT_EQ(memory(c, uint16_t(cells[i] + 0x20)), 0xAD + 2 * digits[i]) << i;
  }
  // BC is left on the last digit's top cell, not past it, and A holds that digit's bottom tile,
  // 0xAD + 18.
  EXPECT_EQ(bc(c), 0x9802);
  EXPECT_EQ(c->a, 0xBF);
}

TEST(BcdCounters, LevelCounterDigitsAndOneDigitsRegisters) {
  QVContextPtr level = run_on_both_engines(QV_TEST_COLOUR, draw_level_counter, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    set_counters(c, {0, 0x0907});
    c->b = 0x99;
    c->c = 0x00;
  });
  EXPECT_EQ(memory(level.get(), 0x9900), 0xAC + 18);
  EXPECT_EQ(memory(level.get(), 0x9901), 0xAC);
  EXPECT_EQ(memory(level.get(), 0x9922), 0xAD + 14);
  EXPECT_EQ(bc(level.get()), 0x9902);

  QVContextPtr digit = run_on_both_engines(QV_TEST_COLOUR, draw_tall_digit, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    c->a = 9;
    c->b = 0x98;
    c->c = 0xF0;
  });
  QVContext* c = digit.get();
  EXPECT_EQ(memory(c, 0x98F0), 0xBE);
  EXPECT_EQ(memory(c, 0x9910), 0xBF);  // the carry reaches B
  EXPECT_EQ(bc(c), 0x98F0);
  // DE is twice the digit and HL is 0x21CB plus that. BC comes back as given, although the bottom
  // cell lies in the next page.
  EXPECT_EQ(de(c), 18);
  EXPECT_EQ(qv_hl(c), 0x21CB + 18);
  EXPECT_EQ(c->a, 0xBF);
}

TEST(BcdCounters, ConversionToBcd) {
  for (const uint8_t value : {0, 9, 10, 47, 99}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, to_bcd, [&](QVContext* c) { c->a = value; });
    QVContext* c = ctx.get();
    const uint8_t expected = uint8_t((value / 10) << 4 | value % 10);
    EXPECT_EQ(c->a, expected) << int(value);
    EXPECT_EQ(memory(c, w_bcd_result), expected);
    // Adding 6 for each ten skips the six codes a decimal digit leaves unused: 47 has 4 tens, so B
    // is 24, and 47 + 24 = 71 = 0x47. C keeps the binary input.
    EXPECT_EQ(c->b, 6 * (value / 10));
    EXPECT_EQ(c->c, value);
  }
}

}  // namespace
