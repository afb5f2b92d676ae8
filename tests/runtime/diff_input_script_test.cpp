/*
 * Checks that a text script of button presses is parsed into entries and that these drive the
 * joypad state. An entry holds a start and a length, in frames or in cycles, and two masks in
 * which a pressed button is a 0 bit. Applying a script compares its frame_counter and the
 * context's total_cycles with the entries; the tests set both counters by hand. A new press can
 * also request an interrupt and wake a halted CPU.
 */
#include "differential/input_script.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_context.h"

namespace {

TEST(DiffInputScript, ParsesFramesAndCyclesEntries) {
  QVDiffInputScript script;
  std::string error;
  // Empty tokens between commas are skipped, spaces around the fields are tolerated, and the last
  // token shows that the leading letter may be absent.
  ASSERT_TRUE(qv_diff_parse_input_script(",,F0:R:10, C1000 : A :500,,f 3:UDLRABTS:1,7:xyz ab:2", &script, &error));
  ASSERT_EQ(script.entries.size(), 4u);
  const QVDiffInputEntry& right = script.entries[0];
  EXPECT_EQ(right.kind, QVDiffInputKind::frames);
  EXPECT_EQ(right.start, 0u);
  EXPECT_EQ(right.length, 10u);
  // R clears bit 0 of the direction mask and leaves the button mask at 0xFF.
  EXPECT_EQ(right.direction_mask, 0xFE);
  EXPECT_EQ(right.button_mask, 0xFF);
  EXPECT_EQ(script.entries[1].kind, QVDiffInputKind::cycles);
  EXPECT_EQ(script.entries[1].start, 1000u);
  EXPECT_EQ(script.entries[1].button_mask, 0xFE);
  EXPECT_EQ(script.entries[2].direction_mask, 0xF0);
  EXPECT_EQ(script.entries[2].button_mask, 0xF0);
  EXPECT_EQ(script.entries[3].direction_mask, 0xFF) << "lower-case letters are ignored";
  EXPECT_EQ(script.entries[3].button_mask, 0xFF);
}

// The name reported is the text before the first colon, trimmed at both ends but with inner spaces
// kept, as in "F 0". The 20-digit start is 2^64, one more than a uint64_t holds.
TEST(DiffInputScript, InvalidTokensAreNamedAsTheParserLeftThem) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {"F0:R:0", "F0"},          {"P1:R:5", "P1"},         {"  F 0 :R:0", "F 0"}, {"abc", "abc"},
      {"F0:R", "F0"},            {"F0:R:", "F0"},          {":R:5", ""},          {"C :A:5", "C"},
      {"F0:R:5:6", "F0"},        {"F-1:R:5", "F-1"},       {"F0:R:+5", "F0"},     {" ", ""},
      {"F18446744073709551616:A:1", "F18446744073709551616"}, {"F0:A:1,F1:A:1 x", "F1"},
  };
  for (const auto& c : cases) {
    QVDiffInputScript script;
    std::string error;
    EXPECT_FALSE(qv_diff_parse_input_script(c.text, &script, &error)) << c.text;
    EXPECT_EQ(error, std::string("invalid input script token: ") + c.named) << c.text;
  }
}

TEST(DiffInputScript, AtMost2048Entries) {
  std::string text;
  // The text ends in a comma, and the empty token after it does not count towards the limit.
  for (int i = 0; i < 2048; ++i) text += "F0:A:1,";
  QVDiffInputScript script;
  std::string error;
  EXPECT_TRUE(qv_diff_parse_input_script(text.c_str(), &script, &error));
  text += "F0:A:1";
  EXPECT_FALSE(qv_diff_parse_input_script(text.c_str(), &script, &error));
  EXPECT_EQ(error, "input script exceeds 2048 entries");
}

TEST(DiffInputScript, HoldsButtonsForTheirFramesAndCycles) {
  QVDiffInputScript script;
  std::string error;
  ASSERT_TRUE(qv_diff_parse_input_script("F0:R:10,C1000:A:500", &script, &error));
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  QVDiffJoypadState state;
  const struct {
    uint64_t frame, cycles;
    // The rows sit on both sides of each limit, as the end is exclusive: ten frames from 0 cover 0
    // to 9, and 500 cycles from 1000 cover 1000 to 1499.
    uint8_t directions, buttons;
  } cases[] = {{0, 0, 0xFE, 0xFF}, {9, 999, 0xFE, 0xFF}, {10, 1000, 0xFF, 0xFE}, {10, 1499, 0xFF, 0xFE},
               {10, 1500, 0xFF, 0xFF}};
  for (const auto& c : cases) {
    script.frame_counter = c.frame;
    ctx->total_cycles = c.cycles;
    qv_diff_apply_input_state(&script, ctx.get(), &state);
    EXPECT_EQ(state.bytes[0], c.directions) << "frame " << c.frame;
    EXPECT_EQ(state.bytes[1], c.buttons) << "cycles " << c.cycles;
    EXPECT_EQ(ctx->last_joypad, c.directions & c.buttons);
  }
  script.frame_counter = 0;
  qv_diff_apply_input_state(&script, nullptr, &state);
  EXPECT_EQ(state.bytes[0], 0xFE) << "without a context only frame entries count";
}

TEST(DiffInputScript, NewPressInASelectedGroupRequestsTheJoypadInterrupt) {
  const struct {
    uint8_t p1;
    bool interrupt;
  } cases[] = {{0x20, true}, {0x10, false}, {0x30, false}, {0x00, true}};
  // R is a direction button, and directions are selected when bit 4 of P1 is 0, which holds for
  // 0x20 and 0x00.
  QVDiffInputScript script;
  std::string error;
  ASSERT_TRUE(qv_diff_parse_input_script("F0:R:1", &script, &error));
  for (const auto& c : cases) {
    // A fresh context and state for each row make the press new again.
    QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
    ctx->io[QV_IO_P1] = c.p1;
    ctx->io[QV_IO_IF] = 0;
    ctx->halted = 1;
    QVDiffJoypadState state;
    qv_diff_apply_input_state(&script, ctx.get(), &state);
    EXPECT_EQ((ctx->io[QV_IO_IF] & 0x10) != 0, c.interrupt) << "P1 " << int(c.p1);
    EXPECT_EQ(ctx->halted, c.interrupt ? 0 : 1);
    // With the request cleared and the same frame applied again, R is still down, so no second
    // request may appear.
    ctx->io[QV_IO_IF] = 0;
    qv_diff_apply_input_state(&script, ctx.get(), &state);
    EXPECT_EQ(ctx->io[QV_IO_IF], 0) << "held, not newly pressed";
  }
}

}  // namespace
