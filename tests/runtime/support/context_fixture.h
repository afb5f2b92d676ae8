#pragma once
// Contexts and cartridge images for tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/context.h"
#include "memory/cartridge.h"

struct QVContextDeleter {
  void operator()(QVContext* ctx) const { qv_context_destroy(ctx); }
};
using QVContextPtr = std::unique_ptr<QVContext, QVContextDeleter>;

constexpr int32_t kMonochrome = 0;
constexpr int32_t kColour = 1;

// Audio is off unless asked for, so no test depends on the APU.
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

inline QVContextPtr make_context(int32_t model = kColour, uint8_t compatibility = 0) {
  const QVConfig config = test_config(model, compatibility);
  return QVContextPtr(qv_context_create(&config));
}

constexpr size_t kRomBank = 0x4000;

// An image whose every 16 KiB bank begins with its own number (low byte, then
// high byte), so a read at 4000 tells which bank is mapped. The header holds the
// cartridge type and RAM size code when the image is long enough.
inline std::vector<uint8_t> make_image(size_t size, uint8_t type, uint8_t ram_code = 0) {
  std::vector<uint8_t> image(size, 0);
  for (size_t bank = 0; bank * kRomBank + 1 < size; ++bank) {
    image[bank * kRomBank] = static_cast<uint8_t>(bank);
    image[bank * kRomBank + 1] = static_cast<uint8_t>(bank >> 8);
  }
  if (size > 0x147) image[0x147] = type;
  if (size > 0x149) image[0x149] = ram_code;
  return image;
}

// Loads an image and resets, as the launcher does.
inline void load_image(QVContext* ctx, const std::vector<uint8_t>& image) {
  qv_context_load_rom(ctx, image.data(), image.size());
  qv_context_reset(ctx, true);
}
