#pragma once
// Runs an opcode known only at run time through the shared instruction
// semantics: one switch whose every case is the instruction's own inlined body.

#include "cpu/instruction_semantics.h"

#define QV_OP(n) \
  case n:        \
    return visit.template operator()<n>();
#define QV_OP4(n) QV_OP(n) QV_OP(n + 1) QV_OP(n + 2) QV_OP(n + 3)
#define QV_OP16(n) QV_OP4(n) QV_OP4(n + 4) QV_OP4(n + 8) QV_OP4(n + 12)
#define QV_CB(n) \
  case n:        \
    return qv_execute_cb<n>(ctx, o);
#define QV_CB4(n) QV_CB(n) QV_CB(n + 1) QV_CB(n + 2) QV_CB(n + 3)
#define QV_CB16(n) QV_CB4(n) QV_CB4(n + 4) QV_CB4(n + 8) QV_CB4(n + 12)

// Calls visit.operator()<opcode>() for an opcode known only at run time, so that
// each case works with its opcode as a constant. Each caller gets its own copy
// of the switch, so that what it builds stays in its frame.
template <class Visit>
[[gnu::always_inline]] inline QVFlow qv_with_opcode(uint8_t opcode, Visit&& visit) {
  switch (opcode) {
    QV_OP16(0x00) QV_OP16(0x10) QV_OP16(0x20) QV_OP16(0x30)
    QV_OP16(0x40) QV_OP16(0x50) QV_OP16(0x60) QV_OP16(0x70)
    QV_OP16(0x80) QV_OP16(0x90) QV_OP16(0xA0) QV_OP16(0xB0)
    QV_OP16(0xC0) QV_OP16(0xD0) QV_OP16(0xE0) QV_OP16(0xF0)
  }
  __builtin_unreachable();
}

inline QVFlow qv_execute_cb_opcode(QVContext* ctx, uint8_t cb_opcode, const QVOperands& o) {
  switch (cb_opcode) {
    QV_CB16(0x00) QV_CB16(0x10) QV_CB16(0x20) QV_CB16(0x30)
    QV_CB16(0x40) QV_CB16(0x50) QV_CB16(0x60) QV_CB16(0x70)
    QV_CB16(0x80) QV_CB16(0x90) QV_CB16(0xA0) QV_CB16(0xB0)
    QV_CB16(0xC0) QV_CB16(0xD0) QV_CB16(0xE0) QV_CB16(0xF0)
  }
  return QVFlow::next;
}

#undef QV_OP
#undef QV_OP4
#undef QV_OP16
#undef QV_CB
#undef QV_CB4
#undef QV_CB16
