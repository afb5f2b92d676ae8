#pragma once
// Contexts running a small cartridge image built by the test: code bytes placed
// at chosen addresses of a 32 KiB plain ROM.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "machine/cartridge.h"
#include "support/test_context.h"

struct TestRom {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(0x8000, 0x00);

  TestRom& at(uint32_t offset, std::initializer_list<uint8_t> code) {
    for (uint8_t byte : code) bytes.at(offset++) = byte;
    return *this;
  }
};

// A loop that keeps changing registers, work RAM and the timer.
inline TestRom busy_rom() {
  TestRom rom;
  rom.at(0x100, {0xC3, 0x50, 0x01});
  rom.at(0x150, {0x3E, 0x05, 0xE0, 0x07,   // ld a,5 ; ldh (TAC),a
                 0x21, 0x00, 0xC0,         // ld hl,C000
                 0x3C, 0x22, 0x18, 0xFC});  // inc a ; ld (hl+),a ; jr -4
  return rom;
}

// A context for the model with the image loaded and fully reset.
inline QVContextPtr make_rom_context(const TestRom& rom, int model = QV_TEST_MONOCHROME) {
  QVContextPtr ctx = make_test_context(model);
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  return ctx;
}

// Places bytes in work RAM at an address in C000-DFFF (bank 1 for D000-DFFF).
inline void put_wram(QVContext* ctx, uint16_t address, std::initializer_list<uint8_t> code) {
  for (uint8_t byte : code) ctx->wram[address++ - 0xC000] = byte;
}
