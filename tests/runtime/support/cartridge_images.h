#pragma once
// Cartridge images for tests: every bank tells its own number.

#include <cstdint>
#include <vector>

#include "core/context.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "memory/cartridge_header.h"
#include "support/test_context.h"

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
  if (size > QV_HEADER_CARTRIDGE_TYPE) image[QV_HEADER_CARTRIDGE_TYPE] = type;
  if (size > QV_HEADER_RAM_SIZE) image[QV_HEADER_RAM_SIZE] = ram_code;
  return image;
}

// Loads an image and resets, as the launcher does.
inline void load_image(QVContext* ctx, const std::vector<uint8_t>& image) {
  qv_context_load_rom(ctx, image.data(), image.size());
  qv_context_reset(ctx, true);
}
