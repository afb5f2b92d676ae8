// The host layer's tests run under SDL's dummy video and audio drivers, with the
// preference folder in a scratch directory and the ROM dialog switched off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
  char folder[] = "/tmp/qv_platform_test_XXXXXX";
  if (!mkdtemp(folder)) return 1;
  setenv("XDG_DATA_HOME", folder, 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("GANTROVEX_SKIP_ROM_DIALOG", "1", 1);
  // The dummy driver's window never has the input focus, which SDL otherwise
  // requires for controller input.
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  unsetenv("GANTROVEX_BENCHMARK");
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(folder);
  return result;
}
