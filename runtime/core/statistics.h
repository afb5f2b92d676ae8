#pragma once
// Records of the interpreter statistics kept in every context: the fallback
// inventory and the table of the costliest interpreter entry points.

#include <cstddef>
#include <cstdint>

enum QVFallbackReason : uint32_t {
  QV_FALLBACK_ADDRESS_NOT_COMPILED = 1,
  QV_FALLBACK_BANK_NOT_COMPILED = 2,
  QV_FALLBACK_PAGE_NOT_COMPILED = 3,
  QV_FALLBACK_WRITABLE_HRAM = 4,
};

struct QVFallbackSite {
  uint8_t in_use;
  uint32_t reason;
  uint16_t bank;
  uint16_t address;
  uint16_t compiled_bank_variants;
  uint64_t entries;
  uint64_t instructions;
  uint64_t cycles;
  uint64_t first_frame;
  uint64_t last_frame;
};

// Savestates store the hotspot table as raw bytes: 40 bytes an entry.
struct QVInterpreterHotspot {
  uint8_t in_use;
  uint16_t bank;
  uint16_t address;
  uint64_t entries;
  uint64_t instructions;
  uint64_t cycles;
  uint64_t last_frame;
};

static_assert(sizeof(QVInterpreterHotspot) == 40);
static_assert(offsetof(QVInterpreterHotspot, bank) == 2);
static_assert(offsetof(QVInterpreterHotspot, address) == 4);
static_assert(offsetof(QVInterpreterHotspot, entries) == 8);
static_assert(offsetof(QVInterpreterHotspot, last_frame) == 32);

constexpr int QV_HOTSPOT_COUNT = 16;
constexpr int QV_FALLBACK_SITE_CAPACITY = 256;
constexpr int QV_PERF_COUNTER_COUNT = 17;
