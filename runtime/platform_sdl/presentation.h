#pragma once
// The one presentation path for finished frames and re-presentations: counting,
// dumps, the last finished frame, upload, compose and present.

#include <cstdint>

#include "platform.h"
#include "ppu/ppu.h"
#include "presentation_rate.h"

constexpr uint32_t QV_LCD_OFF_COLOUR = 0xFFE0F8D0;

extern uint32_t g_frame_count;    // new frames since init; the first is 1
extern uint64_t g_present_count;  // all presentations since init
extern const uint32_t* g_last_guest_framebuffer;  // the last finished frame, while valid
extern bool g_last_guest_framebuffer_valid;
extern const uint32_t g_palettes[3][4];
extern const char* const g_palette_names[3];
extern int32_t g_palette_idx;
extern QVPlatformTimingInfo g_last_timing;
extern double g_timing_render_total;
extern QVPresentationRate g_presentation_rate;  // of the frames drawn into the window

// Called by qv_platform_init.
void reset_presentation_state();
void render_frame_internal(const uint32_t* frame, bool new_frame);
// A pixel as palette p shows it: the four colours of palette 0 map to p's.
uint32_t remap_palette_pixel(uint32_t pixel, int32_t palette);
