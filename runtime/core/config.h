#pragma once
// The configuration record copied into every context. It is a file format
// (savestates store it whole), so its layout is fixed and checked below.

#include <cstddef>
#include <cstdint>

// Flags and texts of a host configuration policy; nothing in this system sets
// them, only the JSON state dump prints them.
struct QVHostConfiguration {
  uint8_t present;
  uint8_t applied;
  uint8_t enabled;
  char policy_id[76];
  char sha256[68];
};

struct QVConfig {
  int32_t model;                   // 0 monochrome model (NQV), 1 colour model (KQV)
  uint8_t kqv_compatibility_mode;  // 1: colour model runs a monochrome cartridge
  uint8_t kqv_supported;           // the cartridge runs on the colour model
  uint8_t kqv_only;                // the cartridge runs only on the colour model
  uint8_t reserved_7;
  uint8_t audio_enabled;           // 1: an APU is created
  uint8_t serial_enabled;          // 1: internal-clock serial transfers run
  uint8_t reserved_10[2];
  int32_t unused_12;               // 100 in every default record; read by nothing
  uint8_t rtc_override;            // 1: the clock uses rtc_unix_time
  uint8_t reserved_17[7];
  uint64_t rtc_unix_time;
  uint8_t ignore_rtc_persistence;  // 1: the clock file is not loaded
  uint8_t native_presentation;     // read by nothing in the runtime
  QVHostConfiguration host_configuration;
  uint8_t reserved_tail[75];
};

static_assert(sizeof(QVConfig) == 256);
static_assert(offsetof(QVConfig, model) == 0);
static_assert(offsetof(QVConfig, kqv_compatibility_mode) == 4);
static_assert(offsetof(QVConfig, kqv_supported) == 5);
static_assert(offsetof(QVConfig, kqv_only) == 6);
static_assert(offsetof(QVConfig, audio_enabled) == 8);
static_assert(offsetof(QVConfig, serial_enabled) == 9);
static_assert(offsetof(QVConfig, unused_12) == 12);
static_assert(offsetof(QVConfig, rtc_override) == 16);
static_assert(offsetof(QVConfig, rtc_unix_time) == 24);
static_assert(offsetof(QVConfig, ignore_rtc_persistence) == 32);
static_assert(offsetof(QVConfig, native_presentation) == 33);
static_assert(offsetof(QVConfig, host_configuration) == 34);
static_assert(offsetof(QVConfig, host_configuration) + offsetof(QVHostConfiguration, policy_id) == 37);
static_assert(offsetof(QVConfig, host_configuration) + offsetof(QVHostConfiguration, sha256) == 113);
