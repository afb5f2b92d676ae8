#pragma once
// The run-length streams that the cartridge's tile decoders read: control byte
// 1-0x7F repeats the next byte that many times, 0x80 + n copies the next n
// bytes, 0 ends the stream. The plain stream holds the bytes in order; the
// two-plane stream holds the window's even bytes (every tile row's low plane)
// first, then its odd bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How a stream ends besides its bytes.
struct QVStreamShape {
  // Bytes of a further run after the window's (0: none), before the end byte:
  // a two-plane decoder stops where its window is full and never reads it.
  int overrun = 0;
  // The stream's exact size in bytes (0: as short as it comes), reached by
  // writing the window's zero bytes in more and shorter runs: the trailing
  // ones, then, as far as they do not reach, the runs of zeros before them.
  int size = 0;
};

// A stream that writes every byte of `window`, so that the decoder leaves
// nothing of what the window held before, followed by the end byte.
std::vector<uint8_t> qv_two_plane_stream(std::span<const uint8_t> window);

// The plain or two-plane stream of `window` in the given shape; nullopt when
// its zeros cannot make the size.
std::optional<std::vector<uint8_t>> qv_shaped_stream(std::span<const uint8_t> window, bool two_plane,
                                                     const QVStreamShape& shape);
