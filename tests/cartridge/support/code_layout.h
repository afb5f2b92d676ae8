#pragma once
// Where the cartridge's instructions start: the addresses that callers, return
// points and patches elsewhere in the cartridge rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu/instruction_table.h"
#include "game/rom_data.h"

// The byte at `address` of ROM bank `bank` (bank 0: 0000-3FFF).
inline uint8_t rom_byte(int bank, uint32_t address) {
  return rom_data[bank == 0 ? address : bank * 0x4000 + (address - 0x4000)];
}

// True when the instructions decoded one after another from `from` meet
// `address` at an instruction's first byte.
inline bool starts_instruction(uint16_t from, uint16_t address, int bank = 0) {
  uint32_t at = from;
  while (at < address) {
    const uint8_t opcode = rom_byte(bank, at);
    at += opcode == QV_OPCODE_CB_PREFIX ? 2 : qv_opcodes[opcode].length;
  }
  return at == address;
}

// An instruction that must start at `address`, on the straight run of code
// from `from`, with the opcode `opcode`.
struct FixedInstruction {
  uint16_t from;
  uint16_t address;
  uint8_t opcode;
  const char* what;
};

inline void expect_fixed_instructions(const std::vector<FixedInstruction>& instructions, int bank = 0) {
  for (const FixedInstruction& fixed : instructions) {
    EXPECT_TRUE(starts_instruction(fixed.from, fixed.address, bank))
        << std::hex << fixed.address << " (" << fixed.what << ") starts no instruction after " << fixed.from;
    EXPECT_EQ(rom_byte(bank, fixed.address), fixed.opcode) << std::hex << fixed.address << " (" << fixed.what << ")";
  }
}
