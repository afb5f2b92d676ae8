#pragma once
// Reading the fields of command-line values and input-script entries: blanks
// trimmed in place, decimal numbers, the three parts of a script entry.

#include <cstddef>
#include <cstdint>

// Cuts trailing blanks (as isspace has them) off in place and returns the first
// non-blank character.
char* qv_trim_ascii(char* text);

// The decimal digits at the start of a text: how many there are and their
// value, which saturates at UINT64_MAX when it does not fit.
struct QVLeadingDecimal {
  uint64_t value;
  size_t digits;
  bool overflow;
};
QVLeadingDecimal qv_read_leading_decimal(const char* text);

// True when the whole text is decimal digits (at least one: no blank, no sign)
// whose value fits 64 bits; then the value is stored.
bool qv_parse_decimal_u64(const char* text, uint64_t* value);

// An input-script entry "timing:buttons:length", cut in place at its first two
// colons, each part trimmed. False when a colon is missing (the first one is cut
// all the same when present) or the timing or the length is empty.
struct QVScriptEntryParts {
  char* timing;
  char* buttons;
  char* length;
};
bool qv_split_script_entry(char* entry, QVScriptEntryParts* parts);
