// The BG update queue holds 52 cells on the colour model and 56 on the
// monochrome model (its lists and the code generated from them end there). A
// block chain in immediate mode could add more blocks in one frame than that;
// the translated program keeps within it: the chain walk stops for the frame
// before a block change that would not fit, and goes on from the block added
// last in the next frame, and a block change that would not fit waits in the
// ring. The interpreter runs the cartridge's code as it is.

#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_27_4ceb(QVContext* ctx);
QVTransfer func_27_59f5(QVContext* ctx);

namespace {

using namespace game_ram;

constexpr uint8_t kChainPaced = 0x08;
constexpr int kCellsPerBlock = 4;

bool block_change_would_overflow(QVContext* ctx) {
  const int capacity = qv_read8(ctx, h_kqv_flag) ? 52 : 56;
  return qv_read8(ctx, w_bg_update_count) > capacity - kCellsPerBlock;
}

// A RET in place of the guarded instruction.
QVTransfer return_instead(QVContext* ctx) {
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}

}  // namespace

// 27:4CEB, the walk's call of 27:59F5 in immediate mode: with the queue full
// the walk returns from 27:4C0C to the chain frame with its step kept.
QVTransfer guard_chain_block_change(QVContext* ctx) {
  if (!(qv_read8(ctx, w_chain_state) & kChainPaced) && block_change_would_overflow(ctx)) return return_instead(ctx);
  return vxrt_continue_in(func_27_4ceb);
}

// 27:59F5: with the queue full the change stays in the ring for a later frame.
QVTransfer guard_block_change(QVContext* ctx) {
  if (block_change_would_overflow(ctx)) return return_instead(ctx);
  return vxrt_continue_in(func_27_59f5);
}
