#pragma once
// Where the cartridge's instructions start: the addresses that callers, return
// points and patches elsewhere in the cartridge rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "cpu/instruction_table.h"
#include "game/rom_data.h"
#include "stand_in_names.h"

// The byte at `address` of ROM bank `bank` (bank 0: 0000-3FFF).
inline uint8_t rom_byte(int bank, uint32_t address) {
  return rom_data[bank == 0 ? address : bank * 0x4000 + (address - 0x4000)];
}

// The little-endian word at `address` of ROM bank `bank`.
inline uint16_t rom_word(int bank, uint32_t address) {
  return uint16_t(rom_byte(bank, address) | rom_byte(bank, address + 1) << 8);
}

// The `count` bytes from `address` of ROM bank `bank`.
inline std::vector<uint8_t> rom_bytes_of(int bank, uint16_t address, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(rom_byte(bank, uint32_t(address + i)));
  return bytes;
}

// A run-length stream of the image decoded as the format says: its output and
// the address after its end byte.
struct DecodedStream {
  std::vector<uint8_t> bytes;
  uint16_t end = 0;
};

inline DecodedStream decode_stream(int bank, uint16_t address) {
  DecodedStream out;
  for (;;) {
    const uint8_t control = rom_byte(bank, address++);
    if (control == 0) break;
    if (control < 0x80) {
      out.bytes.insert(out.bytes.end(), control, rom_byte(bank, address++));
    } else {
      for (int n = control == 0x80 ? 256 : control - 0x80; n > 0; --n) out.bytes.push_back(rom_byte(bank, address++));
    }
  }
  out.end = address;
  return out;
}

// Each label in BANK at the address the game fixes for it.
inline void expect_labels_at(int bank, const std::map<uint16_t, Label>& labels) {
  for (const auto& [address, label] : labels) {
    EXPECT_EQ(label.bank, bank) << std::hex << address;
    EXPECT_EQ(label.address, address);
  }
}

// Bytes that a stretch of ROM holds from `address`: a template, a table.
struct RomBytes {
  uint16_t address;
  std::vector<uint8_t> bytes;
};

// Each stretch of ROM bank `bank` holds its bytes.
inline void expect_rom_bytes(int bank, std::initializer_list<RomBytes> stretches) {
  for (const RomBytes& t : stretches) {
    EXPECT_EQ(rom_bytes_of(bank, t.address, t.bytes.size()), t.bytes) << std::hex << t.address;
  }
}

// Decodes instructions one after another from `from` until one starts at or
// past `address`; returns where it starts and counts the instructions before it.
inline uint32_t decode_to(int bank, uint32_t from, uint32_t address, int* count = nullptr) {
  uint32_t at = from;
  while (at < address) {
    const uint8_t opcode = rom_byte(bank, at);
    at += opcode == QV_OPCODE_CB_PREFIX ? 2 : qv_opcodes[opcode].length;
    if (count) ++*count;
  }
  return at;
}

// True when the instructions decoded one after another from `from` meet
// `address` at an instruction's first byte.
inline bool starts_instruction(uint16_t from, uint16_t address, int bank = 0) {
  return decode_to(bank, from, address) == address;
}

// The instructions that start in `first`-`last` when decoded from `first`.
inline int instructions_in(int bank, uint16_t first, uint16_t last) {
  int count = 0;
  decode_to(bank, first, uint32_t(last) + 1, &count);
  return count;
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

// `bank`, when not 0, is the bank of every entry in the list; otherwise each
// entry names its own.
inline void expect_fixed_instructions(const std::vector<FixedInstruction>& instructions, int bank = 0) {
  for (const FixedInstruction& fixed : instructions) {
    const int in_bank = bank != 0 ? bank : fixed.bank;
    EXPECT_TRUE(starts_instruction(fixed.from, fixed.address, in_bank))
        << std::hex << in_bank << ":" << fixed.address << " (" << fixed.what << ") starts no instruction after "
        << fixed.from;
    EXPECT_EQ(rom_byte(in_bank, fixed.address), fixed.opcode)
        << std::hex << in_bank << ":" << fixed.address << " (" << fixed.what << ")";
  }
}

// What the instruction at `address` names: a relative jump's target, the
// immediate byte of a two-byte instruction, or the 16-bit operand of a
// three-byte one.
inline uint16_t operand_of(int bank, uint16_t address) {
  const uint8_t opcode = rom_byte(bank, address);
  const uint8_t low = rom_byte(bank, address + 1u);
  if (opcode == 0x18 || (opcode & 0xE7) == 0x20) return uint16_t(address + 2 + int8_t(low));
  if (qv_opcodes[opcode].length == 2) return low;
  return uint16_t(low | rom_byte(bank, address + 2u) << 8);
}

// A call, jump or load at `address` on the straight run from `from`, with its
// opcode and what it names (operand_of).
struct FixedOperand {
  uint16_t from, address;
  uint8_t opcode;
  uint16_t operand;
  const char* what;
};

inline void expect_fixed_operands(int bank, const std::vector<FixedOperand>& instructions) {
  for (const FixedOperand& fixed : instructions) {
    expect_fixed_instructions({{fixed.from, fixed.address, fixed.opcode, fixed.what}}, bank);
    EXPECT_EQ(operand_of(bank, fixed.address), fixed.operand)
        << std::hex << bank << ":" << fixed.address << " (" << fixed.what << ")";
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

// One straight run of a routine: decoded from `from`, the listed addresses
// start instructions or lie inside them.
struct StraightRun {
  uint16_t from;
  std::vector<uint16_t> starts;
  std::vector<uint16_t> inside;
};

inline void expect_straight_runs(int bank, const std::vector<StraightRun>& runs) {
  for (const StraightRun& run : runs) {
    expect_instruction_starts(bank, run.from, run.starts);
    for (const uint16_t address : run.inside) {
      EXPECT_FALSE(starts_instruction(run.from, address, bank))
          << std::hex << bank << ":" << address << " starts an instruction after " << run.from;
    }
  }
}

// A dispatcher that ends with its rst $28 right before its table of steps.
struct DispatchTable {
  uint16_t dispatcher, table;
  std::vector<uint16_t> steps;
};

// Each dispatcher's rst starts an instruction right before its table, the
// table holds the steps word for word, and every step from the table's end up
// to `range_end` (the range's end) starts an instruction decoded from there.
inline void expect_dispatch_tables(int bank, uint16_t range_end, const std::vector<DispatchTable>& tables) {
  for (const DispatchTable& t : tables) {
    SCOPED_TRACE(testing::Message() << std::hex << t.table);
    EXPECT_EQ(decode_to(bank, t.dispatcher, t.table - 1u), t.table - 1u) << "the rst starts an instruction";
    EXPECT_EQ(rom_byte(bank, t.table - 1u), 0xEF);
    std::vector<uint16_t> words;
    for (size_t i = 0; i < t.steps.size(); ++i) words.push_back(rom_word(bank, uint32_t(t.table + 2 * i)));
    EXPECT_EQ(words, t.steps);
    const uint16_t after = uint16_t(t.table + 2 * t.steps.size());
    for (const uint16_t step : t.steps) {
      if (step >= after && step < range_end) expect_instruction_starts(bank, after, {step});
    }
  }
}

// A translation that begins on an operand byte of a routine's straight run.
struct OutOfStep {
  uint16_t from;     // a start of the routine's straight run before `address`
  uint16_t address;  // the operand byte the translation begins on
};

// Each translation, decoded from its operand byte, falls back in step with the
// routine within a few instructions and meets no restart or undefined opcode
// on the way.
inline void expect_fall_back_in_step(int bank, const std::vector<OutOfStep>& translations) {
  for (const OutOfStep& t : translations) {
    std::set<uint32_t> starts;
    // The starts as far as four decodes of up to three bytes can reach.
    for (uint32_t at = t.from; at <= t.address + 12u; at = decode_to(bank, at, at + 1)) starts.insert(at);
    uint32_t at = t.address;
    for (int decoded = 0; !starts.count(at); ++decoded) {
      ASSERT_LT(decoded, 4) << std::hex << bank << ":" << t.address << " never falls back in step";
      const uint8_t opcode = rom_byte(bank, at);
      EXPECT_FALSE((opcode & 0xC7) == 0xC7 || std::string_view(qv_opcodes[opcode].mnemonic) == "UNDEFINED")
          << std::hex << bank << ":" << t.address << " decodes " << qv_opcodes[opcode].mnemonic << " at " << at;
      at = decode_to(bank, at, at + 1);
    }
  }
}
