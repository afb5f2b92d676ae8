#pragma once
// Contexts for unit tests: created without a cartridge, freed automatically.

#include <cstring>
#include <memory>

#include "core/context.h"

struct QVContextDeleter {
  void operator()(QVContext* ctx) const { qv_context_destroy(ctx); }
};
using QVContextPtr = std::unique_ptr<QVContext, QVContextDeleter>;

constexpr int QV_TEST_MONOCHROME = 0;
constexpr int QV_TEST_COLOUR = 1;

// A context for the model (0 monochrome, 1 colour), serial enabled, no APU.
inline QVContextPtr make_test_context(int model, uint8_t compatibility_mode = 0) {
  QVConfig config;
  std::memset(&config, 0, sizeof(config));
  config.model = model;
  config.kqv_compatibility_mode = compatibility_mode;
  config.serial_enabled = 1;
  return QVContextPtr(qv_context_create(&config));
}
