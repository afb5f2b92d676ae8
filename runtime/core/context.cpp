/*
 * Stores the save name and passes audio samples to the host.
 */
#include "core/context.h"

#include <cstring>

void qv_context_set_save_id(QVContext* ctx, const char* id) {
  if (!ctx) return;
  // Zeroed first, so a copy of 63 characters stays terminated; a null or empty id leaves no name.
  std::memset(ctx->save_id, 0, sizeof(ctx->save_id));
  if (id && id[0]) std::strncpy(ctx->save_id, id, sizeof(ctx->save_id) - 1);
}

void qv_audio_callback(QVContext* ctx, int16_t left, int16_t right) {
  if (ctx && ctx->callbacks.audio_sample) ctx->callbacks.audio_sample(ctx, left, right);
}
