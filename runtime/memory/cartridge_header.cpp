#include "memory/cartridge_header.h"

namespace {

constexpr uint64_t kHeaderEnd = 0x14C;
constexpr uint16_t kTitleFirst = 0x134;
constexpr uint16_t kTitleLast = 0x143;
constexpr uint16_t kNewLicensee = 0x144;
constexpr uint16_t kOldLicensee = 0x14B;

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
