#include "core/text_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr uint64_t kMax = UINT64_MAX;

TEST(TextFields, TrimCutsBlanksOnBothSides) {
  char text[] = " \t ab c \n";
  EXPECT_STREQ(qv_trim_ascii(text), "ab c");
  char blank[] = "   ";
  EXPECT_STREQ(qv_trim_ascii(blank), "");
}

// The leading digits (the command line's counts) and the whole text as digits
// (script times, the clock override).
TEST(TextFields, DecimalNumbers) {
  const struct {
    const char* text;
    uint64_t leading;
    bool whole;
  } cases[] = {
      {"120", 120, true},   {"007", 7, true},     {"12abc", 12, false}, {"abc", 0, false},
      {"", 0, false},       {" 7", 0, false},     {"7 ", 7, false},     {"-5", 0, false},
      {"+5", 0, false},     {"18446744073709551615", kMax, true},       {"18446744073709551616", kMax, false},
      {"99999999999999999999x", kMax, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qv_read_leading_decimal(c.text).value, c.leading);
    uint64_t value = 1234;
    EXPECT_EQ(qv_parse_decimal_u64(c.text, &value), c.whole);
    EXPECT_EQ(value, c.whole ? c.leading : 1234u) << "stored only when the whole text is a number";
  }
}

// The three parts of a script entry, and the entry as the edits leave it when
// it is refused (the messages quote it).
TEST(TextFields, ScriptEntryParts) {
  const struct {
    const char* entry;
    bool split;
    const char* timing;  // the entry's text after the cut when it is refused
    const char* buttons;
    const char* length;
  } cases[] = {
      {"F0:R:10", true, "F0", "R", "10"},
      {"C1 : A B :  5", true, "C1", "A B", "5"},
      {"1::5", true, "1", "", "5"},
      {"F0", false, "F0", nullptr, nullptr},
      {"F0 :R", false, "F0 ", nullptr, nullptr},
      {" :A:5", false, "", nullptr, nullptr},
      {"1:A: ", false, "1", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string text = c.entry;
    QVScriptEntryParts parts{};
    ASSERT_EQ(qv_split_script_entry(text.data(), &parts), c.split);
    if (!c.split) {
      EXPECT_STREQ(text.c_str() + (text[0] == ' ' ? 1 : 0), c.timing);
      continue;
    }
    EXPECT_STREQ(parts.timing, c.timing);
    EXPECT_STREQ(parts.buttons, c.buttons);
    EXPECT_STREQ(parts.length, c.length);
  }
}

}  // namespace
