#pragma once
// Contexts running a small cartridge image built by the test: code bytes placed
// at chosen addresses of a 32 KiB plain ROM.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "memory/cartridge.h"
#include "support/test_context.h"

struct TestRom {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(0x8000, 0x00);

  TestRom& at(uint32_t offset, std::initializer_list<uint8_t> code) {
    for (uint8_t byte : code) bytes.at(offset++) = byte;
    return *this;
  }
};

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
