#include "memory/io_registers.h"

#include <array>

#include "apu/apu.h"
#include "core/context.h"
#include "devices/hdma.h"
#include "devices/joypad.h"
#include "devices/oam_dma.h"
#include "devices/serial.h"
#include "devices/timer.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

constexpr int kIoRp = 0x56;
constexpr int kIoFf75 = 0x75;
constexpr int kIoPcm12 = 0x76;
constexpr int kIoPcm34 = 0x77;

// Which models see a register; elsewhere it reads FF and drops writes.
enum class Gate : uint8_t { all, colour, colour_native };

constexpr std::array<Gate, QV_IO_SIZE> make_gate_table() {
  std::array<Gate, QV_IO_SIZE> table{};
  for (int index : {QV_IO_KEY1, QV_IO_VBK, QV_IO_HDMA1, QV_IO_HDMA1 + 1, QV_IO_HDMA1 + 2, QV_IO_HDMA1 + 3,
                    QV_IO_HDMA5, kIoRp, QV_IO_OPRI, QV_IO_SVBK, 0x74}) {
    table[index] = Gate::colour_native;
  }
  for (int index : {0x72, 0x73, kIoFf75, kIoPcm12, kIoPcm34}) table[index] = Gate::colour;
  return table;
}

constexpr std::array<Gate, QV_IO_SIZE> kGates = make_gate_table();

// FF00-FF7F map to their page index, IE (FFFF) to the last byte.
int page_index(uint16_t address) { return address == 0xFFFF ? QV_IO_IE : address & 0x7F; }

bool gate_open(const QVContext* ctx, int index) {
  switch (kGates[index]) {
    case Gate::all: return true;
    case Gate::colour: return qv_is_colour_model(ctx);
    case Gate::colour_native: return qv_is_colour_native(ctx);
  }
  return false;
}

bool is_audio_register(int index) { return index >= 0x10 && index <= 0x3F; }

// Without a PPU record the LCD registers read FF and ignore writes.
uint8_t ppu_register_read(QVContext* ctx, uint16_t address) {
  if (!ctx->ppu) return 0xFF;
  qv_sync(ctx);
  return ppu_read_register(ctx->ppu, address);
}

// The PPU draws with the registers as they were until now, and may have its
// next event moved (the LCD switched on, for one).
void write_ppu_register(QVContext* ctx, uint16_t address, uint8_t value) {
  vxrt_time_base_catch_up(ctx);
  ppu_write_register(ctx->ppu, ctx, address, value);
  qv_refresh_time_base_deadline(ctx);
}

uint8_t pcm_read(QVContext* ctx, int index) {
  if (!ctx->apu) return 0x00;
  vxrt_audio_sync(ctx);
  return index == kIoPcm12 ? qv_audio_read_pcm12(ctx->apu) : qv_audio_read_pcm34(ctx->apu);
}

uint8_t device_read(QVContext* ctx, int index) {
  const uint8_t page = ctx->io[index];
  switch (index) {
    case QV_IO_P1: return qv_joypad_read(ctx);
    case QV_IO_DIV: return static_cast<uint8_t>(ctx->div_counter >> 8);
    case QV_IO_IF: return page | 0xE0;
    case QV_IO_KEY1: return (ctx->kqv_double_speed ? 0xFE : 0x7E) | (page & 1);
    case QV_IO_VBK: return ctx->vram_bank | 0xFE;
    case QV_IO_HDMA5: return qv_hdma_status_read(ctx);
    case kIoRp: return 0x3E;
    case QV_IO_OPRI: return ctx->ppu ? ctx->ppu->opri | 0xFE : 0xFF;
    case kIoFf75: return page | 0x8F;
    case kIoPcm12:
    case kIoPcm34: return pcm_read(ctx, index);
    default: return page;
  }
}

void write_svbk(QVContext* ctx, uint8_t value) {
  const uint8_t bank = (value & 7) ? value & 7 : 1;
  ctx->wram_bank = bank;
  ctx->io[QV_IO_SVBK] = bank | 0xF8;
}

void write_opri(QVContext* ctx, uint8_t value) {
  if (!ctx->ppu) return;
  vxrt_time_base_catch_up(ctx);  // the rank of the sprites being drawn changes
  ctx->ppu->opri = value & 1;
  ctx->io[QV_IO_OPRI] = value | 0xFE;
}

void device_write(QVContext* ctx, uint16_t address, int index, uint8_t value) {
  uint8_t* page = &ctx->io[index];
  switch (index) {
    case QV_IO_SC: qv_serial_write_control(ctx, value); break;
    case QV_IO_DIV: qv_timer_write_div(ctx); break;
    case QV_IO_TIMA: qv_timer_write_tima(ctx, value); break;
    case QV_IO_TMA: qv_timer_write_tma(ctx, value); break;
    case QV_IO_TAC: qv_timer_write_tac(ctx, value); break;
    case QV_IO_IF:
    case QV_IO_IE:
      *page = index == QV_IO_IF ? value & 0x1F : value;
      vxrt_time_base_plain_ticks_changed(ctx);  // an interrupt may now be taken
      break;
    case QV_IO_DMA: qv_dma_start(ctx, value); break;
    case QV_IO_KEY1: *page = value & 1; break;  // the switch itself happens at STOP
    case QV_IO_VBK:
      ctx->vram_bank = value & 1;
      *page = value | 0xFE;
      break;
    case QV_IO_HDMA1:
    case QV_IO_HDMA1 + 1:
    case QV_IO_HDMA1 + 2:
    case QV_IO_HDMA1 + 3: qv_hdma_write_register(ctx, address, value); break;
    case QV_IO_HDMA5:
      qv_sync(ctx);
      qv_hdma_start(ctx, value);
      qv_refresh_time_base_deadline(ctx);  // HBlank transfers start at every end of mode 3
      break;
    case kIoRp: *page = value | 0x3E; break;
    case QV_IO_OPRI: write_opri(ctx, value); break;
    case QV_IO_SVBK: write_svbk(ctx, value); break;
    case kIoFf75: *page = value & 0x70; break;
    case kIoPcm12:
    case kIoPcm34: break;  // read-only
    default: *page = value; break;
  }
}

}  // namespace

// The registers see the divider, the timer, the sound unit and the PPU as they
// stand after the plain ticks before the access.
uint8_t vxrt_io_read(QVContext* ctx, uint16_t address) {
  vxrt_settle_plain_ticks(ctx);
  const int index = page_index(address);
  if (!gate_open(ctx, index)) return 0xFF;
  if (is_audio_register(index)) {
    vxrt_audio_sync(ctx);
    return qv_audio_read(ctx, address);
  }
  if (ppu_is_register(address)) return ppu_register_read(ctx, address);
  return device_read(ctx, index);
}

void vxrt_io_write(QVContext* ctx, uint16_t address, uint8_t value) {
  vxrt_settle_plain_ticks(ctx);
  const int index = page_index(address);
  if (!gate_open(ctx, index)) return;
  if (is_audio_register(index)) {
    vxrt_audio_sync(ctx);
    qv_audio_write(ctx, address, value);
  } else if (ppu_is_register(address) && index != QV_IO_DMA) {  // FF46 starts the DMA
    if (ctx->ppu) write_ppu_register(ctx, address, value);
  } else {
    device_write(ctx, address, index, value);
  }
}
