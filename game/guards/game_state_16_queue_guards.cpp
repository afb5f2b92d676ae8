// Guards of game state 16's two request queues of eight slots. The scan for a
// free slot has no bound of its own, so with all eight taken the caller's
// store would land in the next queue or past it: the translated program drops
// that add. It returns to the caller, runs the caller's instructions that
// work out the code in registers and passes over its store, whatever
// instructions stand between the call and the store; a caller of another
// shape gets HL at the queue's last slot, so that its store stays within the
// queue. A code that no table holds would jump through the bytes after its
// table: it is served by no routine, and the VBlank work shifts it out as it
// does every request. The interpreter runs the cartridge's code as it is.

#include "caller_store.h"
#include "core/context.h"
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
constexpr uint8_t kLastRequestCode = 13;
constexpr uint8_t kLastPriorityCode = 16;

bool queue_full(QVContext* ctx, uint16_t queue) {
  for (int slot = 0; slot < kQueueSlots; ++slot) {
    if (qv_read8(ctx, uint16_t(queue + slot)) == 0) return false;
  }
  return true;
}

// With the queue full, back in the caller past its store, from A = 0 and the
// flags of AND A on 0, as the scan leaves them.
QVTransfer find_slot_within(QVContext* ctx, uint16_t queue, QVTranslatedFunction scan) {
  if (!queue_full(ctx, queue)) return vxrt_continue_in(scan);
  vxrt_timed_ret(ctx);
  qv_set_hl(ctx, uint16_t(queue + kQueueSlots - 1));
  ctx->a = 0;
  ctx->f_z = 1;
  ctx->f_n = 0;
  ctx->f_h = 1;
  ctx->f_c = 0;
  run_caller_past_its_store(ctx);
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
