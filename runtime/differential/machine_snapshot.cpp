/*
 * Copies a machine's memory areas end to end into one buffer and its records by value, and puts
 * them back by walking the same area list in the same order.
 */
#include "differential/machine_snapshot.h"

#include <cstring>

namespace {

// The context's memory areas in snapshot order.
struct Area {
  uint8_t* bytes;
  size_t size;
};

std::vector<Area> areas_of(const QVContext* ctx) {
  return {{ctx->wram, QV_WRAM_SIZE}, {ctx->vram, QV_VRAM_SIZE}, {ctx->oam, QV_OAM_SIZE},
          {ctx->hram, QV_HRAM_SIZE}, {ctx->io, QV_IO_SIZE},     {ctx->eram, ctx->eram ? ctx->eram_size : 0}};
}

}  // namespace

void QVMachineSnapshot::take(const QVContext* ctx) {
  context_ = *ctx;
  areas_.clear();
  for (const Area& area : areas_of(ctx)) {
    if (area.size != 0) areas_.insert(areas_.end(), area.bytes, area.bytes + area.size);
  }
  if (ctx->ppu) {
    // The PPU copy is allocated on first use and then reused, so taking a snapshot repeatedly
    // doesn't allocate it again.
    if (!ppu_) ppu_ = std::make_unique<QVPpu>();
    *ppu_ = *ctx->ppu;
  }
  if (ctx->apu) apu_ = *ctx->apu;
}

void QVMachineSnapshot::restore(QVContext* ctx) const {
  *ctx = context_;  // the same area pointers: a run never allocates areas anew
  // Correct only after a take on this context, whose restored pointers and sizes now define the
  // areas.
  const uint8_t* from = areas_.data();
  for (const Area& area : areas_of(ctx)) {
    if (area.size != 0) std::memcpy(area.bytes, from, area.size);
    from += area.size;
  }
  if (ctx->ppu) *ctx->ppu = *ppu_;
  if (ctx->apu) *ctx->apu = apu_;
}
