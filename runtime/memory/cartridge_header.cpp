/*
 * Checks and extracts cartridge header fields straight from the raw image. Lengths are tested
 * before any header byte is touched, and the save-name comparison goes through the title reader,
 * so it also sees the fallback text.
 */
#include "memory/cartridge_header.h"

#include <cstring>

#include "core/context.h"

namespace {

constexpr uint64_t kLicenseeEnd = QV_HEADER_OLD_LICENSEE + 1;
constexpr char kUnknownTitle[] = "UNKNOWN_GAME";

// The caller must already have checked that the image reaches past 014B.
bool makers_licensee(const uint8_t* header) {
  return header[QV_HEADER_OLD_LICENSEE] == 0x01 ||
         (header[QV_HEADER_OLD_LICENSEE] == 0x33 && header[QV_HEADER_NEW_LICENSEE] == '0' &&
          header[QV_HEADER_NEW_LICENSEE + 1] == '1');
}

}  // namespace

bool qv_header_title_checksum(const uint8_t* rom, uint64_t rom_size, uint8_t* checksum) {
  if (!rom || rom_size < kLicenseeEnd || !makers_licensee(rom)) return false;
  unsigned sum = 0;
  for (uint16_t at = QV_HEADER_TITLE; at < QV_HEADER_TITLE_END; ++at) sum += rom[at];
  *checksum = static_cast<uint8_t>(sum);
  return true;
}

bool qv_header_checksum_matches(const uint8_t* rom, uint64_t rom_size) {
  if (!rom || rom_size <= QV_HEADER_CHECKSUM) return false;
  uint8_t sum = 0;
  // The 25 bytes wrap modulo 256: if all of them are zero, the result is E7.
  for (uint16_t at = QV_HEADER_TITLE; at < QV_HEADER_CHECKSUM; ++at) sum = static_cast<uint8_t>(sum - rom[at] - 1);
  return sum == rom[QV_HEADER_CHECKSUM];
}

void qv_context_get_rom_title(const QVContext* ctx, char title[QV_ROM_TITLE_SIZE]) {
  // At most 16 of the 17 bytes are filled below, so this zeroing supplies the terminator.
  std::memset(title, 0, QV_ROM_TITLE_SIZE);
  if (ctx && ctx->rom && ctx->rom_size >= QV_HEADER_TITLE_END) {
    for (uint16_t at = QV_HEADER_TITLE; at < QV_HEADER_TITLE_END; ++at) {
      const uint8_t byte = ctx->rom[at];
      if (byte < 0x20 || byte > 0x7E) break;
      title[at - QV_HEADER_TITLE] = static_cast<char>(byte);
    }
  }
  if (title[0] == '\0') std::memcpy(title, kUnknownTitle, sizeof(kUnknownTitle));
}

bool qv_save_id_differs_from_legacy_title(const QVContext* ctx, const char* save_id) {
  char title[QV_ROM_TITLE_SIZE];
  qv_context_get_rom_title(ctx, title);
  return std::strcmp(save_id, title) != 0;
}
