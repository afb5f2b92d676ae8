// Game controllers through SDL's virtual joysticks: hot-plugging, names, types,
// buttons and axes.

#include "devices/joypad.h"
#include "platform_sdl/controllers.h"
#include "platform_sdl/input_bindings.h"
#include "platform_support.h"

namespace {

// A virtual pad with every game-controller button and axis; the vendor and
// product ids decide the type SDL reports.
int attach_pad(const char* name, Uint16 vendor, Uint16 product) {
  // The masks set one bit for each button and axis SDL knows, so every index used below stands for
  // the controller button or axis of the same number. The result is a device index, negative on
  // failure.
  SDL_VirtualJoystickDesc desc = {};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.vendor_id = vendor;
  desc.product_id = product;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}

// Needs an open controller: the virtual buttons and axes are set through its joystick handle.
SDL_Joystick* joystick_of_controller() { return SDL_GameControllerGetJoystick(g_controller); }

// SDL turns joystick changes into controller events as it updates.
bool pump() {
  SDL_JoystickUpdate();
  return qv_platform_poll_events(nullptr);
}

// As a member, the host is up before SetUp checks it and gone after each test, so no test sees
// another's pads.
struct ControllerTest : testing::Test {
  WindowedHost host;
  void SetUp() override { ASSERT_TRUE(host.up); }
};

// Attaching alone opens nothing; the pump does. The type comes from the vendor and product ids,
// not from the name.
TEST_F(ControllerTest, AHotPluggedPadOpensWithItsNameAndType) {
  ASSERT_EQ(g_controller, nullptr);
  const int index = attach_pad("Virtual Xbox Pad", 0x045E, 0x028E);
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(pump());
  ASSERT_NE(g_controller, nullptr) << SDL_GetError();
  EXPECT_EQ(g_controller_name, "Virtual Xbox Pad");
  EXPECT_EQ(g_controller_label_profile, 1);
  EXPECT_STREQ(controller_type_name(g_controller_type), "Xbox 360");
}

TEST_F(ControllerTest, ButtonsAndAxesPressTheirLines) {
  ASSERT_GE(attach_pad("Plain Pad", 0x1234, 0x0001), 0);
  ASSERT_TRUE(pump());
  ASSERT_NE(g_controller, nullptr);
  SDL_Joystick* joystick = joystick_of_controller();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);  // east face: A
  // Up is the negative direction of the Y axis, and -20000 of -32768 is far enough to count as
  // pressed. Neither change takes effect until the next pump.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -20000);
  ASSERT_TRUE(pump());
  // Lines are active low: 0xFE has bit 0 clear for A, 0xFB bit 2 for up.
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  EXPECT_EQ(g_joypad_dpad, 0xFB);  // up
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  ASSERT_TRUE(pump());
  EXPECT_EQ(g_joypad_buttons, 0xFF);
  EXPECT_EQ(g_joypad_dpad, 0xFF);
}

TEST_F(ControllerTest, UnpluggingTheOpenPadOpensTheNext) {
  const int first = attach_pad("First Pad", 0x1234, 0x0001);
  ASSERT_GE(first, 0);
  ASSERT_TRUE(pump());
  ASSERT_GE(attach_pad("Second Pad", 0x1234, 0x0002), 0);
  ASSERT_TRUE(pump());
  // A second pad does not displace the one already open.
  EXPECT_EQ(g_controller_name, "First Pad");
  ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0);
  // One pump both drops the detached pad and opens the one still plugged in.
  ASSERT_TRUE(pump());
  EXPECT_EQ(g_controller_name, "Second Pad");
}

// This pad has the same buttons, axes and vendor id as those opened above and differs only in name
// and product id.
TEST_F(ControllerTest, AKeyboardPosingAsAPadIsNeverOpened) {
  ASSERT_GE(attach_pad("USB Keyboard Gamepad", 0x1234, 0x0003), 0);
  ASSERT_TRUE(pump());
  EXPECT_EQ(g_controller, nullptr);
}

}  // namespace
