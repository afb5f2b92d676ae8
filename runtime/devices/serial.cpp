// The serial port. Only internal-clock transfers run; no partner ever answers,
// so every finished transfer shifts in FF.
#include "devices/serial.h"

#include "core/context.h"
#include "timing/time_base.h"

namespace {

// Runs a transfer as a plain countdown: a control write drops the one under way and may load a new
// count, and ticks wear it down. At zero the port goes idle, the interrupt is requested and the
// sent byte goes to the host's callback.
constexpr uint8_t kStart = 0x80;
constexpr uint8_t kFastClock = 0x02;
constexpr uint8_t kInternalClock = 0x01;
constexpr uint32_t kNormalTransferCycles = 4096;
constexpr uint32_t kFastTransferCycles = 128;

}  // namespace

void qv_serial_write_control(QVContext* ctx, uint8_t value) {
  // Unused bits read as 1; bit 1 is the clock speed on the colour model, hence 7C.
  const uint8_t unused_bits = qv_is_colour_model(ctx) ? 0x7C : 0x7E;
  ctx->io[QV_IO_SC] = value | unused_bits;
  ctx->serial_active = 0;
  ctx->serial_fast_clock = 0;
  ctx->serial_cycles_remaining = 0;
  // Both bits are needed: 81 starts a transfer, 80 only stores the register.
  const bool starts = (value & (kStart | kInternalClock)) == (kStart | kInternalClock);
  if (!starts || ctx->config.serial_enabled != 1) return;
  ctx->serial_active = 1;
  ctx->serial_fast_clock = qv_is_colour_native(ctx) && (value & kFastClock) ? 1 : 0;
  ctx->serial_cycles_remaining = ctx->serial_fast_clock ? kFastTransferCycles : kNormalTransferCycles;
  vxrt_time_base_plain_ticks_changed(ctx);  // every tick now moves the transfer on
}

void qv_serial_tick(QVContext* ctx, uint32_t cycles) {
  if (!ctx->serial_active) return;
  // A tick equal to the remaining count finishes the transfer.
  if (ctx->serial_cycles_remaining > cycles) {
    ctx->serial_cycles_remaining -= cycles;
    return;
  }
  // Saved before FF replaces it, for the callback at the end.
  const uint8_t sent = ctx->io[QV_IO_SB];
  ctx->serial_active = 0;
  ctx->serial_cycles_remaining = 0;
  ctx->io[QV_IO_SC] &= static_cast<uint8_t>(~kStart);
  ctx->io[QV_IO_SB] = 0xFF;
  vxrt_request_interrupt(ctx, QV_IF_SERIAL);
  if (ctx->callbacks.serial_byte) ctx->callbacks.serial_byte(ctx, sent);
}
