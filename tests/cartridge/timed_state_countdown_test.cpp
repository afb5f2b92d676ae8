// The timed forms' countdown 24:65ED and the flicker before they end, 24:677A
// (counts 0x0100-0x0167) and 24:6787 (0x0000-0x003B).

#include "support/level_state.h"

namespace {

// Two entries share the flicker because its windows lie apart; each one tests its own range of the
// count.
constexpr uint16_t kCountdown = 0x65ED, kUpperFlicker = 0x677A, kLowerFlicker = 0x6787;
constexpr uint16_t kCount = 0xC702, kAltActive = 0xC733, kAttr = 0xC74B, kFrameCounter = 0xC626;

// Stores the count high byte first. The sound bytes get a marker, so a request made by the routine
// stands out from what was there before.
void in_bank_24(QVContext* c, uint16_t count) {
  map_rom_bank(c, 0x24);
  put(c, kCount, {uint8_t(count >> 8), uint8_t(count)});
  put(c, 0xFFAB, {0x5A, 0x5A});
}

TEST(TimedStateCountdown, CountsDownAndEndsTheFormAtZero) {
  struct Case {
    uint16_t count, after;
    bool ends;
  };
  // The end is decided by the result, not the starting value: 1 becomes 0 and ends the form, while
  // 0 wraps to 0xFFFF and does not. 0x0100 checks the borrow into the high byte.
  for (const Case& t : {Case{0x0001, 0x0000, true}, Case{0x0100, 0x00FF, false}, Case{0x0000, 0xFFFF, false},
                        Case{0x0258, 0x0257, false}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kCountdown, [&](QVContext* c) {
      in_bank_24(c, t.count);
      memory(c, kAltActive) = 1;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.count);
    EXPECT_EQ(word_at(c, kCount), t.after);
    EXPECT_EQ(memory(c, kAltActive), t.ends ? 0 : 1);
    EXPECT_EQ(requested_sound_effect(c), t.ends ? 0x13 : -1);
  }
}

TEST(TimedStateFlicker, TogglesThePaletteBitInItsWindowEveryFourthFrame) {
  struct Case {
    uint16_t entry, count;
    uint8_t frame_counter;
    bool flickers;
  };
  // Counts sit on both edges of each window. 0x0103 has a low byte inside the lower window, so it
  // proves that the high byte is tested too. Frames 5 and 0x0E are not multiples of four.
  const Case cases[] = {
      {kUpperFlicker, 0x0167, 0x04, true},  {kUpperFlicker, 0x0168, 0x04, false},
      {kUpperFlicker, 0x0100, 0x08, true},  {kUpperFlicker, 0x00FF, 0x08, false},
      {kUpperFlicker, 0x0167, 0x05, false}, {kLowerFlicker, 0x003B, 0x00, true},
      {kLowerFlicker, 0x0000, 0x0C, true},  {kLowerFlicker, 0x003C, 0x0C, false},
      {kLowerFlicker, 0x0103, 0x0C, false}, {kLowerFlicker, 0x0003, 0x0E, false},
  };
  for (const Case& t : cases) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      // Both candidate bits are set in 0x3D, so a toggle clears one: 0x39 on colour, 0x2D on
      // monochrome.
      constexpr uint8_t kAttrBefore = 0x3D;
      QVContextPtr ctx = run_on_both_engines(model, t.entry, [&](QVContext* c) {
        in_bank_24(c, t.count);
        memory(c, kFrameCounter) = t.frame_counter;
        memory(c, kAttr) = kAttrBefore;
      });
      SCOPED_TRACE(testing::Message() << std::hex << t.entry << " count " << t.count << " " << model_name(model));
      const uint8_t bit = is_colour(model) ? 0x04 : 0x10;
      EXPECT_EQ(memory(ctx.get(), kAttr), t.flickers ? kAttrBefore ^ bit : kAttrBefore);
      EXPECT_EQ(word_at(ctx.get(), kCount), t.count) << "the count is only read";
    }
  }
}

}  // namespace
