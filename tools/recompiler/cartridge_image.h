#pragma once
// The cartridge image the translations are made from, bank by bank.

#include <cstdint>
#include <string>
#include <vector>

#include "decode.h"
#include "diagnostics.h"

constexpr uint32_t QV_ROM_BANK_SIZE = 0x4000;

struct QVCartridgeImage {
  std::vector<uint8_t> bytes;

  uint32_t bank_count() const {
    return static_cast<uint32_t>((bytes.size() + QV_ROM_BANK_SIZE - 1) / QV_ROM_BANK_SIZE);
  }
  // Bank 00 as the CPU sees it at 0000, any other bank at 4000; the last bank of
  // an image that is not a whole number of banks is short.
  QVCodeView bank(uint16_t number) const;
};

// False, with the reason, when the file cannot be read or is empty.
bool qv_read_cartridge_image(const std::string& path, QVCartridgeImage* image, QVDiagnostics* diagnostics);

// The standard OAM-DMA routine as the cartridge places it at FF80.
QVCodeView qv_oam_dma_routine_view();
