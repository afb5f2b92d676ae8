/*
 * Loads a cartridge image and hands out views of its banks that point into its own bytes, so a
 * view is valid only while the image lives and its vector is unchanged.
 */
#include "cartridge_image.h"

#include <algorithm>

#include "cpu/ram_executors.h"
#include "input_file.h"

QVCodeView QVCartridgeImage::bank(uint16_t number) const {
  const size_t offset = static_cast<size_t>(number) * QV_ROM_BANK_SIZE;
  // A bank past the end gives an empty view, in which qv_decode finds no instruction.
  if (offset >= bytes.size()) return {};
  const size_t size = std::min<size_t>(QV_ROM_BANK_SIZE, bytes.size() - offset);
  return {bytes.data() + offset, static_cast<uint16_t>(number == 0 ? 0x0000 : 0x4000), size};
}

bool qv_read_cartridge_image(const std::string& path, QVCartridgeImage* image, QVDiagnostics* diagnostics) {
  std::string bytes;
  if (!qv_read_input_file(path, "cartridge image", &bytes, diagnostics)) return false;
  if (bytes.empty()) {
    qv_report(diagnostics, {path, 0}, "the cartridge image is empty");
    return false;
  }
  image->bytes.assign(bytes.begin(), bytes.end());
  return true;
}

QVCodeView qv_oam_dma_routine_view() { return {QV_OAM_DMA_ROUTINE, 0xFF80, sizeof(QV_OAM_DMA_ROUTINE)}; }
