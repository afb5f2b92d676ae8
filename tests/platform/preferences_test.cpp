// The preferences file: reading each key, what is skipped, and the file written.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform_sdl/audio_output.h"
#include "platform_sdl/audio_ring.h"
#include "platform_sdl/preferences.h"
#include "platform_sdl/savestate_slots.h"
#include "platform_support.h"
#include "runtime/support/socket_file.h"

namespace {

// The cases put a short text in the preferences file through load_text, load it, and look at the
// globals the loader fills. A load also puts back the default of a setting its text leaves out or
// gets wrong, so one case's values don't leak into the next, and a default found after a load
// shows that the line was not taken. Two cases differ: one puts a FIFO and a socket at the path,
// the other saves, reads the file and loads it again.
void load_text(const std::string& text) {
  write_text(runtime_preferences_path(), text);
  load_runtime_preferences();
}

// getline drops the line ends, and a newline at the very end adds no empty entry, so the number of
// entries is the number of lines in the file.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(Preferences, ThePathLiesInTheUsersPreferenceFolder) {
  const std::string path = runtime_preferences_path();
  EXPECT_NE(path.find("/gantrovex/runtime/runtime_prefs.ini"), std::string::npos) << path;
  // rfind from position 0 can only match at the start, so this asks whether the path begins with
  // the scratch folder.
  EXPECT_EQ(path.rfind(std::getenv("XDG_DATA_HOME"), 0), 0u) << path;
}

TEST(Preferences, PlainKeysAndTheirRanges) {
  // A volume above the range is brought down to 200, while the negative one in the next text is
  // not taken and leaves the default of 100.
  load_text("audio.volume_percent=500\n");
  EXPECT_EQ(g_audio_volume_percent.load(), 200);
  EXPECT_TRUE(g_audio_output_enabled);
  EXPECT_EQ(g_audio_latency_ms, 80u);

  // Spaces around keys and values are cut off, those inside the device name stay. The latency of
  // -5 and slot 10 fall back to their defaults, 80 and 0.
  load_text(
      "# comment\n  audio.enabled = false \naudio.muted=1\naudio.latency_ms=-5\naudio.volume_percent=-1\n"
      "savestate.slot=10\naudio.device_name=  Speakers (USB)  \n");
  EXPECT_TRUE(g_audio_output_enabled);  // only "0" disables
  EXPECT_TRUE(g_audio_muted.load());
  EXPECT_EQ(g_audio_latency_ms, 80u);
  EXPECT_EQ(g_audio_volume_percent.load(), 100);
  EXPECT_EQ(g_savestate_slot, 0);
  EXPECT_EQ(g_audio_target_device_name, "Speakers (USB)");

  // The latency is read from its leading digits, so "40ms" gives 40.
  load_text("audio.enabled=0\nsavestate.slot=7\naudio.latency_ms=40ms\n");
  EXPECT_FALSE(g_audio_output_enabled);
  EXPECT_EQ(g_savestate_slot, 7);
  EXPECT_EQ(g_audio_latency_ms, 40u);

  load_text("audio.latency_ms=4294967296\n");  // beyond 32 bits: not taken
  EXPECT_EQ(g_audio_latency_ms, 80u);
}

// Each row loads one line and looks at one binding. A skipped line shows by the default still
// being there: key 13 for A, button 9 for B, key 79 for Right. Text that is no number reads as 0,
// which is refused as a key but is a valid button, hence the different outcomes of "key:x" and
// "button:z". An axis without a sign part leaves no binding, and the sign "x" reads as negative.
TEST(Preferences, BindingLines) {
  const struct {
    const char* line;
    bool keyboard;
    QVInputAction action;
    int slot;
    QVInputBinding expected;
  } cases[] = {
      {"keyboard.a.1=key:20", true, QV_ACTION_A, 1, {QV_BINDING_KEY, 20}},
      {"keyboard.a.1=button:3", true, QV_ACTION_A, 1, {QV_BINDING_KEY, 13}},  // skipped: the default stays
      {"keyboard.a.1=key:x", true, QV_ACTION_A, 1, {QV_BINDING_KEY, 13}},     // 0 is out of range
      {"controller.start.0=axis:5:+", false, QV_ACTION_START, 0, {QV_BINDING_AXIS_POSITIVE, 5}},
      {"controller.start.0=axis:5", false, QV_ACTION_START, 0, {QV_BINDING_NONE, 0}},
      {"controller.start.0=axis:2:x", false, QV_ACTION_START, 0, {QV_BINDING_AXIS_NEGATIVE, 2}},
      {"controller.b.1=button:z", false, QV_ACTION_B, 1, {QV_BINDING_BUTTON, 0}},
      {"controller.b.1=button:21", false, QV_ACTION_B, 1, {QV_BINDING_BUTTON, 9}},  // skipped
      {"keyboard.start.1=none", true, QV_ACTION_START, 1, {QV_BINDING_NONE, 0}},
      {"keyboard.jump.0=key:4", true, QV_ACTION_RIGHT, 0, {QV_BINDING_KEY, 79}},  // no such action
      {"keyboard.right.2=key:4", true, QV_ACTION_RIGHT, 0, {QV_BINDING_KEY, 79}},  // no slot 2
      {"keyboard.right.x=key:4", true, QV_ACTION_RIGHT, 0, {QV_BINDING_KEY, 4}},   // slot reads as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    load_text(std::string(c.line) + "\n");
    const QVInputBinding& binding = (c.keyboard ? g_keyboard_bindings : g_controller_bindings)[c.action][c.slot];
    EXPECT_EQ(binding.type, c.expected.type);
    EXPECT_EQ(binding.code, c.expected.code);
  }
}

// A line longer than the reader's 255 characters is skipped whole: its tail
// never reads as a line of its own.
TEST(Preferences, AnOverLongLineIsSkippedWhole) {
  // The padding alone is longer than 255 characters, so the first three lines are all too long:
  // 279, 283 and 276 characters. They put the cut in different places: in front of the value's
  // last character, behind a complete setting, and in front of a complete setting.
  const std::string padding(260, ' ');
  load_text("audio.device_name=" + padding + "x\naudio.volume_percent=50" + padding + "\n" + padding +
            "savestate.slot=4\naudio.latency_ms=33\n");
  EXPECT_EQ(g_audio_target_device_name, "");
  EXPECT_EQ(g_audio_volume_percent.load(), 100);
  EXPECT_EQ(g_savestate_slot, 0);
  EXPECT_EQ(g_audio_latency_ms, 33u);

  // Read in pieces: a line across several of them is skipped as well, and one of
  // exactly 255 characters is still a line.
  const std::string name(255 - std::string("audio.device_name=").size(), 'd');
  // The latency setting is the tail of the line of x's, so the 80 below shows that it was dropped
  // with its line. The device name has no newline after it and still counts.
  load_text(std::string(10000, 'x') + "audio.latency_ms=44\naudio.muted=1\naudio.device_name=" + name);
  EXPECT_EQ(g_audio_latency_ms, 80u);
  EXPECT_TRUE(g_audio_muted.load());
  EXPECT_EQ(g_audio_target_device_name, name);
}

// A FIFO or a socket in place of the file is not waited on and not taken for a
// missing file: the defaults stay, and a message says why.
TEST(Preferences, SomethingOtherThanAFileIsIgnoredWithoutWaiting) {
  const std::string path = runtime_preferences_path();
  const struct {
    bool (*make)(const std::string& path);
    const char* kind;
  } cases[] = {{[](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "a FIFO"},
               {make_socket_file, "a socket"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // mkfifo fails on a name that exists, and an earlier case or the pass before may have left
    // something here.
    std::filesystem::remove(path);
    ASSERT_TRUE(c.make(path));
    alarm(10);  // a reader that waits on the FIFO ends the test here
    testing::internal::CaptureStderr();
    load_runtime_preferences();
    // Without this the pending alarm would end the whole test program during some later case.
    alarm(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[SDL] Ignored runtime prefs " + path + ": " + c.kind + ", not a file\n");
    EXPECT_EQ(g_audio_latency_ms, 80u);
  }
  // The socket has to go, since a later write_text needs a regular file at this path.
  std::filesystem::remove(path);
}

// Button 8 in the menu's second slot is given up only while the file has no toggle_port_ui.1 line.
// The second text has one, and even its "none" is enough for the menu to keep the button.
TEST(Preferences, TheMenuGivesUpTheRightStickClickWithoutAGamePanelEntry) {
  load_text("controller.toggle_menu.1=button:8\n");
  EXPECT_EQ(g_controller_bindings[QV_ACTION_TOGGLE_MENU][1].type, QV_BINDING_NONE);
  load_text("controller.toggle_menu.1=button:8\ncontroller.toggle_port_ui.1=none\n");
  EXPECT_EQ(g_controller_bindings[QV_ACTION_TOGGLE_MENU][1].type, QV_BINDING_BUTTON);
  EXPECT_EQ(g_controller_bindings[QV_ACTION_TOGGLE_MENU][1].code, 8);
}

TEST(Preferences, SavedFileHoldsEveryKeyInItsOrder) {
  load_text("audio.latency_ms=120\nkeyboard.a.1=key:13\ncontroller.start.0=axis:5:-\n");
  ASSERT_TRUE(save_runtime_preferences());
  const std::string first = read_text(runtime_preferences_path());
  const std::vector<std::string> lines = lines_of(first);
  // Six general lines come first, then 36 keyboard and 36 controller lines, two slots to an
  // action. A line's index is therefore the block's start plus twice the action's place plus the
  // slot: keyboard.a.1 is 6 + 2 * 4 + 1 = 15, controller.start.0 is 42 + 2 * 7 + 0 = 56.
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[0], "audio.enabled=1");
  EXPECT_EQ(lines[2], "audio.latency_ms=120");
  EXPECT_EQ(lines[5], "savestate.slot=0");
  EXPECT_EQ(lines[6], "keyboard.right.0=key:79");
  EXPECT_EQ(lines[15], "keyboard.a.1=key:13");
  EXPECT_EQ(lines[42], "controller.right.0=button:14");
  EXPECT_EQ(lines[43], "controller.right.1=axis:0:+");
  EXPECT_EQ(lines[56], "controller.start.0=axis:5:-");
  EXPECT_EQ(lines[77], "controller.toggle_port_ui.1=none");
  // Loading the saved file and saving again must give the same bytes, so no value is lost or
  // changed on the way through.
  load_runtime_preferences();
  ASSERT_TRUE(save_runtime_preferences());
  EXPECT_EQ(read_text(runtime_preferences_path()), first);
}

}  // namespace
