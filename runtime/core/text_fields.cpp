/*
 * Parses text without allocating: trimming and splitting write terminators into the caller's
 * buffer, so it must be writable and outlive the returned pointers. The strict number parser
 * builds on the leading-digit reader and adds the whole-text test.
 */
#include "core/text_fields.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace {

// The cast keeps bytes above 7F from reaching isspace as negative values, which is undefined.
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

char* qv_trim_ascii(char* text) {
  while (is_blank(*text)) ++text;
  char* end = text + std::strlen(text);
  while (end > text && is_blank(end[-1])) --end;
  *end = '\0';
  return text;
}

QVLeadingDecimal qv_read_leading_decimal(const char* text) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  QVLeadingDecimal number{0, 0, false};
  for (; text[number.digits] >= '0' && text[number.digits] <= '9'; ++number.digits) {
    const auto digit = static_cast<uint64_t>(text[number.digits] - '0');
    // Tested before multiplying, so nothing wraps: 1844674407370955161 followed by 5 still fits,
    // followed by 6 saturates. Later digits are still counted.
    if (number.overflow || number.value > (kMax - digit) / 10) {
      number = {kMax, number.digits, true};
    } else {
      number.value = number.value * 10 + digit;
    }
  }
  return number;
}

bool qv_parse_decimal_u64(const char* text, uint64_t* value) {
  const QVLeadingDecimal number = qv_read_leading_decimal(text);
  if (number.digits == 0 || text[number.digits] != '\0' || number.overflow) return false;
  *value = number.value;
  return true;
}

bool qv_split_script_entry(char* entry, QVScriptEntryParts* parts) {
  char* first_colon = std::strchr(entry, ':');
  if (!first_colon) return false;
  *first_colon = '\0';
  // A third colon stays in the length: "8:A:2:1" gives the length "2:1".
  char* second_colon = std::strchr(first_colon + 1, ':');
  if (!second_colon) return false;
  *second_colon = '\0';
  parts->timing = qv_trim_ascii(entry);
  parts->buttons = qv_trim_ascii(first_colon + 1);
  parts->length = qv_trim_ascii(second_colon + 1);
  return *parts->timing != '\0' && *parts->length != '\0';
}
