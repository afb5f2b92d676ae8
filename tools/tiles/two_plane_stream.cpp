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

// The bytes as pieces: stretches without a run of kShortestRepeat zeros, and
// such runs of zeros between them, the last piece the trailing zeros (maybe
// none); runs_of writes each as it writes them within the whole.
struct Pieces {
  std::vector<std::vector<uint8_t>> stretches;  // one more than the zero runs
  std::vector<size_t> zero_runs;
};

Pieces pieces_of(const std::vector<uint8_t>& bytes) {
  Pieces pieces{{{}}, {}};
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = at;
    while (end < bytes.size() && bytes[end] == 0) ++end;
    if (end - at >= kShortestRepeat || (end == bytes.size() && end > at)) {
      pieces.zero_runs.push_back(end - at);
      pieces.stretches.emplace_back();
      at = end;
    } else {
      pieces.stretches.back().insert(pieces.stretches.back().end(), bytes.begin() + std::ptrdiff_t(at),
                                     bytes.begin() + std::ptrdiff_t(std::max(end, at + 1)));
      at = std::max(end, at + 1);
    }
  }
  return pieces;
}

// The cost of `zeros` zero bytes as the shortest runs.
size_t shortest_cost(size_t zeros) { return 2 * ((zeros + kLongestRun - 1) / kLongestRun); }

// `bytes` in exactly `size` stream bytes, the end byte and `tail` (an overrun)
// included: its zero runs written in more and shorter runs, the trailing
// zeros first, then the runs before them from the last on.
std::optional<std::vector<uint8_t>> stream_of_size(const std::vector<uint8_t>& bytes, size_t size, size_t tail) {
  const Pieces pieces = pieces_of(bytes);
  size_t fixed = 1 + tail;
  for (const std::vector<uint8_t>& stretch : pieces.stretches) fixed += runs_of(stretch).size();
  for (size_t zeros : pieces.zero_runs) fixed += shortest_cost(zeros);
  if (size < fixed) return std::nullopt;
  size_t extra = size - fixed;
  std::vector<size_t> costs(pieces.zero_runs.size());
  for (size_t i = costs.size(); i-- > 0;) {
    const size_t zeros = pieces.zero_runs[i];
    size_t cost = std::min(shortest_cost(zeros) + extra, 2 * zeros);
    if (!zeros_costing(zeros, cost)) --cost;
    costs[i] = cost;
    extra -= cost - shortest_cost(zeros);
  }
  if (extra != 0) return std::nullopt;
  std::vector<uint8_t> stream;
  for (size_t i = 0; i < pieces.stretches.size(); ++i) {
    const std::vector<uint8_t> runs = runs_of(pieces.stretches[i]);
    stream.insert(stream.end(), runs.begin(), runs.end());
    if (i == costs.size()) break;
    const std::vector<uint8_t> zeros = *zeros_costing(pieces.zero_runs[i], costs[i]);
    stream.insert(stream.end(), zeros.begin(), zeros.end());
  }
  return stream;
}

}  // namespace

std::vector<uint8_t> qv_two_plane_stream(std::span<const uint8_t> window) {
  return *qv_shaped_stream(window, true, {});
}

std::optional<std::vector<uint8_t>> qv_shaped_stream(std::span<const uint8_t> window, bool two_plane,
                                                     const QVStreamShape& shape) {
  const std::vector<uint8_t> bytes =
      two_plane ? planes_in_order(window) : std::vector<uint8_t>(window.begin(), window.end());
  const size_t tail = shape.overrun > 0 ? 2 : 0;
  std::optional<std::vector<uint8_t>> stream =
      shape.size > 0 ? stream_of_size(bytes, size_t(shape.size), tail) : runs_of(bytes);
  if (!stream) return std::nullopt;
  if (shape.overrun > 0) stream->insert(stream->end(), {uint8_t(shape.overrun), 0});
  stream->push_back(kEnd);
  return stream;
}
