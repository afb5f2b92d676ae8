// Data-mod files: whatever the bytes, a load is refused or leaves a mod whose
// every read stays in bounds.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "memory/data_mod_bytes.h"
#include "state/data_mod.h"

// Keeps the reads from being optimised away.
unsigned g_checksum = 0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVContext* ctx = qv_fuzz_context(0x1B, 1);
  static QVMemoryFile file;
  if (vxrt_data_mod_load_file(ctx, file.hold(data, size)) != QV_DATA_MOD_OK) return 0;
  for (uint64_t offset = 0; offset <= ctx->rom_size; ++offset) g_checksum += vxrt_data_mod_read_rom(ctx, offset, false);
  return 0;
}
