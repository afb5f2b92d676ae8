#include "tiles/two_plane_stream.h"

#include <algorithm>

namespace {

constexpr size_t kLongestRun = 0x7F;
constexpr size_t kShortestRepeat = 3;  // two equal bytes cost no more as a literal copy
constexpr uint8_t kLiteral = 0x80;
constexpr uint8_t kEnd = 0x00;

// The window's bytes at even offsets, then those at odd offsets.
std::vector<uint8_t> planes_in_order(std::span<const uint8_t> window) {
  std::vector<uint8_t> bytes;
  bytes.reserve(window.size());
  for (size_t parity : {0, 1}) {
    for (size_t i = parity; i < window.size(); i += 2) bytes.push_back(window[i]);
  }
  return bytes;
}

// How many bytes from `at` on equal the one there, at most one run's worth.
size_t repeat_length(const std::vector<uint8_t>& bytes, size_t at) {
  size_t end = at + 1;
  while (end < bytes.size() && end - at < kLongestRun && bytes[end] == bytes[at]) ++end;
  return end - at;
}

// Copies of bytes [from, to), as many as the longest run allows each.
void append_literals(std::vector<uint8_t>& stream, const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  while (from < to) {
    const size_t count = std::min(to - from, kLongestRun);
    stream.push_back(uint8_t(kLiteral + count));
    stream.insert(stream.end(), bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + count));
    from += count;
  }
}

}  // namespace

std::vector<uint8_t> qv_two_plane_stream(std::span<const uint8_t> window) {
  const std::vector<uint8_t> bytes = planes_in_order(window);
  std::vector<uint8_t> stream;
  size_t literals_from = 0;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t run = repeat_length(bytes, at);
    if (run < kShortestRepeat) {
      ++at;
      continue;
    }
    append_literals(stream, bytes, literals_from, at);
    stream.push_back(uint8_t(run));
    stream.push_back(bytes[at]);
    at += run;
    literals_from = at;
  }
  append_literals(stream, bytes, literals_from, at);
  stream.push_back(kEnd);
  return stream;
}
