// Savestate files: whatever the bytes, a load is refused or leaves a machine
// that runs without going out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "cpu/run_loop.h"
#include "fuzz_support.h"
#include "state/savestate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVContext* ctx = qv_fuzz_context(0x1B, 1);
  static QVMemoryFile file;
  if (qv_context_load_state_file(ctx, file.hold(data, size))) qv_run_cycles(ctx, 20000);
  return 0;
}

// Quiet: every input prints a message.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}
