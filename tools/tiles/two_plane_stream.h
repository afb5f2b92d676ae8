#pragma once
// The two-plane run-length stream that the cartridge's tile decoders read: the
// window's even bytes (every tile row's low plane) first, then its odd bytes,
// as runs: control byte 1-0x7F repeats the next byte that many times, 0x80 + n
// copies the next n bytes, 0 ends the stream.

#include <cstdint>
#include <span>
#include <vector>

// A stream that writes every byte of `window`, so that the decoder leaves
// nothing of what the window held before, followed by the end byte.
std::vector<uint8_t> qv_two_plane_stream(std::span<const uint8_t> window);
