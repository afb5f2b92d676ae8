// Presentation: counting, the last finished frame, the LCD-off picture, display
// palettes and the window title, drawn by the software renderer.

#include <vector>

#include "platform_sdl/presentation.h"
#include "platform_sdl/window.h"
#include "platform_support.h"

namespace {

// Pictures go in through the render and present calls and come back through shown_picture, which
// reads the window's own pixels; the counters and the title are checked beside them. The
// Presenting fixture starts a host for each case and ends it afterwards, and the exact counts rely
// on the counters starting from zero with it. The rate and the palette mapping are also tested as
// plain functions that need no window.
std::string window_title() { return SDL_GetWindowTitle(g_window); }

struct Presenting : testing::Test {
  WindowedHost host{2};
  void SetUp() override {
    ASSERT_TRUE(host.up);
    // The palette index is a global that outlives a case, and another one would alter the colours
    // the cases compare.
    g_palette_idx = 0;
  }
};

TEST_F(Presenting, AFinishedFrameIsShownScaledAndReshownUntilTheNext) {
  const std::vector<uint32_t> first = pattern_frame(1);
  const std::vector<uint32_t> half_drawn = pattern_frame(2);
  qv_platform_render_frame(first.data());
  EXPECT_EQ(shown_picture(), first);
  // Once a frame has been finished, neither a half-drawn buffer nor the LCD-off call replaces it
  // on the screen. Both still count as presentations, which makes three for one frame.
  qv_platform_present_framebuffer(half_drawn.data());
  EXPECT_EQ(shown_picture(), first);
  qv_platform_render_lcd_off_frame();
  EXPECT_EQ(shown_picture(), first);
  EXPECT_EQ(g_frame_count, 1u);
  EXPECT_EQ(g_present_count, 3u);
  // A null frame is ignored and not even counted.
  qv_platform_render_frame(nullptr);
  EXPECT_EQ(g_present_count, 3u);
}

TEST_F(Presenting, BeforeTheFirstFrameTheLcdOffPictureTakesThePalette) {
  const struct {
    int32_t palette;
    uint32_t colour;
  } cases[] = {{0, 0xFFE0F8D0}, {1, 0xFFFFFFFF}, {2, 0xFFFFB000}};
  for (const auto& c : cases) {
    g_palette_idx = c.palette;
    qv_platform_render_lcd_off_frame();
    EXPECT_EQ(shown_picture(), std::vector<uint32_t>(QV_SCREEN_PIXELS, c.colour)) << c.palette;
  }
  // The LCD-off pictures above did not count as a finished frame, so there is nothing to show
  // again and the half-drawn buffer itself appears.
  const std::vector<uint32_t> half_drawn = pattern_frame(3);
  g_palette_idx = 0;
  qv_platform_present_framebuffer(half_drawn.data());
  EXPECT_EQ(shown_picture(), half_drawn);
}

TEST_F(Presenting, TheTitleCountsFramesAndStartingPresentations) {
  const std::vector<uint32_t> frame = pattern_frame(4);
  // The number in the title moves on at the 60th presentation, not at the 59th.
  for (int i = 0; i < 59; ++i) qv_platform_present_framebuffer(frame.data());
  EXPECT_EQ(window_title(), "Gantrovex - Starting... (1)");
  qv_platform_present_framebuffer(frame.data());
  EXPECT_EQ(window_title(), "Gantrovex - Starting... (2)");
  // These bring the presentations to 119 and the finished frames to 59. The next call is frame 60,
  // and the title turns to counting frames.
  for (int i = 0; i < 59; ++i) qv_platform_render_frame(frame.data());
  EXPECT_EQ(window_title(), "Gantrovex - Starting... (2)");
  qv_platform_render_frame(frame.data());
  EXPECT_EQ(window_title(), "Gantrovex - Frame 60");
}

TEST(PresentationWindowless, CountsWithoutDrawing) {
  // The mode has to be set before the start, which decides whether a window is made. It is a
  // global, so the end of the case clears it for the cases after.
  qv_platform_set_benchmark_mode(true);
  ASSERT_TRUE(qv_platform_init(5));
  const std::vector<uint32_t> frame = pattern_frame(5);
  qv_platform_render_frame(frame.data());
  qv_platform_present_framebuffer(frame.data());
  QVPlatformTimingInfo timing = {};
  qv_platform_get_timing_info(&timing);
  EXPECT_EQ(g_frame_count, 1u);
  EXPECT_EQ(g_present_count, 2u);
  EXPECT_EQ(timing.render_ms, 0.0);
  qv_platform_shutdown();
  qv_platform_set_benchmark_mode(false);
}

// The overlay's frame rate: the presentations of each whole second of wall-clock
// time, whatever share of them are new frames.
TEST(PresentationRate, CountsThePresentationsOfEachSecond) {
  const struct {
    int per_second;
    double shown;
  } cases[] = {{60, 60.0}, {50, 50.0}, {1, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.per_second);
    QVPresentationRate rate;
    // With 50 a second the times run from 5000 to 5980 in steps of 20, so no full second has
    // passed yet. The call at 6000 completes it and gives 50, not 51: of the two presentations at
    // the edges only one belongs to this second.
    for (int i = 0; i < c.per_second; ++i) count_presentation(&rate, 5000 + uint64_t(i) * 1000 / c.per_second);
    EXPECT_EQ(rate.per_second, 0.0) << "no whole second yet";
    count_presentation(&rate, 6000);
    EXPECT_DOUBLE_EQ(rate.per_second, c.shown);
  }
  QVPresentationRate paused;
  count_presentation(&paused, 0);
  count_presentation(&paused, 4000);  // one presentation in four seconds
  EXPECT_DOUBLE_EQ(paused.per_second, 0.25);
}

// Every presentation drawn counts, a re-shown picture as well as a new frame.
TEST_F(Presenting, TheRateCountsEveryPresentationDrawn) {
  const std::vector<uint32_t> frame = pattern_frame(6);
  qv_platform_render_frame(frame.data());
  qv_platform_present_framebuffer(frame.data());
  qv_platform_render_lcd_off_frame();
  EXPECT_EQ(g_presentation_rate.presented, 3u);
}

// The whole value is compared, alpha included: 0x00E0F8D0 has the RGB of an original colour but
// alpha 0, so it passes unchanged, as does 0xFF081010, which is merely near 0xFF081820.
TEST(PaletteRemap, OnlyTheFourOriginalColoursChange) {
  EXPECT_EQ(remap_palette_pixel(0xFF081820, 1), 0xFF000000u);
  EXPECT_EQ(remap_palette_pixel(0xFF081010, 1), 0xFF081010u);
  EXPECT_EQ(remap_palette_pixel(0xFF88C070, 2), 0xFFCB4F0Eu);
  EXPECT_EQ(remap_palette_pixel(0x00E0F8D0, 1), 0x00E0F8D0u);
}

}  // namespace
