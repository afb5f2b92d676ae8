#include "memory/cartridge_header.h"

#include <cstring>

#include "core/context.h"

namespace {

constexpr uint64_t kHeaderEnd = 0x14C;
constexpr uint16_t kTitleFirst = 0x134;
constexpr uint16_t kTitleLast = 0x143;
constexpr uint16_t kNewLicensee = 0x144;
constexpr uint16_t kOldLicensee = 0x14B;
constexpr char kUnknownTitle[] = "UNKNOWN_GAME";

bool makers_licensee(const uint8_t* header) {
  return header[kOldLicensee] == 0x01 ||
         (header[kOldLicensee] == 0x33 && header[kNewLicensee] == '0' && header[kNewLicensee + 1] == '1');
}

}  // namespace

bool qv_header_title_checksum(const uint8_t* rom, uint64_t rom_size, uint8_t* checksum) {
  if (!rom || rom_size < kHeaderEnd || !makers_licensee(rom)) return false;
  unsigned sum = 0;
  for (uint16_t at = kTitleFirst; at <= kTitleLast; ++at) sum += rom[at];
  *checksum = static_cast<uint8_t>(sum);
  return true;
}

void qv_context_get_rom_title(const QVContext* ctx, char title[QV_ROM_TITLE_SIZE]) {
  std::memset(title, 0, QV_ROM_TITLE_SIZE);
  if (ctx && ctx->rom && ctx->rom_size >= kTitleLast + 1u) {
    for (uint16_t at = kTitleFirst; at <= kTitleLast; ++at) {
      const uint8_t byte = ctx->rom[at];
      if (byte < 0x20 || byte > 0x7E) break;
      title[at - kTitleFirst] = static_cast<char>(byte);
    }
  }
  if (title[0] == '\0') std::memcpy(title, kUnknownTitle, sizeof(kUnknownTitle));
}

bool qv_save_id_differs_from_legacy_title(const QVContext* ctx, const char* save_id) {
  char title[QV_ROM_TITLE_SIZE];
  qv_context_get_rom_title(ctx, title);
  return std::strcmp(save_id, title) != 0;
}
