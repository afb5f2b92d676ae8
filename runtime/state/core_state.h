#pragma once
// The savestate's core record: the context's scalar state in a fixed 1256-byte
// layout (little-endian; every byte not named here is 0). The groups copied from
// the context as blocks (OAM DMA, HDMA, clock, configuration) keep the context's
// own layout, so those records are file formats too.

#include <cstddef>
#include <cstdint>

#include "core/context.h"

// One entry of the interpreter's hotspot table, without hidden padding.
struct QVCoreHotspot {
  uint8_t in_use;
  uint8_t reserved_1;
  uint16_t bank;
  uint16_t address;
  uint8_t reserved_6[2];
  uint64_t entries;
  uint64_t instructions;
  uint64_t cycles;
  uint64_t last_frame;
};
static_assert(sizeof(QVCoreHotspot) == 40);

struct QVCoreState {
  uint8_t f, a, c, b, e, d, l, h;
  uint16_t sp;
  uint16_t pc;
  uint8_t f_z, f_n, f_h, f_c;
  uint8_t ime, ime_pending, halted, stopped, stop_mode_active, halt_bug, single_step, kqv_double_speed;
  uint8_t kqv_system_cycle_remainder;
  uint8_t reserved_25[7];
  QVConfig config;
  char save_id[64];
  uint16_t rom_bank;
  uint8_t ram_bank, wram_bank, vram_bank;
  uint8_t pxr_type, ram_enabled, pxr_mode, rom_bank_low, rom_bank_upper, pxr1_multicart, rtc_mode, rtc_reg;
  uint8_t last_joypad;
  uint8_t fallback_in_step;
  uint8_t reserved_367;
  uint16_t last_fallback_bank;
  uint8_t coverage_gap;
  uint8_t coverage_gap_opcode;
  uint16_t coverage_gap_bank;
  uint16_t frame_first_fallback_bank;
  uint16_t frame_last_fallback_bank;
  uint16_t last_fallback_address;
  uint16_t frame_first_fallback_address;
  uint16_t frame_last_fallback_address;
  uint16_t div_counter;
  uint8_t tima_reload_delay;
  uint8_t reserved_387;
  QVOamDma dma;
  QVHdma hdma;
  uint16_t stall_cycles;
  uint8_t stall_in_progress;
  uint8_t reserved_409[3];
  uint8_t serial_active;
  uint8_t serial_fast_clock;
  uint8_t reserved_414[2];
  uint32_t serial_cycles_remaining;
  uint8_t reserved_420[4];
  QVRtc rtc;
  uint32_t cycles;
  uint8_t reserved_460[4];
  uint64_t total_cycles;
  uint32_t frame_cycles, last_sync_cycles, run_budget, run_budget_start;
  uint8_t frame_done;
  uint8_t lcd_off;
  uint8_t reserved_490[2];
  uint32_t lcd_off_start_cycles, lcd_off_start_frame_cycles, lcd_off_cycles, lcd_transitions;
  uint32_t lcd_spans, last_lcd_off_span;
  uint8_t reserved_516[4];
  uint64_t total_lcd_off_cycles, lcd_transition_total;
  uint64_t span_index;
  uint32_t frame_fallbacks;
  uint8_t reserved_548[4];
  uint64_t dispatch_fallbacks;
  uint64_t interpreter_entries, interpreter_instructions, interpreter_cycles;
  uint64_t frame_interpreter_instructions, frame_interpreter_cycles;
  uint16_t coverage_gap_address;
  uint8_t reserved_602[6];
  QVCoreHotspot interpreter_hotspots[QV_HOTSPOT_COUNT];
  uint64_t completed_frames;
};

static_assert(sizeof(QVCoreState) == 1256);
static_assert(offsetof(QVCoreState, f_z) == 12);
static_assert(offsetof(QVCoreState, ime) == 16);
static_assert(offsetof(QVCoreState, config) == 32);
static_assert(offsetof(QVCoreState, save_id) == 288);
static_assert(offsetof(QVCoreState, rom_bank) == 352);
static_assert(offsetof(QVCoreState, pxr_type) == 357);
static_assert(offsetof(QVCoreState, last_joypad) == 365);
static_assert(offsetof(QVCoreState, last_fallback_bank) == 368);
static_assert(offsetof(QVCoreState, coverage_gap) == 370);
static_assert(offsetof(QVCoreState, last_fallback_address) == 378);
static_assert(offsetof(QVCoreState, div_counter) == 384);
static_assert(offsetof(QVCoreState, dma) == 388);
static_assert(offsetof(QVCoreState, hdma) == 398);
static_assert(offsetof(QVCoreState, stall_cycles) == 406);
static_assert(offsetof(QVCoreState, serial_active) == 412);
static_assert(offsetof(QVCoreState, serial_cycles_remaining) == 416);
static_assert(offsetof(QVCoreState, rtc) == 424);
static_assert(offsetof(QVCoreState, cycles) == 456);
static_assert(offsetof(QVCoreState, total_cycles) == 464);
static_assert(offsetof(QVCoreState, frame_cycles) == 472);
static_assert(offsetof(QVCoreState, frame_done) == 488);
static_assert(offsetof(QVCoreState, lcd_off_start_cycles) == 492);
static_assert(offsetof(QVCoreState, lcd_spans) == 508);
static_assert(offsetof(QVCoreState, total_lcd_off_cycles) == 520);
static_assert(offsetof(QVCoreState, span_index) == 536);
static_assert(offsetof(QVCoreState, frame_fallbacks) == 544);
static_assert(offsetof(QVCoreState, dispatch_fallbacks) == 552);
static_assert(offsetof(QVCoreState, interpreter_entries) == 560);
static_assert(offsetof(QVCoreState, coverage_gap_address) == 600);
static_assert(offsetof(QVCoreState, interpreter_hotspots) == 608);
static_assert(offsetof(QVCoreState, completed_frames) == 1248);

// Zero-fills the record and copies the context's fields into it.
void vxrt_capture_core_state(const QVContext* ctx, QVCoreState* state);
// Copies every field back into the context: the exact inverse of the capture.
void vxrt_restore_core_state(QVContext* ctx, const QVCoreState* state);

// Whether a stored context keeps the ranges given with its fields: the OAM DMA,
// HDMA and fallback-inventory counts and the mapped WRAM and VRAM banks. Their
// uses are guarded as well, wherever a value out of range would index past an
// array.
bool qv_context_in_range(const QVContext* ctx);

// Checks a stored record against what the core keeps in range (the context's own
// ranges among them) and against the running context (a record only fits the
// controller and image it was made with). Returns null when it fits, else the
// name of what does not.
const char* vxrt_core_state_out_of_range(const QVCoreState* state, const QVContext* ctx);
