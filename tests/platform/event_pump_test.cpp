// The event pump: keys through the bindings, the joypad interrupt, the keys it
// keeps for itself, binding capture and quitting.

#include "core/context.h"
#include "devices/joypad.h"
#include "platform_sdl/event_pump.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/overlay.h"
#include "platform_sdl/window.h"
#include "platform_support.h"
#include "runtime/support/test_context.h"

namespace {

constexpr uint8_t kSelectButtons = 0xDF;  // P1 bit 5 low: the button group

// Events left from opening the window are flushed so that a poll sees only those a test pushes,
// and IF starts at 0 because the tests compare it with exact values.
struct PumpTest : testing::Test {
  WindowedHost host;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);

  void SetUp() override {
    ASSERT_TRUE(host.up);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ctx->io[QV_IO_IF] = 0;
  }

  // Queues the events in the order given and handles them in one poll; the result is false once
  // the program is to quit.
  bool pump(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    return qv_platform_poll_events(ctx.get());
  }
};

TEST_F(PumpTest, KeysPressTheirLinesAndRequestTheJoypadInterruptForASelectedGroup) {
  ctx->io[QV_IO_P1] = kSelectButtons;
  // Set by hand to show that the interrupt request also wakes the processor.
  ctx->halted = 1;
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_RIGHT, true)}));
  EXPECT_EQ(g_joypad_dpad, 0xFE);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x10, 0);  // directions not selected
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_Z, true)}));
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  // Bit 4 of IF is the joypad interrupt. The line falls within the selected group, unlike the
  // direction before it, which changed its line but requested nothing.
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x10, 0x10);
  EXPECT_EQ(ctx->halted, 0);

  // Repeats keep the line pressed and request nothing more.
  ctx->io[QV_IO_IF] = 0;
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_Z, true, true)}));
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  EXPECT_EQ(ctx->io[QV_IO_IF], 0);
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_Z, false), key_event(SDL_SCANCODE_RIGHT, false)}));
  EXPECT_EQ(g_joypad_buttons, 0xFF);
  EXPECT_EQ(g_joypad_dpad, 0xFF);
}

TEST_F(PumpTest, EscapeAndAltReturnNeverReachTheBindings) {
  // Escape is bound to A on purpose: if it got as far as the bindings, bit 0 of the buttons would
  // go low and the check for 0xFF would fail.
  g_keyboard_bindings[QV_ACTION_A][1] = {QV_BINDING_KEY, SDL_SCANCODE_ESCAPE};
  const bool menu = g_show_menu;
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_ESCAPE, true)}));
  EXPECT_NE(g_show_menu, menu);
  EXPECT_EQ(g_joypad_buttons, 0xFF);
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_RETURN, true, false, KMOD_LALT)}));
  EXPECT_TRUE(g_fullscreen);
  EXPECT_EQ(g_joypad_buttons, 0xFF);
  // The same key without Alt does press its line, bit 3, so the check before it had a real binding
  // to hold back.
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_RETURN, true)}));
  EXPECT_EQ(g_joypad_buttons, 0xF7);  // Start
}

TEST_F(PumpTest, CapturedKeyBecomesTheBindingWithoutPressingItsOldAction) {
  g_binding_capture_active = true;
  g_binding_capture_device = QV_CAPTURE_KEYBOARD;
  g_binding_capture_action = QV_ACTION_B;
  g_binding_capture_slot = 1;
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_Z, true)}));  // Z is A's key
  EXPECT_FALSE(g_binding_capture_active);
  EXPECT_EQ(g_keyboard_bindings[QV_ACTION_B][1].code, SDL_SCANCODE_Z);
  // The captured press is used up by the capture, so neither A's line nor B's goes low.
  EXPECT_EQ(g_joypad_buttons, 0xFF);
  ASSERT_TRUE(pump({key_event(SDL_SCANCODE_Z, true)}));
  // Z keeps its binding to A as well, so one press clears bits 0 and 1.
  EXPECT_EQ(g_joypad_buttons, 0xFC);  // now A and B
}

TEST_F(PumpTest, ClosingTheWindowQuitsAndLeavesLaterEventsQueued) {
  SDL_Event close = {};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(g_window);
  // With a capture waiting, the Z behind the close event would be taken as a binding if the pump
  // went on after quitting.
  g_binding_capture_active = true;
  g_binding_capture_device = QV_CAPTURE_KEYBOARD;
  EXPECT_FALSE(pump({close, key_event(SDL_SCANCODE_Z, true)}));
  // Peeking counts the key events without removing them: the one pushed must still be there.
  EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
  // The capture state is global and would swallow the first key of a later test.
  cancel_binding_capture();
}

TEST_F(PumpTest, ResizingUpdatesTheViewport) {
  SDL_Event resized = {};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 500;
  resized.window.data2 = 300;
  // The window is really resized too, so its own size agrees with the one the event reports.
  SDL_SetWindowSize(g_window, 500, 300);
  ASSERT_TRUE(pump({resized}));
  EXPECT_EQ(g_windowed_width, 500);
  // The picture is 320 wide and centred: (500 - 320) / 2 = 90 on each side.
  EXPECT_EQ(g_game_viewport.x, 90);
  EXPECT_EQ(g_game_viewport.w, 320);
}

}  // namespace
