#include "fuzz_support.h"

#include "machine/cartridge.h"
#include "machine/machine.h"
#include "memory/cartridge_header.h"

namespace {

// ld a,0A ; ld (0000),a      cartridge RAM on
// ld a,05 ; ldh (TAC),a      timer on
// ld hl,A000                 cartridge RAM
// loop: inc a ; ld (hl+),a ; ld (C000),a ; ld (6000),a ; jr loop
constexpr uint8_t kProgram[] = {0x3E, 0x0A, 0xEA, 0x00, 0x00, 0x3E, 0x05, 0xE0, 0x07, 0x21, 0x00, 0xA0,
                                0x3C, 0x22, 0xEA, 0x00, 0xC0, 0xEA, 0x00, 0x60, 0x18, 0xF6};

}  // namespace

std::vector<uint8_t> qv_fuzz_image(uint8_t type, uint8_t ram_code) {
  std::vector<uint8_t> image(0x8000, 0);
  image[0x100] = 0xC3;  // jp 0150
  image[0x101] = 0x50;
  image[0x102] = 0x01;
  const char title[] = "FUZZCART";
  for (size_t i = 0; i + 1 < sizeof(title); ++i) image[QV_HEADER_TITLE + i] = static_cast<uint8_t>(title[i]);
  image[QV_HEADER_CARTRIDGE_TYPE] = type;
  image[QV_HEADER_RAM_SIZE] = ram_code;
  for (size_t i = 0; i < sizeof(kProgram); ++i) image[0x150 + i] = kProgram[i];
  return image;
}

QVContext* qv_fuzz_context(uint8_t type, uint8_t ram_code) {
  QVConfig config{};
  config.model = 1;
  config.kqv_supported = 1;
  config.audio_enabled = 1;
  config.serial_enabled = 1;
  config.unused_12 = 100;
  QVContext* ctx = qv_context_create(&config);
  const std::vector<uint8_t> image = qv_fuzz_image(type, ram_code);
  qv_context_start_rom(ctx, image.data(), image.size());
  return ctx;
}
