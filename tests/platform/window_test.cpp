// The window's life cycle and the picture's rectangle in it.

#include <cstdlib>

#include "platform_sdl/window.h"
#include "platform_support.h"

namespace {

// The picture's rectangle is checked as plain arithmetic first; the other cases start the host and
// read its globals. WindowedHost ends the host when its scope is left, also when a failed ASSERT
// returns early, so the next start begins from nothing. The environment and the benchmark flag
// belong to the whole process and are read at the start, so the cases set them before it and put
// them back at their end.
TEST(Viewport, EachScalingModeCentresThePicture) {
  // In 500 x 300 the whole-number scale is the smaller of 500 / 160 and 300 / 144, that is 2,
  // giving 320 x 288 at (500 - 320) / 2 = 90 and (300 - 288) / 2 = 6. Fitting takes the full
  // height and a width of 160 * 300 / 144 = 333. Filling takes the full width and a height of 450,
  // so 75 rows are cut off at the top and at the bottom. A width of 319 is one short of scale 2
  // and falls back to 1.
  const struct {
    int32_t mode;
    int width, height;
    SDL_Rect expected;
  } cases[] = {
      {pixel_perfect, 500, 300, {90, 6, 320, 288}},
      {aspect_fit, 500, 300, {83, 0, 333, 300}},
      {aspect_fill, 500, 300, {0, -75, 500, 450}},
      {stretch, 500, 300, {0, 0, 500, 300}},
      {pixel_perfect, 319, 300, {79, 78, 160, 144}},
      {pixel_perfect, 160, 144, {0, 0, 160, 144}},
      {aspect_fit, 160, 144, {0, 0, 160, 144}},
      {aspect_fill, 160, 144, {0, 0, 160, 144}},
      {stretch, 160, 144, {0, 0, 160, 144}},
      {pixel_perfect, 0, -5, {0, 0, 160, 144}},  // sizes not above 0 count as 160 x 144
      {7, 640, 480, {0, 0, 640, 480}},           // an unknown mode stretches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const SDL_Rect rect = compute_game_viewport(c.mode, c.width, c.height);
    EXPECT_EQ(rect.x, c.expected.x);
    EXPECT_EQ(rect.y, c.expected.y);
    EXPECT_EQ(rect.w, c.expected.w);
    EXPECT_EQ(rect.h, c.expected.h);
  }
}

TEST(HostLifecycle, ScaleIsClampedToThePresets) {
  const struct {
    // The scale is kept within 1 to 8: 0 and -3 give 160 x 144, and 12 gives 8 * 160 = 1280 by 8 *
    // 144 = 1152.
    int32_t scale;
    int width, height;
  } cases[] = {{0, 160, 144}, {-3, 160, 144}, {12, 1280, 1152}, {5, 800, 720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const WindowedHost host(c.scale);
    ASSERT_TRUE(host.up);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(g_window, &width, &height);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(g_game_viewport.w, c.width);
    EXPECT_TRUE(g_renderer && g_texture);
  }
}

TEST(HostLifecycle, EnvironmentSelectsTheWindowlessModeOnlyForItsWords) {
  const struct {
    const char* value;
    bool windowless;
  } cases[] = {{"ON", true}, {"on", true}, {"1", true}, {"yes", true}, {"On", false}, {"True", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    setenv("GANTROVEX_BENCHMARK", c.value, 1);
    // Cleared in each pass, or a word that switched the mode on would make the next one look
    // accepted as well.
    g_benchmark_mode = false;
    const WindowedHost host;
    ASSERT_TRUE(host.up);
    EXPECT_EQ(g_benchmark_mode, c.windowless);
    EXPECT_EQ(g_window == nullptr, c.windowless);
  }
  unsetenv("GANTROVEX_BENCHMARK");
  g_benchmark_mode = false;
}

TEST(HostLifecycle, WindowlessModeKeepsAChosenVideoDriver) {
  // A windowless start must leave a driver that is already named in the environment alone, and
  // this name differs from the tests' usual one, so a change would show.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  qv_platform_set_benchmark_mode(true);
  ASSERT_TRUE(qv_platform_init(5));
  EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
  EXPECT_EQ(g_window, nullptr);
  EXPECT_EQ(g_renderer, nullptr);
  qv_platform_shutdown();
  // Asked with 0, SDL returns the mask of all subsystems that are up, so 0 means that none is left
  // running.
  EXPECT_EQ(SDL_WasInit(0), 0u);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  qv_platform_set_benchmark_mode(false);
}

TEST(HostLifecycle, AFailedStartReleasesWhatItMade) {
  // SDL refuses a video driver it does not know, which makes the start fail partway.
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(qv_platform_init(5));
  EXPECT_EQ(SDL_WasInit(0), 0u);
  EXPECT_EQ(g_window, nullptr);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}

TEST(HostWindow, LeavingFullscreenRestoresTheSizeBeforeIt) {
  const WindowedHost host(2);
  ASSERT_TRUE(host.up);
  // This is not a multiple of 160 x 144, so it can only come back if the window's real size was
  // remembered, not worked out from the scale.
  SDL_SetWindowSize(g_window, 500, 400);
  set_fullscreen_enabled(true);
  ASSERT_TRUE(g_fullscreen);
  set_fullscreen_enabled(false);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(g_window, &width, &height);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 400);
  // A preset chosen while fullscreen is the size restored.
  set_fullscreen_enabled(true);
  // Scale 3 is 480 x 432, which has to replace the 500 x 400 remembered from before.
  g_scale = 3;
  apply_window_scale_preset();
  set_fullscreen_enabled(false);
  SDL_GetWindowSize(g_window, &width, &height);
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 432);
}

TEST(HostWindow, ReturningFromTheBackgroundRecreatesTheTexture) {
  const WindowedHost host;
  ASSERT_TRUE(host.up);
  set_app_suspended(true);
  // Going to the background asks for nothing; coming back only marks the renderer for a reset, and
  // the next frame drawn carries it out and clears the mark.
  EXPECT_FALSE(g_renderer_reset_pending);
  set_app_suspended(false);
  EXPECT_TRUE(g_renderer_reset_pending);
  static uint32_t frame[160 * 144] = {};
  qv_platform_render_frame(frame);
  EXPECT_FALSE(g_renderer_reset_pending);
  EXPECT_NE(g_texture, nullptr);
}

}  // namespace
