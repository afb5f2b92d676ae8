#pragma once
// The slot loop of bank 08 as the caller of an object's handler, and the
// machine it must find again when the handler call returns.

#include "far_call_stubs.h"

constexpr uint8_t kLoopFlags = 0x90;  // Z and C, as the slot loop leaves them

// Bank 08 mapped, the object of `type` with its handler at `handler`, and
// the handler bank 0x30 + (type >> 4) in B.
inline void slot_loop_caller(QVContext* c, uint8_t type, uint16_t handler) {
  caller_fixture(c);
  map_rom_bank(c, 0x08);
  set_flags(c, kLoopFlags);
  memory(c, h_obj_type) = type;
  c->b = uint8_t(0x30 | type >> 4);
  put_word(c, h_obj_handler, handler);
}

inline void expect_back_in_the_slot_loop(const QVContext* c) {
  EXPECT_EQ(c->rom_bank, 0x08);
  EXPECT_EQ(c->hram[h_rom_bank - 0xFF80], 0x08);
  EXPECT_EQ(c->a, 0x08);
  EXPECT_EQ(flags(c), kLoopFlags);
  EXPECT_EQ(c->sp, kCallerStack);
}
