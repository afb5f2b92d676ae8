/*
 * Compares the RAM with its own copy on each call, times the differences, and feeds each write's
 * result back into when the next is due.
 */
#include "battery_autosave.h"

#include <algorithm>

#include "core/context.h"
#include "state/persistence.h"

bool BatteryAutosave::due(const uint8_t* ram, uint64_t now_ms) {
  if (!std::equal(seen_.begin(), seen_.end(), ram)) {
    std::copy(ram, ram + seen_.size(), seen_.begin());
    // Later changes leave this alone, so RAM changing every 500 ms from time 0 is still due at
    // 30000.
    if (!unsaved_) first_change_ms_ = now_ms;
    unsaved_ = true;
    last_change_ms_ = now_ms;
  }
  if (!unsaved_) return false;
  // After a failure only the retry wait counts, so new changes cannot bring the next write
  // forward.
  if (failed_) return now_ms - failed_ms_ >= kRetryMs;
  return now_ms - last_change_ms_ >= kSettledMs || now_ms - first_change_ms_ >= kLongestUnsavedMs;
}

void BatteryAutosave::attempted(bool saved, uint64_t now_ms) {
  unsaved_ = !saved;
  failed_ = !saved;
  failed_ms_ = now_ms;
}

void save_battery_ram_when_due(QVContext* ctx, BatteryAutosave* autosave, uint64_t now_ms) {
  if (ctx->persistence_rejected || !qv_context_has_battery_save(ctx)) return;
  if (!autosave->due(ctx->eram, now_ms)) return;
  autosave->attempted(qv_context_save_ram(ctx), now_ms);
}
