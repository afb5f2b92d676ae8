// Battery RAM and clock files as the host hands them over: the input is the
// wall-clock time (8 bytes, little-endian) and then the file's contents, served
// to both loaders of a clock cartridge with 2 KiB of battery RAM. Whatever they
// hold, the machine then runs, ticks its clock and saves without going out of
// bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/context.h"
#include "cpu/run_loop.h"
#include "fuzz_support.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "state/little_endian.h"

namespace {

const uint8_t* g_file = nullptr;
size_t g_file_size = 0;

bool serve(QVContext*, const char*, uint8_t* buffer, size_t length) {
  if (g_file_size != length) return false;
  std::memcpy(buffer, g_file, length);
  return true;
}
bool discard(QVContext*, const char*, const uint8_t*, size_t) { return true; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  g_file = data + 8;
  g_file_size = size - 8;
  QVConfig config{};
  config.model = 1;
  config.serial_enabled = 1;
  config.rtc_override = 1;
  config.rtc_unix_time = qv_get_u64le(data);
  QVContext* ctx = qv_context_create(&config);
  QVPlatformCallbacks callbacks{};
  callbacks.load_battery_ram = serve;
  callbacks.load_rtc = serve;
  callbacks.save_battery_ram = discard;
  callbacks.save_rtc = discard;
  qv_set_platform_callbacks(ctx, &callbacks);
  const std::vector<uint8_t> image = qv_fuzz_image(0x10, 1);
  qv_context_start_rom(ctx, image.data(), image.size());
  qv_run_cycles(ctx, 20000);
  qv_context_destroy(ctx);
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}
