/*
 * Builds a context around one zeroed allocation, attaches its memory areas, picture unit and sound
 * unit, resets it, and later saves and frees it. A creation that fails halfway goes through the
 * same teardown as a finished context, so teardown must cope with members that are still null.
 * Creation itself reads no battery data; that happens once the host installs a callback table with
 * a loader.
 */
#include "machine/machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apu/apu.h"
#include "apu/audio_stats.h"
#include "core/trace_files.h"
#include "cpu/port_extension.h"
#include "ppu/ppu.h"
#include "state/data_mod.h"
#include "state/persistence.h"

namespace {

void apply_default_config(QVConfig* config) {
  std::memset(config, 0, sizeof(*config));
  config->audio_enabled = 1;
  config->serial_enabled = 1;
  config->unused_12 = 100;
}

bool allocate_memory_areas(QVContext* ctx) {
  ctx->wram = static_cast<uint8_t*>(std::calloc(QV_WRAM_SIZE, 1));
  ctx->vram = static_cast<uint8_t*>(std::calloc(QV_VRAM_SIZE, 1));
  ctx->oam = static_cast<uint8_t*>(std::calloc(QV_OAM_SIZE, 1));
  ctx->hram = static_cast<uint8_t*>(std::calloc(QV_HRAM_SIZE, 1));
  ctx->io = static_cast<uint8_t*>(std::calloc(QV_IO_SIZE, 1));
  return ctx->wram && ctx->vram && ctx->oam && ctx->hram && ctx->io;
}

void create_units(QVContext* ctx) {
  ctx->ppu = static_cast<QVPpu*>(std::calloc(1, sizeof(QVPpu)));
  if (ctx->ppu) ppu_init(ctx->ppu);
  // Any value other than 1 leaves ctx->apu null, which is why the reset tests the pointer.
  if (ctx->config.audio_enabled == 1) {
    ctx->apu = qv_audio_create();
    audio_stats_init();
  }
}

}  // namespace

QVContext* qv_context_create(const QVConfig* config) {
  vxrt_load_ppu_trace_config();
  auto* ctx = static_cast<QVContext*>(std::calloc(1, sizeof(QVContext)));
  if (!ctx) return nullptr;
  if (config) {
    std::memcpy(&ctx->config, config, sizeof(QVConfig));
    if (ctx->config.model != 1) ctx->config.kqv_compatibility_mode = 0;
  } else {
    apply_default_config(&ctx->config);
  }
  if (!allocate_memory_areas(ctx)) {
    qv_context_destroy(ctx);
    return nullptr;
  }
  create_units(ctx);
  ctx->rtc = {};
  // A reset does not clear ctx->rtc, so the clock gets its starting state, zero and running, here.
  ctx->rtc.active = 1;
  qv_context_reset(ctx, true);
  vxrt_open_trace_files(ctx);
  return ctx;
}

void qv_context_destroy(QVContext* ctx) {
  if (!ctx) return;
  vxrt_port_detach(ctx);
  vxrt_data_mod_unload(ctx);
  // Saving after a rejected load would replace the stored data with RAM that never took it in.
  if (ctx->persistence_rejected) {
    std::fprintf(stderr,
                 "[VXRT] Automatic persistence save suppressed because persisted data was rejected during load\n");
  } else if (qv_context_has_battery_save(ctx)) {
    qv_context_save_ram(ctx);
  }
  vxrt_close_trace_files(ctx);
  std::free(ctx->wram);
  std::free(ctx->vram);
  std::free(ctx->oam);
  std::free(ctx->hram);
  std::free(ctx->io);
  std::free(ctx->eram);
  qv_context_forget_persisted(ctx);
  std::free(ctx->ppu);
  qv_audio_destroy(ctx->apu);
  std::free(ctx->rom);
  std::free(ctx);
}

void qv_set_platform_callbacks(QVContext* ctx, const QVPlatformCallbacks* table) {
  if (!ctx || !table) return;
  // Tested before the table is copied: swapping one loader for another must not load again over
  // RAM already in use.
  const bool loader_was_empty = ctx->callbacks.load_battery_ram == nullptr;
  ctx->callbacks = *table;
  if (loader_was_empty && ctx->callbacks.load_battery_ram) qv_context_load_persisted(ctx);
}

const uint32_t* qv_get_framebuffer(QVContext* ctx) {
  return ctx && ctx->ppu ? ppu_get_framebuffer(ctx->ppu) : nullptr;
}
