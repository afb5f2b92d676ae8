#pragma once
// Where the home bank's instructions start: the addresses that callers, return
// points and patches elsewhere in the cartridge rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu/instruction_table.h"
#include "game/rom_data.h"

// True when the instructions decoded one after another from `from` meet
// `address` at an instruction's first byte.
inline bool starts_instruction(uint16_t from, uint16_t address) {
  uint32_t at = from;
  while (at < address) {
    const uint8_t opcode = rom_data[at];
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

inline void expect_fixed_instructions(const std::vector<FixedInstruction>& instructions) {
  for (const FixedInstruction& fixed : instructions) {
    EXPECT_TRUE(starts_instruction(fixed.from, fixed.address))
        << std::hex << fixed.address << " (" << fixed.what << ") starts no instruction after " << fixed.from;
    EXPECT_EQ(rom_data[fixed.address], fixed.opcode) << std::hex << fixed.address << " (" << fixed.what << ")";
  }
}
