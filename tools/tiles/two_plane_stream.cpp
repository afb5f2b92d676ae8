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

// The shortest runs and copies of `bytes`, without the end byte.
std::vector<uint8_t> runs_of(const std::vector<uint8_t>& bytes) {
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
  return stream;
}

// `zeros` zero bytes in exactly `cost` stream bytes: runs of two bytes each,
// and a copy of two zeros (three bytes) when the cost is odd.
std::optional<std::vector<uint8_t>> zeros_costing(size_t zeros, size_t cost) {
  std::vector<uint8_t> stream;
  if (cost % 2 == 1) {
    if (zeros < 2 || cost < 3) return std::nullopt;
    stream = {uint8_t(kLiteral + 2), 0, 0};
    zeros -= 2;
    cost -= 3;
  }
  const size_t runs = cost / 2;
  if (runs > zeros || runs * kLongestRun < zeros || (runs == 0) != (zeros == 0)) return std::nullopt;
  for (size_t run = 0; run < runs; ++run) {
    stream.push_back(uint8_t(zeros / runs + (run < zeros % runs ? 1 : 0)));
    stream.push_back(0);
  }
  return stream;
}

}  // namespace

std::vector<uint8_t> qv_two_plane_stream(std::span<const uint8_t> window) {
  return *qv_shaped_stream(window, true, {});
}

std::optional<std::vector<uint8_t>> qv_shaped_stream(std::span<const uint8_t> window, bool two_plane,
                                                     const QVStreamShape& shape) {
  std::vector<uint8_t> bytes = two_plane ? planes_in_order(window) : std::vector<uint8_t>(window.begin(), window.end());
  std::vector<uint8_t> stream = runs_of(bytes);
  if (shape.size > 0) {
    const size_t head = size_t(std::find_if(bytes.rbegin(), bytes.rend(), [](uint8_t b) { return b != 0; }).base() -
                               bytes.begin());
    const size_t zeros = bytes.size() - head;
    bytes.resize(head);
    stream = runs_of(bytes);
    const size_t fixed = stream.size() + 1 + (shape.overrun > 0 ? 2 : 0);
    if (size_t(shape.size) < fixed) return std::nullopt;
    const std::optional<std::vector<uint8_t>> tail = zeros_costing(zeros, size_t(shape.size) - fixed);
    if (!tail) return std::nullopt;
    stream.insert(stream.end(), tail->begin(), tail->end());
  }
  if (shape.overrun > 0) stream.insert(stream.end(), {uint8_t(shape.overrun), 0});
  stream.push_back(kEnd);
  return stream;
}
