// Every instruction as translated code runs it, out of line (see
// vxrt_called_step in cpu/translated_code.h).

#include "cpu/fast_path.h"
#include "cpu/translated_code.h"

// Provides the single out-of-line copy of each translated instruction that regions call instead of
// inlining it. Both templates only forward to the always-inlined steps of the header, so called
// and inlined instructions share one semantics. The template bodies are visible in this file
// alone, so callers link against the explicit instantiations that the macros below list.
template <uint8_t Op>
QVFlow vxrt_called_step(QVContext* ctx, uint16_t address, uint16_t operand) {
  return vxrt_translated_step<Op, QVFastAccess>(ctx, address, operand);
}

template <uint8_t Cb>
QVFlow vxrt_called_cb_step(QVContext* ctx, uint16_t address) {
  return vxrt_translated_cb_step<Cb>(ctx, address);
}

// Each level widens the range by offsets: QV_STEP16(0x10) reaches 0x10 + 12 + 3, which is opcode
// 0x1F.
#define QV_STEP(n) template QVFlow vxrt_called_step<n>(QVContext*, uint16_t, uint16_t);
#define QV_STEP4(n) QV_STEP(n) QV_STEP(n + 1) QV_STEP(n + 2) QV_STEP(n + 3)
#define QV_STEP16(n) QV_STEP4(n) QV_STEP4(n + 4) QV_STEP4(n + 8) QV_STEP4(n + 12)
#define QV_CB_STEP(n) template QVFlow vxrt_called_cb_step<n>(QVContext*, uint16_t);
#define QV_CB_STEP4(n) QV_CB_STEP(n) QV_CB_STEP(n + 1) QV_CB_STEP(n + 2) QV_CB_STEP(n + 3)
#define QV_CB_STEP16(n) QV_CB_STEP4(n) QV_CB_STEP4(n + 4) QV_CB_STEP4(n + 8) QV_CB_STEP4(n + 12)

// Each value must be listed exactly once: a missing one leaves its callers unresolved at link
// time.
QV_STEP16(0x00) QV_STEP16(0x10) QV_STEP16(0x20) QV_STEP16(0x30)
QV_STEP16(0x40) QV_STEP16(0x50) QV_STEP16(0x60) QV_STEP16(0x70)
QV_STEP16(0x80) QV_STEP16(0x90) QV_STEP16(0xA0) QV_STEP16(0xB0)
QV_STEP4(0xC0) QV_STEP4(0xC4) QV_STEP(0xC8) QV_STEP(0xC9) QV_STEP(0xCA) QV_STEP4(0xCC)  // not the CB prefix
QV_STEP16(0xD0) QV_STEP16(0xE0) QV_STEP16(0xF0)

QV_CB_STEP16(0x00) QV_CB_STEP16(0x10) QV_CB_STEP16(0x20) QV_CB_STEP16(0x30)
QV_CB_STEP16(0x40) QV_CB_STEP16(0x50) QV_CB_STEP16(0x60) QV_CB_STEP16(0x70)
QV_CB_STEP16(0x80) QV_CB_STEP16(0x90) QV_CB_STEP16(0xA0) QV_CB_STEP16(0xB0)
QV_CB_STEP16(0xC0) QV_CB_STEP16(0xD0) QV_CB_STEP16(0xE0) QV_CB_STEP16(0xF0)
