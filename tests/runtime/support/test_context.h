#pragma once
// Contexts for unit tests: created without a cartridge, freed automatically.

#include <memory>

#include "core/context.h"
#include "machine/machine.h"

struct QVContextDeleter {
  void operator()(QVContext* ctx) const { qv_context_destroy(ctx); }
};
using QVContextPtr = std::unique_ptr<QVContext, QVContextDeleter>;

constexpr int QV_TEST_MONOCHROME = 0;
constexpr int QV_TEST_COLOUR = 1;

// Audio is off unless asked for, so no test depends on the APU by accident.
inline QVConfig test_config(int32_t model, uint8_t compatibility = 0, uint8_t audio = 0) {
  QVConfig config{};
  config.model = model;
  config.kqv_compatibility_mode = compatibility;
  config.kqv_supported = 1;
  config.audio_enabled = audio;
  config.serial_enabled = 1;
  config.unused_12 = 100;
  return config;
}

// A context for the model (0 monochrome, 1 colour), serial enabled, no APU.
inline QVContextPtr make_test_context(int model, uint8_t compatibility_mode = 0) {
  const QVConfig config = test_config(model, compatibility_mode);
  return QVContextPtr(qv_context_create(&config));
}
