/*
 * Looks up one ROM byte at a time, bounds-checked against the image before a replacement is
 * considered, so a mod cannot extend the image.
 */
#include "memory/data_mod_bytes.h"

#include "core/context.h"

namespace {

uint8_t replaced_byte(const QVDataMod* mod, const uint8_t* rom, uint64_t offset) {
  for (const QVDataModEntry& entry : mod->entries) {
    // Entries ascend, so no later one can cover this offset.
    if (entry.offset > offset) break;
    if (offset - entry.offset < entry.length) return entry.replacement[offset - entry.offset];
  }
  return rom[offset];
}

}  // namespace

uint8_t vxrt_data_mod_read_rom(const QVContext* ctx, uint64_t offset, bool raw) {
  if (!ctx || !ctx->rom || offset >= ctx->rom_size) return 0xFF;
  if (!raw && ctx->data_mod) [[unlikely]] return replaced_byte(ctx->data_mod, ctx->rom, offset);
  return ctx->rom[offset];
}
