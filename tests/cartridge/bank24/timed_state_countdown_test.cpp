// The timed forms' countdown 24:65ED and the flicker before they end, 24:677A
// (counts 0x0100-0x0167) and 24:6787 (0x0000-0x003B).

#include "support/level_state.h"

namespace {

// Checks the timed form's countdown and its flicker by running single routines of bank 24 on both
// engines. Each test seeds the state through this helper, which maps the bank, stores the count
// high byte first and fills the sound request with 0x5A, so that an untouched request reads back
// as -1. The tests then compare the memory left behind.
void in_bank_24(QVContext* c, uint16_t count) {
  map_rom_bank(c, 0x24);
  put(c, w_timed_state_countdown, {uint8_t(count >> 8), uint8_t(count)});
  put(c, h_sfx_request, {0x5A, 0x5A});
}

TEST(TimedStateCountdown, CountsDownAndEndsTheFormAtZero) {
  struct Case {
    uint16_t count, after;
    bool ends;
  };
  // The end is decided on the count after the decrement: 0x0001 ends the form, while 0x0000 wraps
  // to 0xFFFF and runs on. 0x0100 shows the borrow into the high byte.
  for (const Case& t : {Case{0x0001, 0x0000, true}, Case{0x0100, 0x00FF, false}, Case{0x0000, 0xFFFF, false},
                        Case{0x0258, 0x0257, false}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, count_down_timed_state, [&](QVContext* c) {
      in_bank_24(c, t.count);
      memory(c, w_alt_tileset_active) = 1;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.count);
    EXPECT_EQ(word_at(c, w_timed_state_countdown), t.after);
    EXPECT_EQ(memory(c, w_alt_tileset_active), t.ends ? 0 : 1);
    EXPECT_EQ(requested_sound_effect(c), t.ends ? 0x13 : -1);
  }
}

TEST(TimedStateFlicker, TogglesThePaletteBitInItsWindowEveryFourthFrame) {
  struct Case {
    uint16_t entry, count;
    uint8_t frame_counter;
    bool flickers;
  };
  // Counts sit on both sides of the window edges. 0x0103 has a low byte inside the lower window,
  // so the high byte must count too; frame 0x0E is even but no multiple of four.
  const Case cases[] = {
      {flicker_in_upper_window, 0x0167, 0x04, true},  {flicker_in_upper_window, 0x0168, 0x04, false},
      {flicker_in_upper_window, 0x0100, 0x08, true},  {flicker_in_upper_window, 0x00FF, 0x08, false},
      {flicker_in_upper_window, 0x0167, 0x05, false}, {flicker_in_lower_window, 0x003B, 0x00, true},
      {flicker_in_lower_window, 0x0000, 0x0C, true},  {flicker_in_lower_window, 0x003C, 0x0C, false},
      {flicker_in_lower_window, 0x0103, 0x0C, false}, {flicker_in_lower_window, 0x0003, 0x0E, false},
  };
  for (const Case& t : cases) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      constexpr uint8_t kAttrBefore = 0x3D;
      QVContextPtr ctx = run_on_both_engines(model, t.entry, [&](QVContext* c) {
        in_bank_24(c, t.count);
        memory(c, w_frame_counter) = t.frame_counter;
        memory(c, w_player_attr) = kAttrBefore;
      });
      SCOPED_TRACE(testing::Message() << std::hex << t.entry << " count " << t.count << " " << model_name(model));
      // Both bits are set in 0x3D, so a flicker clears one: 0x39 in colour, 0x2D in monochrome.
      const uint8_t bit = is_colour(model) ? 0x04 : 0x10;
      EXPECT_EQ(memory(ctx.get(), w_player_attr), t.flickers ? kAttrBefore ^ bit : kAttrBefore);
      EXPECT_EQ(word_at(ctx.get(), w_timed_state_countdown), t.count) << "the count is only read";
    }
  }
}

}  // namespace
