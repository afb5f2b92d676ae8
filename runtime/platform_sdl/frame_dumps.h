#pragma once
// Frame dumps: chosen frames, and every presentation of chosen frames, saved as
// binary PPM files of 160x144 pixels, each with a hash printed so that two runs
// can be compared by their logs. Main thread only.

#include <cstdint>
#include <string>

constexpr int QV_MAX_DUMP_FRAMES = 100;

// The hash of a frame: h = h * 33 XOR pixel over all pixels, in 32 bits.
uint32_t frame_hash(const uint32_t* pixels);

// Prints the frame's hash, then writes the PPM file; "Saved screenshot" is
// printed only when the whole file was written and closed.
void save_ppm(const char* path, const uint32_t* pixels, uint32_t frame_number);

// Offered by the presentation path: every new frame, then every presentation.
void check_frame_dump(uint32_t frame_number, const uint32_t* frame);
void check_present_dump(uint32_t frame_number, uint64_t present_number, const uint32_t* frame);
