// The layout of bank 01's contact routines where other code fixes it: entries,
// call and jump sites, return points and the operand bytes that translated
// entries start on; and the kind table of the contact pass.

#include "cpu/instruction_table.h"
#include "support/fixtures.h"

namespace {

// Decodes bank 01's contact code from its first byte and checks the resulting instruction
// boundaries against a list of addresses, then checks a table of handler addresses stored between
// the two stretches of code. The small readers at the top fetch bytes and words from the ROM image
// and classify opcodes, and both tests rest on them. The first test builds a map of instruction
// starts before it looks at any row, because a byte can be judged as an opcode only once it is
// known to begin an instruction. The kind of a row then selects what is checked at its address.
// Nothing is executed: the ROM bytes are only read.
enum class Starts { instruction, operand, ret, after_call, call, jump, store, rst28 };

// One expectation about one address. Rows are independent, so an address may appear more than once
// when several facts hold for it: 0x5441 is listed as an instruction, as a return point after a
// call and as a return.
struct Fixed {
  uint16_t address;
  // Selects the check. An operand row demands that no instruction starts at the address; the other
  // kinds demand that one does, and most of them then look at its opcode as well.
  Starts what;
  // Compared for call, jump and store rows only; the other rows carry 0 here, which is not looked
  // at.
  uint16_t target;  // of a call or jump, or the address a store writes
  // Text for the failure trace. It is not compared with anything, so a wrong wording here cannot
  // make a row fail.
  const char* description;
};

// Bank 1 is the second 16 KiB of the image and is mapped at 0x4000, so its file offset equals its
// CPU address: 0x41E4 reads rom_data[0x41E4]. The address must be 0x4000 or higher, as a lower one
// would read bank 0. Call targets such as 0x2A2B lie down there; they are compared as numbers and
// not read through this function.
uint8_t rom01(uint16_t address) { return rom_data[0x4000 + (address - 0x4000)]; }
// Little-endian, as the CPU stores addresses: the bytes 0x2B, 0x2A give 0x2A2B. The shift binds
// tighter than the OR, so only the second byte moves up.
uint16_t word01(uint16_t address) { return uint16_t(rom01(address) | rom01(uint16_t(address + 1)) << 8); }

// The size in bytes of the whole instruction, which is the distance to the next one. A CB-prefixed
// instruction is the prefix and one further opcode byte, 2 in all, whatever the second byte is, so
// it is answered here without the table.
uint8_t length(uint8_t opcode) { return opcode == QV_OPCODE_CB_PREFIX ? 2 : qv_opcodes[opcode].length; }

// Where a jump or call at `address` goes, or -1 for other instructions.
int target(uint16_t address) {
  // The address must be the start of an instruction. An operand byte that happens to equal 0xC3
  // would be decoded as a jump just the same.
  const uint8_t op = rom01(address);
  // The cases are exactly the opcodes that is_call and is_jump accept, so an opcode passing either
  // of them also gets a real target here. RST and the jump through HL have no operand to read and
  // fall to the default.
  switch (op) {
    case 0x18: case 0x20: case 0x28: case 0x30: case 0x38:
      // A relative jump counts from the instruction after it, hence the 2, and its offset is
      // signed, hence int8_t: an offset byte of 0xFE is -2 and leads back to the jump itself.
      // Forward, the two-byte jump at 0x4752 needs the offset 0x71 to reach 0x47C5, since 0x4752 +
      // 2 + 0x71 = 0x47C5. The cast wraps the sum to 16 bits as the program counter does.
      return uint16_t(address + 2 + int8_t(rom01(uint16_t(address + 1))));
    case 0xC2: case 0xC3: case 0xCA: case 0xD2: case 0xDA:
    case 0xC4: case 0xCC: case 0xCD: case 0xD4: case 0xDC:
      // The absolute forms hold the destination in the two bytes after the opcode, and conditional
      // and unconditional ones share that layout.
      return word01(uint16_t(address + 1));
    default:
      // Outside the range of a 16-bit address, which is why the function returns int: the result
      // cannot equal the target of any row.
      return -1;
  }
}

// The mask 0xE7 clears bits 3 and 4, which hold the condition, so 0xC4, 0xCC, 0xD4 and 0xDC all
// reduce to 0xC4. The unconditional 0xCD reduces to 0xC5 and therefore needs its own test. RST
// does not count as a call here.
bool is_call(uint8_t op) { return op == 0xCD || (op & 0xE7) == 0xC4; }
// The same mask folds the four conditional relative jumps to 0x20 and the four conditional
// absolute ones to 0xC2. The unconditional 0x18 and 0xC3 do not fold onto those values and are
// named separately.
bool is_jump(uint8_t op) { return op == 0x18 || (op & 0xE7) == 0x20 || op == 0xC3 || (op & 0xE7) == 0xC2; }

// Walks the code once to find where instructions begin, then holds each row of the list against
// that map. Changing the length of an instruction moves the starts that follow it, so rows well
// beyond an edit can fail too.
TEST(ContactRoutinesLayout, AddressesThatOtherCodeFixes) {
  // The instruction starts of the code: 408E up to the table jump at 41E3,
  // then after the kind table from 4258 to the end of the projectile pass.
  std::map<uint16_t, uint16_t> starts;  // start -> the previous start
  // Declared outside the loops so that it carries over from the first range to the second. The
  // very first start, 0x408E, gets 0, meaning that nothing precedes it.
  uint16_t previous = 0;
  // Both ends are inclusive. The bytes from 0x41E4 to 0x4257 are left out because they are table
  // data: decoded as instructions they could leave the walk out of step with the code at 0x4258.
  // The second range ends on the last byte of the three-byte jump at 0x55F8, whose successor
  // 0x55FB ends the loop.
  for (const auto& [from, to] : {std::pair<uint16_t, uint16_t>{0x408E, 0x41E3}, {0x4258, 0x55FA}}) {
    // Each step depends on the one before it, since an instruction's length is known only from its
    // opcode. The range must therefore open on a true instruction start, and the length must not
    // be 0 or the walk would stay in place.
    for (uint16_t a = from; a <= to; a = uint16_t(a + length(rom01(a)))) {
      // The predecessor is kept because it cannot be found by looking backwards: instructions vary
      // in length, and an earlier byte may be an operand. The after_call check relies on it.
      starts[a] = previous;
      previous = a;
    }
  }
  // Addresses and targets are literal on purpose, so they do not move along with the code they
  // describe. The call at 0x4AE5 shows how rows fit together: its operand occupies 0x4AE6 and
  // 0x4AE7, so 0x4AE6 is listed as an operand byte and 0x4AE8 as the return point.
  const Fixed fixed[] = {
      {0x408E, Starts::instruction, 0, "an instruction"},
      {0x40A8, Starts::store, w_on_object, "the store that clears w_on_solid_object"},
      {0x40C0, Starts::instruction, 0, "an instruction"},
      {0x41E3, Starts::rst28, 0, "the table jump (RST 0x28)"},
      {0x4258, Starts::ret, 0, "a return"},
      {0x4259, Starts::instruction, 0, "an instruction"},
      {0x42C9, Starts::call, 0x0E0D, "the call of the overhead query"},
      {0x42D4, Starts::call, 0x52CB, "the call of the contact report"},
      {0x42E4, Starts::instruction, 0, "an instruction"},
      {0x42FA, Starts::call, 0x2A2B, "the call of state 0x16"},
      {0x431A, Starts::instruction, 0, "an instruction"},
      {0x4326, Starts::instruction, 0, "an instruction"},
      {0x4355, Starts::call, 0x2B1C, "the call of standing or action state 5"},
      {0x4359, Starts::instruction, 0, "an instruction"},
      {0x436D, Starts::instruction, 0, "an instruction"},
      {0x437C, Starts::call, 0x0D47, "the call of the left side probe"},
      {0x438A, Starts::call, 0x2A90, "the call of the move left"},
      {0x4394, Starts::call, 0x0D31, "the call of the right side probe"},
      {0x43A2, Starts::call, 0x2AA4, "the call of the move right"},
      {0x43A5, Starts::jump, 0x40C0, "the jump to the next slot"},
      {0x43A8, Starts::instruction, 0, "an instruction"},
      {0x43C7, Starts::ret, 0, "a return"},
      {0x43CD, Starts::ret, 0, "a return"},
      {0x43E0, Starts::call, 0x2ACC, "the call of the move up"},
      {0x43E5, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4405, Starts::ret, 0, "a return"},
      {0x4414, Starts::call, 0x0C22, "the call of the flat form standing"},
      {0x4419, Starts::call, 0x2B1C, "the call of standing or action state 5"},
      {0x441C, Starts::jump, 0x40C0, "the jump to the next slot"},
      {0x441F, Starts::instruction, 0, "an instruction"},
      {0x4439, Starts::ret, 0, "a return"},
      {0x4446, Starts::ret, 0, "a return"},
      {0x444E, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4454, Starts::instruction, 0, "an instruction"},
      {0x4454, Starts::call, 0x2778, "the call of a counter unit"},
      {0x4457, Starts::instruction, 0, "an instruction"},
      {0x4459, Starts::call, 0x52CB, "the call of the contact report"},
      {0x445C, Starts::ret, 0, "a return"},
      {0x445D, Starts::instruction, 0, "an instruction"},
      {0x447F, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4485, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4489, Starts::instruction, 0, "an instruction"},
      {0x449E, Starts::instruction, 0, "an instruction"},
      {0x44A5, Starts::jump, 0x529A, "the jump to the bounce off the top"},
      {0x44A8, Starts::instruction, 0, "an instruction"},
      {0x44CE, Starts::call, 0x0E0D, "the call of the overhead query"},
      {0x44DE, Starts::call, 0x2AF4, "the call of the move down"},
      {0x44E1, Starts::call, 0x2A2B, "the call of state 0x16"},
      {0x44FA, Starts::instruction, 0, "an instruction"},
      {0x44FC, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4500, Starts::instruction, 0, "an instruction"},
      {0x451F, Starts::jump, 0x5268, "the jump to the vertical bump"},
      {0x4522, Starts::instruction, 0, "an instruction"},
      {0x4524, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4527, Starts::call, 0x5380, "the call of the counter loss"},
      {0x4577, Starts::instruction, 0, "an instruction"},
      {0x4577, Starts::jump, 0x457F, "the jump to the stun"},
      {0x457F, Starts::instruction, 0, "an instruction"},
      {0x4581, Starts::call, 0x52CB, "the call of the contact report"},
      {0x458A, Starts::jump, 0x2A2B, "the jump to state 0x16"},
      {0x458D, Starts::instruction, 0, "an instruction"},
      {0x4592, Starts::instruction, 0, "an instruction"},
      {0x459C, Starts::call, 0x52CB, "the call of the contact report"},
      {0x45B8, Starts::instruction, 0, "an instruction"},
      {0x45C2, Starts::jump, 0x263A, "the jump to the transition"},
      {0x45C5, Starts::instruction, 0, "an instruction"},
      {0x45DC, Starts::instruction, 0, "an instruction"},
      {0x45E9, Starts::call, 0x52CB, "the call of the contact report"},
      {0x460A, Starts::instruction, 0, "an instruction"},
      {0x461F, Starts::jump, 0x2466, "the jump to the bounce-back"},
      {0x4622, Starts::instruction, 0, "an instruction"},
      {0x462C, Starts::call, 0x2AF4, "the call of the move down"},
      {0x462F, Starts::call, 0x0DCB, "the call of the floor probe"},
      {0x463B, Starts::instruction, 0, "an instruction"},
      {0x463F, Starts::jump, 0x0C0E, "the jump to the flat form falling"},
      {0x464B, Starts::jump, 0x2B08, "the jump to the crouched fall"},
      {0x4651, Starts::jump, 0x2925, "the jump to the fall from the arc top"},
      {0x4669, Starts::jump, 0x0C22, "the jump to the flat form standing"},
      {0x4677, Starts::instruction, 0, "an instruction"},
      {0x4681, Starts::jump, 0x468C, "the jump to the flat form change"},
      {0x468C, Starts::instruction, 0, "an instruction"},
      {0x4690, Starts::jump, 0x0C0E, "the jump to the flat form falling"},
      {0x46C1, Starts::instruction, 0, "an instruction"},
      {0x46EA, Starts::operand, 0, "an operand byte"},
      {0x46EB, Starts::jump, 0x263A, "the jump to the transition"},
      {0x46EE, Starts::instruction, 0, "an instruction"},
      {0x473D, Starts::instruction, 0, "an instruction"},
      {0x4752, Starts::jump, 0x47C5, "the jump to the flat capture"},
      {0x4754, Starts::instruction, 0, "an instruction"},
      {0x47C5, Starts::instruction, 0, "an instruction"},
      {0x47DB, Starts::instruction, 0, "an instruction"},
      {0x4810, Starts::instruction, 0, "an instruction"},
      {0x483E, Starts::instruction, 0, "an instruction"},
      {0x4841, Starts::instruction, 0, "an instruction"},
      {0x4854, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x485F, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4868, Starts::instruction, 0, "an instruction"},
      {0x487B, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4886, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x488F, Starts::instruction, 0, "an instruction"},
      {0x4894, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x489F, Starts::instruction, 0, "an instruction"},
      {0x489F, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x48A2, Starts::instruction, 0, "an instruction"},
      {0x48A7, Starts::jump, 0x5268, "the jump to the vertical bump"},
      {0x48AD, Starts::instruction, 0, "an instruction"},
      {0x48B0, Starts::instruction, 0, "an instruction"},
      {0x48B5, Starts::jump, 0x5268, "the jump to the vertical bump"},
      {0x48C4, Starts::jump, 0x5442, "the jump to the harmful contact, state 0x23"},
      {0x48CF, Starts::jump, 0x5442, "the jump to the harmful contact, state 0x23"},
      {0x48D5, Starts::instruction, 0, "an instruction"},
      {0x48DF, Starts::jump, 0x5268, "the jump to the vertical bump"},
      {0x48F0, Starts::jump, 0x5442, "the jump to the harmful contact, state 0x23"},
      {0x48FA, Starts::jump, 0x5442, "the jump to the harmful contact, state 0x23"},
      {0x48FD, Starts::instruction, 0, "an instruction"},
      {0x48FF, Starts::call, 0x52CB, "the call of the contact report"},
      {0x491B, Starts::ret, 0, "a return"},
      {0x491C, Starts::instruction, 0, "an instruction"},
      {0x4943, Starts::instruction, 0, "an instruction"},
      {0x4968, Starts::instruction, 0, "an instruction"},
      {0x4983, Starts::instruction, 0, "an instruction"},
      {0x4988, Starts::call, 0x52CB, "the call of the contact report"},
      {0x49E9, Starts::operand, 0, "an operand byte"},
      {0x49EA, Starts::instruction, 0, "an instruction"},
      {0x49ED, Starts::instruction, 0, "an instruction"},
      {0x49ED, Starts::ret, 0, "a return"},
      {0x49EE, Starts::instruction, 0, "an instruction"},
      {0x49FD, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4A00, Starts::after_call, 0, "the return point after a call"},
      {0x4A47, Starts::instruction, 0, "an instruction"},
      {0x4A49, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4AA6, Starts::instruction, 0, "an instruction"},
      {0x4AB1, Starts::instruction, 0, "an instruction"},
      {0x4AB8, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4AC5, Starts::instruction, 0, "an instruction"},
      {0x4ACD, Starts::call, 0x52DE, "the call of the harmful contact"},
      {0x4AD0, Starts::after_call, 0, "the return point after a call"},
      {0x4AD2, Starts::jump, 0x52CB, "the jump to the contact report"},
      {0x4AD5, Starts::instruction, 0, "an instruction"},
      {0x4AE0, Starts::instruction, 0, "an instruction"},
      {0x4AE5, Starts::call, 0x4457, "the call of reaction code 7"},
      {0x4AE6, Starts::operand, 0, "an operand byte"},
      {0x4AE8, Starts::after_call, 0, "the return point after a call"},
      {0x4B18, Starts::jump, 0x263A, "the jump to the transition"},
      {0x4B1B, Starts::instruction, 0, "an instruction"},
      {0x4B48, Starts::instruction, 0, "an instruction"},
      {0x4B4A, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4B7D, Starts::jump, 0x263A, "the jump to the transition"},
      {0x4B80, Starts::instruction, 0, "an instruction"},
      {0x4B85, Starts::call, 0x4457, "the call of reaction code 7"},
      {0x4B88, Starts::after_call, 0, "the return point after a call"},
      {0x4BA8, Starts::instruction, 0, "an instruction"},
      {0x4BB5, Starts::instruction, 0, "an instruction"},
      {0x4BBC, Starts::instruction, 0, "an instruction"},
      {0x4BBC, Starts::call, 0x49EE, "the call of the bounce tail"},
      {0x4BBF, Starts::after_call, 0, "the return point after a call"},
      {0x4BC1, Starts::jump, 0x52CB, "the jump to the contact report"},
      {0x4BC4, Starts::instruction, 0, "an instruction"},
      {0x4BE8, Starts::instruction, 0, "an instruction"},
      {0x4BF2, Starts::call, 0x263A, "the call of the transition"},
      {0x4BF5, Starts::after_call, 0, "the return point after a call"},
      {0x4BF7, Starts::jump, 0x52CB, "the jump to the contact report"},
      {0x4BFA, Starts::instruction, 0, "an instruction"},
      {0x4C1E, Starts::operand, 0, "an operand byte"},
      {0x4C1F, Starts::instruction, 0, "an instruction"},
      {0x4C22, Starts::instruction, 0, "an instruction"},
      {0x4C2F, Starts::instruction, 0, "an instruction"},
      {0x4C4D, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4C58, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4C5E, Starts::instruction, 0, "an instruction"},
      {0x4C68, Starts::instruction, 0, "an instruction"},
      {0x4C71, Starts::instruction, 0, "an instruction"},
      {0x4C93, Starts::instruction, 0, "an instruction"},
      {0x4CA0, Starts::instruction, 0, "an instruction"},
      {0x4CC5, Starts::instruction, 0, "an instruction"},
      {0x4CEF, Starts::instruction, 0, "an instruction"},
      {0x4CF9, Starts::jump, 0x263A, "the jump to the transition"},
      {0x4CFC, Starts::instruction, 0, "an instruction"},
      {0x4D00, Starts::instruction, 0, "an instruction"},
      {0x4D1F, Starts::instruction, 0, "an instruction"},
      {0x4D24, Starts::instruction, 0, "an instruction"},
      {0x4D31, Starts::instruction, 0, "an instruction"},
      {0x4D3B, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4D3E, Starts::instruction, 0, "an instruction"},
      {0x4D4A, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4D55, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4D5B, Starts::instruction, 0, "an instruction"},
      {0x4D73, Starts::instruction, 0, "an instruction"},
      {0x4DCB, Starts::instruction, 0, "an instruction"},
      {0x4DCB, Starts::ret, 0, "a return"},
      {0x4DCC, Starts::instruction, 0, "an instruction"},
      {0x4DD0, Starts::instruction, 0, "an instruction"},
      {0x4DEC, Starts::instruction, 0, "an instruction"},
      {0x4DF1, Starts::instruction, 0, "an instruction"},
      {0x4DF9, Starts::instruction, 0, "an instruction"},
      {0x4E1A, Starts::instruction, 0, "an instruction"},
      {0x4E1F, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4E39, Starts::instruction, 0, "an instruction"},
      {0x4E3E, Starts::instruction, 0, "an instruction"},
      {0x4E46, Starts::instruction, 0, "an instruction"},
      {0x4E61, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4E69, Starts::instruction, 0, "an instruction"},
      {0x4E78, Starts::instruction, 0, "an instruction"},
      {0x4E9B, Starts::instruction, 0, "an instruction"},
      {0x4EAF, Starts::instruction, 0, "an instruction"},
      {0x4EB7, Starts::instruction, 0, "an instruction"},
      {0x4ECB, Starts::instruction, 0, "an instruction"},
      {0x4ECD, Starts::operand, 0, "an operand byte"},
      {0x4ECE, Starts::instruction, 0, "an instruction"},
      {0x4ECE, Starts::call, 0x4457, "the call of reaction code 7"},
      {0x4ED6, Starts::instruction, 0, "an instruction"},
      {0x4F0E, Starts::instruction, 0, "an instruction"},
      {0x4F0E, Starts::call, 0x27D0, "the call of a hundred counter units"},
      {0x4F11, Starts::jump, 0x4457, "the jump to reaction code 7"},
      {0x4F14, Starts::instruction, 0, "an instruction"},
      {0x4F39, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4F3C, Starts::instruction, 0, "an instruction"},
      {0x4F3D, Starts::instruction, 0, "an instruction"},
      {0x4F3F, Starts::instruction, 0, "an instruction"},
      {0x4F95, Starts::instruction, 0, "an instruction"},
      {0x4FA4, Starts::instruction, 0, "an instruction"},
      {0x4FB8, Starts::instruction, 0, "an instruction"},
      {0x4FC1, Starts::instruction, 0, "an instruction"},
      {0x4FC6, Starts::instruction, 0, "an instruction"},
      {0x4FC8, Starts::jump, 0x52DE, "the jump to the harmful contact"},
      {0x4FCB, Starts::instruction, 0, "an instruction"},
      {0x4FCD, Starts::instruction, 0, "an instruction"},
      {0x4FCD, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4FD0, Starts::instruction, 0, "an instruction"},
      {0x4FD0, Starts::jump, 0x4F3C, "the jump to the capture"},
      {0x4FD3, Starts::instruction, 0, "an instruction"},
      {0x4FD5, Starts::instruction, 0, "an instruction"},
      {0x4FD5, Starts::call, 0x52CB, "the call of the contact report"},
      {0x4FDB, Starts::instruction, 0, "an instruction"},
      {0x4FE1, Starts::instruction, 0, "an instruction"},
      {0x4FE9, Starts::instruction, 0, "an instruction"},
      {0x4FFA, Starts::instruction, 0, "an instruction"},
      {0x4FFD, Starts::jump, 0x5263, "the jump to reaction code 5"},
      {0x5000, Starts::instruction, 0, "an instruction"},
      {0x5006, Starts::instruction, 0, "an instruction"},
      {0x5008, Starts::call, 0x52CB, "the call of the contact report"},
      {0x5011, Starts::instruction, 0, "an instruction"},
      {0x5035, Starts::instruction, 0, "an instruction"},
      {0x5040, Starts::instruction, 0, "an instruction"},
      {0x5055, Starts::call, 0x52CB, "the call of the contact report"},
      {0x5093, Starts::instruction, 0, "an instruction"},
      {0x509C, Starts::instruction, 0, "an instruction"},
      {0x509D, Starts::instruction, 0, "an instruction"},
      {0x50A5, Starts::instruction, 0, "an instruction"},
      {0x50B9, Starts::instruction, 0, "an instruction"},
      {0x50CD, Starts::instruction, 0, "an instruction"},
      {0x50F9, Starts::instruction, 0, "an instruction"},
      {0x5106, Starts::instruction, 0, "an instruction"},
      {0x513E, Starts::instruction, 0, "an instruction"},
      {0x5142, Starts::instruction, 0, "an instruction"},
      {0x5159, Starts::jump, 0x5263, "the jump to reaction code 5"},
      {0x515C, Starts::jump, 0x529A, "the jump to the bounce off the top"},
      {0x515F, Starts::instruction, 0, "an instruction"},
      {0x5163, Starts::jump, 0x5219, "the jump to the form contact"},
      {0x5184, Starts::instruction, 0, "an instruction"},
      {0x5188, Starts::instruction, 0, "an instruction"},
      {0x51A5, Starts::instruction, 0, "an instruction"},
      {0x51B8, Starts::call, 0x2B30, "the call of the jump"},
      {0x51C3, Starts::call, 0x2B44, "the call of the crouched jump"},
      {0x51C8, Starts::call, 0x2B58, "the call of the jump of state 7"},
      {0x51CD, Starts::instruction, 0, "an instruction"},
      {0x51E2, Starts::instruction, 0, "an instruction"},
      {0x51EA, Starts::instruction, 0, "an instruction"},
      {0x51F9, Starts::call, 0x2925, "the call of the fall from the arc top"},
      {0x51FE, Starts::instruction, 0, "an instruction"},
      {0x5204, Starts::call, 0x2B08, "the call of the crouched fall"},
      {0x5216, Starts::jump, 0x52CB, "the jump to the contact report"},
      {0x5219, Starts::instruction, 0, "an instruction"},
      {0x521E, Starts::jump, 0x5263, "the jump to reaction code 5"},
      {0x5251, Starts::call, 0x52CB, "the call of the contact report"},
      {0x5258, Starts::jump, 0x088B, "the jump to the form-24 landing"},
      {0x525F, Starts::jump, 0x0877, "the jump to the form-29 landing"},
      {0x5262, Starts::ret, 0, "a return"},
      {0x5263, Starts::instruction, 0, "an instruction"},
      {0x5265, Starts::jump, 0x52CB, "the jump to the contact report"},
      {0x5268, Starts::instruction, 0, "an instruction"},
      {0x528E, Starts::call, 0x52CB, "the call of the contact report"},
      {0x5297, Starts::jump, 0x2A2B, "the jump to state 0x16"},
      {0x529A, Starts::instruction, 0, "an instruction"},
      {0x52AC, Starts::call, 0x2B30, "the call of the jump"},
      {0x52B1, Starts::call, 0x2B58, "the call of the jump of state 7"},
      {0x52CB, Starts::instruction, 0, "an instruction"},
      {0x52CD, Starts::operand, 0, "an operand byte"},
      {0x52CF, Starts::instruction, 0, "an instruction"},
      {0x52DE, Starts::instruction, 0, "an instruction"},
      {0x5300, Starts::jump, 0x5263, "the jump to reaction code 5"},
      {0x5359, Starts::call, 0x52CB, "the call of the contact report"},
      {0x5368, Starts::jump, 0x2535, "the jump to the damage state 9"},
      {0x5380, Starts::instruction, 0, "an instruction"},
      {0x53A9, Starts::call, 0x5423, "the call of one falling effect"},
      {0x53AC, Starts::after_call, 0, "the return point after a call"},
      {0x53D0, Starts::instruction, 0, "an instruction"},
      {0x53ED, Starts::call, 0x5405, "the call of two falling effects"},
      {0x53F0, Starts::after_call, 0, "the return point after a call"},
      {0x5400, Starts::operand, 0, "an operand byte"},
      {0x5404, Starts::instruction, 0, "an instruction"},
      {0x5404, Starts::ret, 0, "a return"},
      {0x5405, Starts::instruction, 0, "an instruction"},
      {0x5420, Starts::call, 0x10D6, "the call of the effect spawn"},
      {0x5423, Starts::instruction, 0, "an instruction"},
      {0x5423, Starts::after_call, 0, "the return point after a call"},
      {0x543E, Starts::call, 0x10D6, "the call of the effect spawn"},
      {0x5441, Starts::instruction, 0, "an instruction"},
      {0x5441, Starts::after_call, 0, "the return point after a call"},
      {0x5441, Starts::ret, 0, "a return"},
      {0x5442, Starts::instruction, 0, "an instruction"},
      {0x5498, Starts::call, 0x52CB, "the call of the contact report"},
      {0x54AF, Starts::jump, 0x54CD, "the jump to the damage state 0x23"},
      {0x54CD, Starts::instruction, 0, "an instruction"},
      {0x54CD, Starts::call, 0x0C4A, "the call of the counter loss far call"},
      {0x54D0, Starts::after_call, 0, "the return point after a call"},
      {0x5531, Starts::operand, 0, "an operand byte"},
      {0x5532, Starts::instruction, 0, "an instruction"},
      {0x5535, Starts::instruction, 0, "an instruction"},
      {0x5535, Starts::ret, 0, "a return"},
      {0x5536, Starts::instruction, 0, "an instruction"},
      {0x55F8, Starts::jump, 0x52CB, "the jump to the contact report"},
  };
  for (const Fixed& f : fixed) {
    // Puts the bank, the address in hex and the description into the output of any check that
    // fails in this pass of the loop, since the checks themselves print only values, not which row
    // they belong to.
    SCOPED_TRACE(testing::Message() << "01:" << std::hex << f.address << ", " << f.description);
    // Uses count rather than indexing, because indexing a map inserts a missing key, and an
    // operand address would then pass for a start when a later row named it.
    const bool start = starts.count(f.address) != 0;
    // Operand rows are settled first and skip the rest, which requires a start and reads the byte
    // as an opcode.
    if (f.what == Starts::operand) {
      EXPECT_FALSE(start);
      continue;
    }
    // Everything below interprets the byte as an opcode, which means nothing inside an
    // instruction. ASSERT leaves the whole test on failure, so rows after a missing start are not
    // reported in that run, whereas a failed EXPECT lets the loop continue.
    ASSERT_TRUE(start);
    const uint8_t op = rom01(f.address);
    switch (f.what) {
      case Starts::ret:
        // Accepts the plain return 0xC9 and the conditional ones 0xC0, 0xC8, 0xD0 and 0xD8, which
        // the mask folds to 0xC0. The return from interrupt, 0xD9, reduces to 0xC1 and is refused.
        EXPECT_TRUE(op == 0xC9 || (op & 0xE7) == 0xC0);
        break;
      case Starts::after_call:
        // The instruction just before must be a call, so that this address is the one the call
        // pushes. For 0x4AE8 the map gives 0x4AE5. Indexing inserts nothing here, as the key was
        // found above.
        EXPECT_TRUE(is_call(rom01(starts[f.address])));
        break;
      case Starts::call:
        // Checked besides the target because target() answers for jumps too: 0x2A2B is called from
        // 0x42FA but jumped to from 0x458A, and swapping one for the other would leave the target
        // equal while no return address is pushed.
        EXPECT_TRUE(is_call(op));
        EXPECT_EQ(target(f.address), f.target);
        break;
      case Starts::jump:
        // Relative and absolute forms both pass, with or without a condition; only the destination
        // is pinned, not the encoding. A change between the two- and three-byte forms shows up
        // through the rows that follow it.
        EXPECT_TRUE(is_jump(op));
        EXPECT_EQ(target(f.address), f.target);
        break;
      case Starts::store:
        // 0xEA stores A at the 16-bit address in its operand. The shorter high-memory stores have
        // other opcodes and fail here.
        EXPECT_EQ(op, 0xEA);
        EXPECT_EQ(word01(uint16_t(f.address + 1)), f.target);
        break;
      case Starts::rst28:
        // One byte long, so the address it pushes is 0x41E4, the first entry of the kind table. An
        // instruction placed between the two would separate them.
        EXPECT_EQ(op, 0xEF);
        break;
      // Plain instruction rows end up here: that a start exists at the address has been
      // established already, and their opcode is left open.
      default:
        break;
    }
  }
}

// Checks the 58 words that follow the table jump. Each handler address also has a row in the first
// test, so together the two show that a table entry leads to the beginning of an instruction.
TEST(ContactRoutinesLayout, TheKindTableNamesEachKindsHandler) {
  // Indexed by kind, so the order matters and is not ascending: kind 0x20 goes to 0x4BBC and kind
  // 0x21 back to 0x4AD5. Kinds may share a handler, as 0x0B and 0x0C share 0x4677. The last two,
  // 0x38 and 0x39, point to the lone return at 0x4258, directly behind the table: 0x41E4 + 2 * 58
  // = 0x4258.
  const uint16_t handlers[58] = {
      0x4259, 0x4359, 0x4454, 0x445D, 0x4489, 0x44A8, 0x4500, 0x458D,
      0x45C5, 0x45DC, 0x460A, 0x4677, 0x4677, 0x473D, 0x473D, 0x4810,
      0x483E, 0x4841, 0x4868, 0x488F, 0x489F, 0x48A2, 0x48AD, 0x48B0,
      0x48D5, 0x491C, 0x4943, 0x4968, 0x49EE, 0x4AA6, 0x4AB1, 0x4AC5,
      0x4BBC, 0x4AD5, 0x4AE0, 0x4B1B, 0x4B80, 0x4BB5, 0x4BFA, 0x4C2F,
      0x4C5E, 0x4CA0, 0x4CFC, 0x4D31, 0x4D5B, 0x4D5B, 0x4DCC, 0x4DF9,
      0x4E9B, 0x4EB7, 0x4ECE, 0x4F0E, 0x4F14, 0x4F95, 0x4FC1, 0x4FD3,
      0x4258, 0x4258};
  for (int kind = 0; kind < 58; ++kind) {
    // Entries are two bytes each, so kind 1 is read at 0x41E6 and must give 0x4359, and kind 0x38
    // at 0x4254. EXPECT lets the loop finish, so a shifted table shows all its mismatches at once,
    // each with its kind in hex.
    EXPECT_EQ(word01(uint16_t(0x41E4 + 2 * kind)), handlers[kind]) << "kind " << std::hex << kind;
  }
}

}  // namespace
