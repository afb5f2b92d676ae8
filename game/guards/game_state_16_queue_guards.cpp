// Guards of game state 16's two request queues of eight slots. The scan for a
// free slot has no bound of its own, so with all eight taken the caller's
// store would land in the next queue or past it: the translated program drops
// that add, returning past the caller's store. A code that no table holds
// would jump through the bytes after its table: it is served by no routine,
// and the VBlank work shifts it out as it does every request. The
// interpreter runs the cartridge's code as it is.

#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_28_5009(QVContext* ctx);
QVTransfer func_28_5012(QVContext* ctx);
QVTransfer func_28_523c(QVContext* ctx);
QVTransfer func_28_544f(QVContext* ctx);

namespace {

constexpr int kQueueSlots = 8;
constexpr uint8_t kStoreImmediate = 0x36;  // ld (hl), n
constexpr uint8_t kFirstStoreRegister = 0x70;  // ld (hl), b .. ld (hl), a
constexpr uint8_t kLastStoreRegister = 0x77;
constexpr uint8_t kHalt = 0x76;  // among them, no store
constexpr uint8_t kLastRequestCode = 13;
constexpr uint8_t kLastPriorityCode = 16;

bool queue_full(QVContext* ctx, uint16_t queue) {
  for (int slot = 0; slot < kQueueSlots; ++slot) {
    if (qv_read8(ctx, uint16_t(queue + slot)) == 0) return false;
  }
  return true;
}

// The length of the caller's store of its code at `address`, or 0 when the
// instruction there is no store through HL.
int store_length(QVContext* ctx, uint16_t address) {
  const uint8_t opcode = qv_read8(ctx, address);
  if (opcode == kStoreImmediate) return 2;
  if (opcode >= kFirstStoreRegister && opcode <= kLastStoreRegister && opcode != kHalt) return 1;
  return 0;
}

// With the queue full, returns past the caller's store, A = 0 and the flags
// of AND A on 0, as the scan leaves them.
QVTransfer find_slot_within(QVContext* ctx, uint16_t queue, QVTranslatedFunction scan) {
  if (!queue_full(ctx, queue)) return vxrt_continue_in(scan);
  const uint16_t sp = ctx->sp;
  const uint16_t caller = uint16_t(qv_read8(ctx, sp) | qv_read8(ctx, uint16_t(sp + 1)) << 8);
  const int length = store_length(ctx, caller);
  if (length == 0) return vxrt_continue_in(scan);
  vxrt_timed_ret(ctx);
  ctx->pc = uint16_t(caller + length);
  ctx->a = 0;
  ctx->f_z = 1;
  ctx->f_n = 0;
  ctx->f_h = 1;
  ctx->f_c = 0;
  return vxrt_return_to_dispatcher();
}

// A head code above `last` returns at once, as a routine that draws nothing.
QVTransfer serve_within(QVContext* ctx, uint16_t queue, uint8_t last, QVTranslatedFunction serve) {
  if (qv_read8(ctx, queue) <= last) return vxrt_continue_in(serve);
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}

}  // namespace

QVTransfer guard_priority_slot_bound(QVContext* ctx) {
  return find_slot_within(ctx, game_ram::w_s16_priority_queue, func_28_5009);
}

QVTransfer guard_request_slot_bound(QVContext* ctx) {
  return find_slot_within(ctx, game_ram::w_s16_request_queue, func_28_5012);
}

QVTransfer guard_request_code_range(QVContext* ctx) {
  return serve_within(ctx, game_ram::w_s16_request_queue, kLastRequestCode, func_28_523c);
}

// Called only with a non-zero head.
QVTransfer guard_priority_code_range(QVContext* ctx) {
  return serve_within(ctx, game_ram::w_s16_priority_queue, kLastPriorityCode, func_28_544f);
}
