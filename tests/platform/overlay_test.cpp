// The settings menu and the statistics overlay, drawn by Dear ImGui on the
// software renderer of SDL's dummy video driver and worked with synthetic keys.

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform_sdl/audio_output.h"
#include "platform_sdl/audio_ring.h"
#include "platform_sdl/binding_editor.h"
#include "platform_sdl/overlay.h"
#include "platform_sdl/preferences.h"
#include "platform_sdl/presentation.h"
#include "platform_sdl/save_files.h"
#include "platform_sdl/savestate_slots.h"
#include "platform_sdl/window.h"
#include "platform_support.h"
#include "runtime/support/test_context.h"

namespace {

// These tests work the real menu and overlay and check the outcome in three places: the pixels
// shown, the global settings and the preferences file. A simulated key goes into SDL's queue, is
// taken out by the platform's event poll and takes effect as the next picture is presented. The
// fixture wraps these steps in one key press and builds on it to walk the keyboard focus to a
// labelled item. ImGui's internal state tells where the focus is and which windows are drawn, so a
// window has to be presented before it can be looked up.
ImGuiWindow* settings_window() { return ImGui::FindWindowByName("Gantrovex"); }

// ImGui names a child window after its parent, its label and an ID, so it is found by prefix. The
// result is null as long as the menu has never been drawn.
ImGuiWindow* settings_scroll_region() {
  for (ImGuiWindow* window : GImGui->Windows) {
    if (std::string_view(window->Name).starts_with("Gantrovex/SettingsScroll")) return window;
  }
  return nullptr;
}

struct Menu : testing::Test {
  WindowedHost host{5};
  std::vector<uint32_t> picture = pattern_frame(0);

  void SetUp() override {
    ASSERT_TRUE(host.up);
    // Opening the window can leave events in the queue, which the first key press would otherwise
    // process along with its own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    g_show_menu = false;
    present();
  }

  // The same picture is shown every time, so any pixel that differs was painted by the menu or the
  // overlay.
  void present() { qv_platform_render_frame(picture.data()); }

  // One key pressed and released, a presentation after each, as a person would.
  bool press(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    for (const bool down : {true, false}) {
      SDL_Event event = key_event(code, down, false, mod);
      SDL_PushEvent(&event);
      // The poll returns false when the run should end. That is passed on at once, without the
      // rest of the key press, and each caller has to check it.
      if (!qv_platform_poll_events(g_registered_ctx)) return false;
      present();
    }
    return true;
  }

  // Moves the keyboard focus down until it rests on the labelled item of the
  // window, entering the scrolling settings region on the way.
  bool navigate_to(ImGuiWindow* window, const char* label) {
    // The ID is computed from the label and the window's own ID, so the label must match the drawn
    // text exactly.
    const ImGuiID target = window->GetIDNoKeepAlive(label);
    // The limit turns a label that is never reached into a failed test instead of an endless loop.
    for (int step = 0; step < 120; ++step) {
      const ImGuiContext& g = *GImGui;
      if (g.NavId == target) return true;
      const ImGuiWindow* region = settings_scroll_region();
      // The outer window treats the scroll region as a single item. Space enters it when the
      // target lies inside; for a target in the outer window, Down simply moves past it.
      const bool on_region = window == region && g.NavWindow == settings_window() && g.NavId == region->ChildId;
      if (!press(on_region ? SDL_SCANCODE_SPACE : SDL_SCANCODE_DOWN)) return false;
    }
    return false;
  }
};

TEST(OverlayScale, FollowsTheDisplaysSmallerSide) {
  EXPECT_FLOAT_EQ(overlay_font_scale(1280, 720), 1.0f);
  EXPECT_FLOAT_EQ(overlay_font_scale(1920, 1080), 1.25f);
  // In proportion to 720 a side of 144 would give 0.2, but the scale stops at 0.95. A side of 0,
  // as in the next line, gives the neutral 1.0.
  EXPECT_FLOAT_EQ(overlay_font_scale(160, 144), 0.95f);
  EXPECT_FLOAT_EQ(overlay_font_scale(0, 720), 1.0f);
}

TEST(BindingEditorLayout, SlotsShareTheActionsLineFrom720On) {
  const QVBindingEditorLayout narrow = binding_editor_layout(719, 60, 10);
  EXPECT_FALSE(narrow.wide);
  EXPECT_FLOAT_EQ(narrow.slot_width, 719 - 60 - 10);
  const QVBindingEditorLayout wide = binding_editor_layout(720, 60, 10);
  EXPECT_TRUE(wide.wide);
  EXPECT_FLOAT_EQ(wide.slot_start_x, 0.26f * 720);
  // With a width of 720 the slots start at 187.2, and two slots share what is left after two
  // 60-wide buttons and four gaps of 10: 372.8 / 2 = 186.4 each.
  EXPECT_FLOAT_EQ(wide.slot_width, (720 - 0.26f * 720 - 120 - 40) / 2);
  // 150 - 60 - 10 would leave 80, but a slot is never narrower than 120.
  EXPECT_FLOAT_EQ(binding_editor_layout(150, 60, 10).slot_width, 120);
}

TEST_F(Menu, EscapeOpensTheMenuOverThePictureAndClosesIt) {
  EXPECT_EQ(shown_picture(), picture);
  ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(g_show_menu);
  const std::vector<uint32_t> covered = shown_picture();
  size_t unchanged = 0;
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) unchanged += covered[i] == picture[i];
  // Fewer than 230 of the 23040 pixels may still match, so the menu has to cover almost the whole
  // picture.
  EXPECT_LT(unchanged, size_t(QV_SCREEN_PIXELS / 100));
  EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 1.0f);  // 800 x 720
  ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(g_show_menu);
  EXPECT_EQ(shown_picture(), picture);
}

TEST_F(Menu, KeysChangeSettingsThatReachThePreferencesFile) {
  ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
  ASSERT_NE(settings_scroll_region(), nullptr);
  ASSERT_TRUE(navigate_to(settings_scroll_region(), "Mute"));
  ASSERT_TRUE(press(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(g_audio_muted.load());
  EXPECT_NE(read_text(runtime_preferences_path()).find("audio.muted=1\n"), std::string::npos);

  ASSERT_TRUE(navigate_to(settings_scroll_region(), "Active Slot"));
  // Until Space activates the slider, the arrow keys would move the focus instead of the value.
  ASSERT_TRUE(press(SDL_SCANCODE_SPACE));  // takes the slider
  ASSERT_TRUE(press(SDL_SCANCODE_RIGHT));
  ASSERT_TRUE(press(SDL_SCANCODE_RIGHT));
  ASSERT_TRUE(press(SDL_SCANCODE_SPACE));  // lets it go
  EXPECT_EQ(g_savestate_slot, 2);
  EXPECT_NE(read_text(runtime_preferences_path()).find("savestate.slot=2\n"), std::string::npos);
}

// The volume and latency sliders take effect at every step of a drag but reach
// the preferences file once let go, or once the menu closes under them.
TEST_F(Menu, SlidersWriteThePreferencesFileOnceLetGo) {
  const struct {
    const char* label;
    const char* key;
    uint32_t (*value)();
    // The first slider is let go with Space, which leaves the menu open; the second ends with
    // Escape, which closes the menu in the middle of the change. This is why the loop opens the
    // menu only when it is closed.
    SDL_Scancode let_go;
  } cases[] = {
      {"Master Volume (%)", "audio.volume_percent=", [] { return uint32_t(g_audio_volume_percent.load()); },
       SDL_SCANCODE_SPACE},
      {"Target Audio Latency (ms)", "audio.latency_ms=", [] { return g_audio_latency_ms; }, SDL_SCANCODE_ESCAPE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (!g_show_menu) {
      ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
    }
    ASSERT_TRUE(navigate_to(settings_scroll_region(), c.label));
    const uint32_t before = c.value();
    ASSERT_TRUE(press(SDL_SCANCODE_SPACE));  // takes the slider
    ASSERT_TRUE(press(SDL_SCANCODE_RIGHT));
    ASSERT_TRUE(press(SDL_SCANCODE_RIGHT));
    // If the value had not moved, the file could already hold the expected line, and the two
    // searches below would tell nothing.
    ASSERT_NE(c.value(), before);
    const std::string line = c.key + std::to_string(c.value()) + "\n";
    EXPECT_EQ(read_text(runtime_preferences_path()).find(line), std::string::npos);
    ASSERT_TRUE(press(c.let_go));
    EXPECT_NE(read_text(runtime_preferences_path()).find(line), std::string::npos);
  }
  EXPECT_FALSE(g_show_menu);
}

TEST_F(Menu, ResetDisplayLeavesFullscreenAndQuitEndsTheRun) {
  ASSERT_TRUE(press(SDL_SCANCODE_RETURN, KMOD_LALT));
  ASSERT_TRUE(g_fullscreen);
  // Speed and palette are moved off their defaults directly, so that the reset has something to
  // undo.
  g_speed_percent = 300;
  g_palette_idx = 2;
  ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
  ASSERT_TRUE(navigate_to(settings_window(), "Reset Display"));
  ASSERT_TRUE(press(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(g_fullscreen);
  EXPECT_EQ(g_speed_percent, 100);
  EXPECT_EQ(g_palette_idx, 0);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(g_window, &width, &height);
  // Back to the scale of 5 that the host was opened with: 160 x 5 by 144 x 5.
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 720);

  ASSERT_TRUE(press(SDL_SCANCODE_RIGHT));  // to "Quit", beside it
  // The request to quit may show up in the polls of the key press or only in the one after it;
  // either makes the whole expression false.
  EXPECT_FALSE(press(SDL_SCANCODE_SPACE) && qv_platform_poll_events(nullptr));
}

TEST_F(Menu, TheOverlayShowsInTheCornerButNeverWithTheMenu) {
  ASSERT_TRUE(press(SDL_SCANCODE_F1));  // its default shortcut
  ASSERT_TRUE(g_show_overlay);
  const std::vector<uint32_t> shown = shown_picture();
  EXPECT_NE(shown[5 * QV_SCREEN_WIDTH + 5], picture[5 * QV_SCREEN_WIDTH + 5]);
  // From row 80 down each pixel must be untouched, which keeps the overlay in the upper part of
  // the picture.
  for (int y = 80; y < QV_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
      ASSERT_EQ(shown[y * QV_SCREEN_WIDTH + x], picture[y * QV_SCREEN_WIDTH + x]) << x << "," << y;
    }
  }
  ImGuiWindow* overlay = ImGui::FindWindowByName("Overlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->Active);
  ASSERT_TRUE(press(SDL_SCANCODE_ESCAPE));
  // ImGui keeps the window object after it stops being drawn, so the pointer remains valid and its
  // Active flag tells whether the last frame drew it. The setting stays on, so the overlay is
  // hidden and not switched off.
  EXPECT_FALSE(overlay->Active);
  EXPECT_TRUE(g_show_overlay);
}

TEST(SmallMenu, DrawsAtTheSmallestScale) {
  WindowedHost host{1};
  ASSERT_TRUE(host.up);
  g_show_menu = true;
  const std::vector<uint32_t> picture = pattern_frame(0);
  qv_platform_render_frame(picture.data());
  EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 0.95f);
  // This test has no fixture to reset the flag, and a later test would start with the menu open.
  g_show_menu = false;
}

TEST(DeleteSlot, SaysWhetherThereWasAFile) {
  ScratchDir dir;
  ASSERT_TRUE(qv_platform_set_persistence_dir(dir.path.c_str()));
  delete_savestate_slot(nullptr, 0);
  EXPECT_EQ(g_savestate_status, "Delete slot 1 failed: No active game context");
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_set_save_id(ctx.get(), "game_id");
  delete_savestate_slot(ctx.get(), 2);
  EXPECT_EQ(g_savestate_status, "Delete slot 3 failed: Slot file does not exist");
  const std::string path = sdl_get_savestate_path(ctx.get(), 2);
  // The content does not have to be a real state, since deleting succeeds with this text as well.
  write_text(path, "state");
  delete_savestate_slot(ctx.get(), 2);
  EXPECT_EQ(g_savestate_status, "Delete slot 3 succeeded: " + path);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The folder setting is global, so it is cleared before the scratch folder goes away at the end
  // of the test.
  qv_platform_set_persistence_dir(nullptr);
}

}  // namespace
