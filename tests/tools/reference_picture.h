#pragma once
// The picture a static scene must produce, worked out pixel by pixel from
// VRAM, OAM, the LCD registers and the palettes: 160x144 ARGB8888, row-major.

#include <cstdint>
#include <vector>

#include "tools/scene_model.h"

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 144;

// The monochrome model's four shades as the host sees them.
constexpr uint32_t kShadeArgb[4] = {0xFFE6F6CD, 0xFF73BD62, 0xFF319C52, 0xFF081010};

// RGB555 (bit 15 ignored) to ARGB8888, each channel c * 255 / 31.
uint32_t argb_from_rgb555(uint16_t colour);

std::vector<uint32_t> reference_picture(const Scene& scene);
