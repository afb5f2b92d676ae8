#pragma once
// Where the cartridge's instructions start: the addresses that callers, return
// points and patches elsewhere in the cartridge rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu/instruction_table.h"
#include "game/rom_data.h"

// The byte at `address` of ROM bank `bank` (0: the home bank).
inline uint8_t rom_byte(int bank, uint16_t address) {
  return rom_data[bank == 0 ? address : bank * 0x4000 + (address - 0x4000)];
}

// True when the instructions decoded one after another from `from` meet
// `address` at an instruction's first byte.
inline bool starts_instruction(uint16_t from, uint16_t address, int bank = 0) {
  uint32_t at = from;
  while (at < address) {
    const uint8_t opcode = rom_byte(bank, uint16_t(at));
    at += opcode == QV_OPCODE_CB_PREFIX ? 2 : qv_opcodes[opcode].length;
  }
  return at == address;
}

// An instruction that must start at `address`, on the straight run of code
// from `from`, with the opcode `opcode`, in ROM bank `bank`.
struct FixedInstruction {
  uint16_t from;
  uint16_t address;
  uint8_t opcode;
  const char* what;
  int bank = 0;
};

inline void expect_fixed_instructions(const std::vector<FixedInstruction>& instructions) {
  for (const FixedInstruction& fixed : instructions) {
    EXPECT_TRUE(starts_instruction(fixed.from, fixed.address, fixed.bank))
        << std::hex << fixed.bank << ":" << fixed.address << " (" << fixed.what << ") starts no instruction after "
        << fixed.from;
    EXPECT_EQ(rom_byte(fixed.bank, fixed.address), fixed.opcode) << std::hex << fixed.address << " (" << fixed.what
                                                                 << ")";
  }
}

// Entries that start instructions on the straight run from `from`, whatever
// instruction is there.
inline void expect_instruction_starts(int bank, uint16_t from, const std::vector<uint16_t>& addresses) {
  for (const uint16_t address : addresses) {
    EXPECT_TRUE(starts_instruction(from, address, bank))
        << std::hex << bank << ":" << address << " starts no instruction after " << from;
  }
}
