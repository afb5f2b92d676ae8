// The preferences file: any text reads without harm, and what is written from
// the settings it leaves reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform_sdl/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVMemoryFile file;
  read_runtime_preferences(file.hold(data, size));
  const std::string written = runtime_preferences_text();
  read_runtime_preferences(file.hold(reinterpret_cast<const uint8_t*>(written.data()), written.size()));
  if (runtime_preferences_text() != written) __builtin_trap();
  return 0;
}
