// qv_synthetic_image: writes a cartridge image of our own whose every bank is
// dense code, for measuring how long the recompiler's output takes to build,
// and the entry points of its switchable banks as a fallback-site list (their
// code is reached through a bank chosen at run time, which discovery cannot see).
//
// Each bank holds one function that runs from its first byte to its last: a mix
// of loads, arithmetic, memory and stack accesses, CB operations, conditional
// jumps within the function and calls of small home-bank routines, as game code
// has them. Bank 0 starts with those routines, its vectors return at once, and
// 0100 jumps to bank 0's own function.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBankSize = 0x4000;
constexpr uint16_t kHomeRoutines = 0x0150;  // eight routines of 16 bytes
constexpr int kHomeRoutineCount = 8;
constexpr uint16_t kHomeFunction = 0x0200;

// A fixed sequence, so that every run writes the same image.
struct Random {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(state >> 33);
  }
  uint32_t below(uint32_t bound) { return next() % bound; }
};

struct Instruction {
  std::vector<uint8_t> bytes;
  uint16_t address = 0;
  enum { none, relative, absolute } jump = none;
  size_t target = 0;  // index of the instruction a jump goes to
};

uint8_t register_index(Random& r) {
  const uint8_t index = static_cast<uint8_t>(r.below(7));
  return index == 6 ? 7 : index;  // B C D E H L A, not (HL)
}

// One instruction of the mix; jumps get their targets once all addresses are known.
Instruction random_instruction(Random& r) {
  auto byte = [&] { return static_cast<uint8_t>(r.next()); };
  const uint8_t work_ram_high = static_cast<uint8_t>(0xC0 + r.below(0x20));
  switch (r.below(20)) {
    case 0:
    case 1:
    case 2: {  // LD r,r' and LD r,(HL), LD (HL),r (not HALT)
      uint8_t opcode = static_cast<uint8_t>(0x40 + r.below(0x40));
      if (opcode == 0x76) opcode = 0x77;
      return {{opcode}};
    }
    case 3:
    case 4: return {{static_cast<uint8_t>(0x06 + 8 * register_index(r)), byte()}};  // LD r,n
    case 5:
    case 6: return {{static_cast<uint8_t>(0x80 + r.below(0x40))}};  // ALU A,r and A,(HL)
    case 7: return {{static_cast<uint8_t>(0xC6 + 8 * r.below(8)), byte()}};  // ALU A,n
    case 8: return {{static_cast<uint8_t>(0x04 + 8 * register_index(r) + r.below(2))}};  // INC r, DEC r
    case 9: return {{static_cast<uint8_t>(0x03 + 0x10 * r.below(3) + 8 * r.below(2))}};  // INC rr, DEC rr
    case 10: return {{static_cast<uint8_t>(0x01 + 0x10 * r.below(3)), byte(), work_ram_high}};  // LD rr,nn
    case 11: {  // LD A,(HL+), LD (HL-),A and their kin, LD (BC),A, LD A,(DE)
      const uint8_t opcodes[] = {0x02, 0x0A, 0x12, 0x1A, 0x22, 0x2A, 0x32, 0x3A};
      return {{opcodes[r.below(8)]}};
    }
    case 12: return {{static_cast<uint8_t>(r.below(2) ? 0xE0 : 0xF0), static_cast<uint8_t>(0x80 + r.below(0x7F))}};
    case 13: return {{static_cast<uint8_t>(r.below(2) ? 0xEA : 0xFA), byte(), work_ram_high}};  // LD (nn),A
    case 14: return {{static_cast<uint8_t>(0xC1 + 0x10 * r.below(4) + 4 * r.below(2))}};  // PUSH rr, POP rr
    case 15: return {{0xCB, byte()}};
    case 16: {  // JR cc,e
      Instruction jump{{static_cast<uint8_t>(0x20 + 8 * r.below(4)), 0}};
      jump.jump = Instruction::relative;
      return jump;
    }
    case 17: {  // JP cc,nn
      Instruction jump{{static_cast<uint8_t>(0xC2 + 8 * r.below(4)), 0, 0}};
      jump.jump = Instruction::absolute;
      return jump;
    }
    case 18: {  // CALL of a home-bank routine, now and then RET cc
      if (r.below(4) == 0) return {{static_cast<uint8_t>(0xC0 + 8 * r.below(4))}};
      const uint16_t routine = static_cast<uint16_t>(kHomeRoutines + 16 * r.below(kHomeRoutineCount));
      return {{0xCD, static_cast<uint8_t>(routine), static_cast<uint8_t>(routine >> 8)}};
    }
    default: {  // rotates of A, DAA, CPL, SCF, CCF, ADD HL,rr
      const uint8_t opcodes[] = {0x07, 0x0F, 0x17, 0x1F, 0x27, 0x2F, 0x37, 0x3F, 0x09, 0x19, 0x29};
      return {{opcodes[r.below(11)]}};
    }
  }
}

// A function that fills [first, end) and returns at its end: every instruction
// is reached by falling through, so it is one region however it is jumped in.
void write_function(Random& r, uint16_t first, uint32_t end, uint8_t* out) {
  std::vector<Instruction> code;
  uint32_t address = first;
  for (;;) {
    Instruction instruction = random_instruction(r);
    if (address + instruction.bytes.size() + 1 > end) break;  // room for the final RET
    instruction.address = static_cast<uint16_t>(address);
    address += static_cast<uint32_t>(instruction.bytes.size());
    code.push_back(std::move(instruction));
  }
  for (size_t i = 0; i < code.size(); ++i) {
    Instruction& jump = code[i];
    if (jump.jump == Instruction::none) continue;
    if (jump.jump == Instruction::absolute) {
      const uint16_t target = code[r.below(static_cast<uint32_t>(code.size()))].address;
      jump.bytes[1] = static_cast<uint8_t>(target);
      jump.bytes[2] = static_cast<uint8_t>(target >> 8);
      continue;
    }
    // Within 30 instructions either way, which stays within the reach of JR.
    const size_t low = i < 30 ? 0 : i - 30;
    const size_t high = std::min(code.size() - 1, i + 30);
    const size_t target = low + r.below(static_cast<uint32_t>(high - low + 1));
    jump.bytes[1] = static_cast<uint8_t>(code[target].address - (jump.address + 2));
  }
  for (const Instruction& instruction : code) {
    for (size_t i = 0; i < instruction.bytes.size(); ++i) out[instruction.address - first + i] = instruction.bytes[i];
  }
  out[address - first] = 0xC9;  // RET
}

void write_home_bank(Random& r, uint8_t* bank) {
  for (uint16_t vector = 0; vector <= 0x60; vector += 8) bank[vector] = 0xC9;
  const uint8_t start[] = {0x00, 0xC3, static_cast<uint8_t>(kHomeFunction), kHomeFunction >> 8};  // NOP; JP
  for (size_t i = 0; i < sizeof(start); ++i) bank[0x0100 + i] = start[i];
  for (int routine = 0; routine < kHomeRoutineCount; ++routine) {
    const uint16_t first = static_cast<uint16_t>(kHomeRoutines + 16 * routine);
    for (uint16_t a = first; a < first + 15; ++a) bank[a] = static_cast<uint8_t>(0x80 + r.below(0x30));  // ADD..XOR
    bank[first + 15] = 0xC9;
  }
  write_function(r, kHomeFunction, kBankSize, bank + kHomeFunction);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qv_synthetic_image IMAGE SITES BANKS\n");
    return 1;
  }
  const uint32_t banks = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
  if (banks < 2 || banks > 0x200) {
    std::fprintf(stderr, "qv_synthetic_image: BANKS is 2 to 512\n");
    return 1;
  }
  std::vector<uint8_t> image(banks * kBankSize, 0x00);
  Random r{0x5EED};
  write_home_bank(r, image.data());
  std::string sites;
  for (uint32_t bank = 1; bank < banks; ++bank) {
    write_function(r, 0x4000, 0x8000, image.data() + bank * kBankSize);
    char site[16];
    std::snprintf(site, sizeof(site), "%02X:4000\n", bank);
    sites += site;
  }
  FILE* out = std::fopen(argv[1], "wb");
  FILE* list = std::fopen(argv[2], "w");
  const bool written = out && list && std::fwrite(image.data(), 1, image.size(), out) == image.size() &&
                       std::fputs(sites.c_str(), list) >= 0;
  const bool closed = (!out || std::fclose(out) == 0) & (!list || std::fclose(list) == 0);
  if (!written || !closed) {
    std::fprintf(stderr, "qv_synthetic_image: cannot write %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
