// Stand-in until battery and clock persistence is built: battery RAM goes to and
// from the host callbacks as raw bytes under the save id.
#include "state/persistence.h"

#include "core/context.h"

bool qv_context_try_load_battery_ram(QVContext* ctx) {
  if (!ctx || !ctx->eram || !ctx->callbacks.load_battery_ram) return false;
  return ctx->callbacks.load_battery_ram(ctx, ctx->save_id, ctx->eram, ctx->eram_size);
}

bool qv_context_try_load_rtc(QVContext*) { return false; }

bool qv_context_save_ram(QVContext* ctx) {
  if (!ctx || !ctx->eram || !ctx->callbacks.save_battery_ram) return false;
  return ctx->callbacks.save_battery_ram(ctx, ctx->save_id, ctx->eram, ctx->eram_size);
}
