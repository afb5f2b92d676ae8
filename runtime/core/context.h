#pragma once
// QVContext: the whole state of one emulated console. Every translated function,
// runtime routine, interpreter step and host callback works on one of these.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/config.h"
#include "core/platform_callbacks.h"
#include "core/statistics.h"

struct QVPpu;
struct QVApu;
struct QVDataMod;
struct QVPortModule;
struct QVWriteRecord;

// OAM DMA: after a start delay, QV_OAM_DMA_BYTES bytes in QV_OAM_DMA_CYCLES CPU
// cycles. Its counts never exceed these.
constexpr uint8_t QV_OAM_DMA_BYTES = 0xA0;
constexpr uint16_t QV_OAM_DMA_CYCLES = 640;
constexpr uint8_t QV_OAM_DMA_START_DELAY = 8;

// OAM DMA state; savestates copy it as one block (with the start delay after it).
struct QVOamDma {
  uint8_t active;
  uint8_t start_pending;
  uint8_t source_high;         // the value last written to FF46
  uint8_t active_source_high;  // source page of the running transfer
  uint8_t progress;            // bytes copied, 0 to QV_OAM_DMA_BYTES
  uint8_t reserved_5;
  uint16_t cycles_remaining;  // at most QV_OAM_DMA_CYCLES
  uint8_t start_delay;        // at most QV_OAM_DMA_START_DELAY
  uint8_t reserved_9;
};
static_assert(sizeof(QVOamDma) == 10);
static_assert(offsetof(QVOamDma, cycles_remaining) == 6);
static_assert(offsetof(QVOamDma, start_delay) == 8);

// An HDMA transfer moves at most QV_HDMA_MAX_BLOCKS blocks (FF55 bits 0-6, plus 1).
constexpr uint8_t QV_HDMA_MAX_BLOCKS = 0x80;

// Colour-model HDMA state; savestates copy it as one block.
struct QVHdma {
  uint16_t source;
  uint16_t dest;
  uint8_t blocks_remaining;  // at most QV_HDMA_MAX_BLOCKS
  uint8_t active;
  uint8_t hblank_mode;
  uint8_t reserved_7;
};
static_assert(sizeof(QVHdma) == 8);
static_assert(offsetof(QVHdma, blocks_remaining) == 4);

// PXR3 real-time clock: live registers, the latched copies the cartridge reads,
// and the time keeping. Savestates copy it as one block.
struct QVRtc {
  uint8_t s, m, h, dl, dh;  // dh: bit 0 day bit 8, bit 6 halt, bit 7 day carry
  uint8_t latched_s, latched_m, latched_h, latched_dl, latched_dh;
  uint8_t latch_state;
  uint8_t reserved_11[5];
  uint64_t last_time;  // cycles accumulated toward the next clock second
  uint8_t active;
  uint8_t reserved_25[7];
};
static_assert(sizeof(QVRtc) == 32);
static_assert(offsetof(QVRtc, latch_state) == 10);
static_assert(offsetof(QVRtc, last_time) == 16);
static_assert(offsetof(QVRtc, active) == 24);

// A record that nothing in this system writes; the JSON dump prints it.
struct QVDirtyRange {
  uint8_t space;
  uint16_t bank;
  uint16_t address;
  uint32_t width;
};
struct QVSemanticTransaction {
  uint64_t sequence;
  uint32_t outcome;
  uint8_t dirty_range_count;
  QVDirtyRange dirty_ranges[16];
};

// Indexes into the I/O page: FF00-FF7F, then IE as the last byte.
constexpr int QV_IO_P1 = 0x00;
constexpr int QV_IO_SB = 0x01;
constexpr int QV_IO_SC = 0x02;
constexpr int QV_IO_DIV = 0x04;
constexpr int QV_IO_TIMA = 0x05;
constexpr int QV_IO_TMA = 0x06;
constexpr int QV_IO_TAC = 0x07;
constexpr int QV_IO_IF = 0x0F;
constexpr int QV_IO_LCDC = 0x40;
constexpr int QV_IO_STAT = 0x41;
constexpr int QV_IO_LY = 0x44;
constexpr int QV_IO_DMA = 0x46;
constexpr int QV_IO_KEY1 = 0x4D;
constexpr int QV_IO_VBK = 0x4F;
constexpr int QV_IO_HDMA1 = 0x51;
constexpr int QV_IO_HDMA5 = 0x55;
constexpr int QV_IO_OPRI = 0x6C;
constexpr int QV_IO_SVBK = 0x70;
constexpr int QV_IO_IE = 0x80;
constexpr int QV_IO_SIZE = 0x81;

// Interrupt sources, in priority order: their bits in IF and IE.
constexpr uint8_t QV_IF_VBLANK = 0x01;
constexpr uint8_t QV_IF_STAT = 0x02;
constexpr uint8_t QV_IF_TIMER = 0x04;
constexpr uint8_t QV_IF_SERIAL = 0x08;
constexpr uint8_t QV_IF_JOYPAD = 0x10;
constexpr uint8_t QV_IF_ALL = 0x1F;

constexpr size_t QV_WRAM_SIZE = 0x8000;
constexpr size_t QV_VRAM_SIZE = 0x4000;
constexpr uint8_t QV_WRAM_BANKS = 8;  // of 4 KiB; bank 0 is fixed at C000
constexpr uint8_t QV_VRAM_BANKS = 2;  // of 8 KiB
constexpr size_t QV_OAM_SIZE = 0xA0;
constexpr size_t QV_HRAM_SIZE = 0x7F;

struct QVContext {
  // CPU registers: each pair is a little-endian 16-bit value (low byte first).
  uint8_t f, a;
  uint8_t c, b;
  uint8_t e, d;
  uint8_t l, h;
  uint16_t sp;
  uint16_t pc;  // resume point after returning to the dispatcher
  uint8_t f_z, f_n, f_h, f_c;

  // Control bytes.
  uint8_t ime;
  uint8_t ime_pending;
  uint8_t halted;
  uint8_t stopped;      // leave translated code now
  uint8_t single_step;  // leave it after one instruction (read with stopped as one word)
  uint8_t stop_mode_active;
  uint8_t halt_bug;
  uint8_t kqv_double_speed;
  uint8_t kqv_system_cycle_remainder;

  // The two counts that every tick compares (timing/time_base.h), here among the
  // first bytes: an instruction reaches them with a one-byte displacement, which
  // keeps the tick that translated code inlines into every instruction short.
  uint32_t cycles;            // halved in double speed; the PPU is synchronised to it
  uint32_t plain_tick_limit;  // see the cycle counters below

  QVOamDma dma;
  QVHdma hdma;

  // HDMA stall: cycles that the next synchronisation ticks as extra CPU time.
  uint16_t stall_cycles;
  uint8_t stall_in_progress;
  uint8_t reserved_stall;

  // Mapped banks.
  uint16_t rom_bank;
  uint8_t ram_bank;
  uint8_t wram_bank;  // 1 to QV_WRAM_BANKS - 1
  uint8_t vram_bank;  // below QV_VRAM_BANKS
  // Derived from the bank registers, the image and the data mod, so never saved
  // (vxrt_refresh_rom_map): the banks mapped at 0000-3FFF and at 4000-7FFF
  // (qv_resolve_rom_bank), and their bytes in the image, null where reads go
  // through the bank controller (a data mod, a bank not wholly inside the image).
  uint16_t rom_map_bank[2];
  const uint8_t* rom_map[2];

  QVConfig config;
  char save_id[64];
  uint8_t persistence_rejected;
  QVSemanticTransaction semantic_transaction;
  QVPortModule* port_module;

  // Bank-controller registers.
  uint8_t pxr_type;
  uint8_t ram_enabled;
  uint8_t pxr_mode;
  uint8_t rom_bank_low;
  uint8_t rom_bank_upper;
  uint8_t pxr1_multicart;
  uint8_t rtc_mode;
  uint8_t rtc_reg;

  // Cycle counters (with cycles above).
  uint64_t total_cycles;
  uint32_t frame_cycles;
  uint32_t last_sync_cycles;  // the PPU's present: less than a frame behind cycles, two in a stored record
  uint32_t run_budget;
  uint32_t run_budget_start;
  // Derived, so never saved (qv_refresh_time_base_deadline): the count at which
  // the PPU's next event seen outside it falls, the first at which a full tick
  // does more than its quick work (no later than that event), the first that a
  // tick with nothing but counters, divider and the audio batch to see to must
  // not reach (plain_tick_limit, above: no later than the deadline and the
  // batch's next sample, or the benchmark paths' next catch-up; the present while
  // an interrupt can be taken, an EI delay runs or the diagnostics see every
  // tick), and the cycles to the next sample of the batch that such a tick opens
  // when none is open (0: it opens none).
  uint32_t ppu_event_cycles;
  uint32_t time_base_deadline;
  uint32_t plain_tick_opening_batch;
  // Plain ticks move only cycles and the half bit; the counters that follow them
  // (total_cycles, frame_cycles, the LCD-off counters, the divider, the audio
  // batch) stand as they were at this count and half bit until the time base
  // brings them up to date (vxrt_settle_plain_ticks). Derived, so never saved.
  uint32_t plain_base_cycles;
  uint8_t plain_base_half;
  uint8_t frame_done;

  // LCD-off accounting.
  uint8_t lcd_off;
  uint32_t lcd_off_start_cycles;
  uint32_t lcd_off_start_frame_cycles;
  uint32_t lcd_off_cycles;
  uint32_t lcd_transitions;
  uint32_t lcd_spans;
  uint32_t last_lcd_off_span;
  uint64_t total_lcd_off_cycles;
  uint64_t lcd_transition_total;
  uint64_t span_index;

  // Timer.
  uint16_t div_counter;
  uint8_t tima_reload_delay;

  // Audio batch: APU time deferred until the next sample falls due.
  uint32_t audio_pending_cycles;
  uint32_t audio_cycles_to_sample;
  uint16_t audio_batch_div;
  uint8_t audio_batch_half_cycle;
  uint8_t audio_batch_double_speed;

  // Serial port; savestates copy these three as one 8-byte block.
  alignas(4) uint8_t serial_active;
  uint8_t serial_fast_clock;
  uint32_t serial_cycles_remaining;

  // Memory areas, all owned by the context.
  uint8_t* rom;
  uint64_t rom_size;
  QVDataMod* data_mod;
  uint8_t* eram;
  uint64_t eram_size;
  uint8_t* wram;  // 32 KiB: eight 4 KiB banks
  uint8_t* vram;  // 16 KiB: two 8 KiB banks
  uint8_t* oam;   // 160 bytes
  uint8_t* hram;  // FF80-FFFE
  uint8_t* io;    // FF00-FF7F, then IE

  QVRtc rtc;

  QVPpu* ppu;  // null if it could not be allocated
  QVApu* apu;  // null when audio is disabled

  // Input: when set, the joypad register reads these two bytes (directions,
  // then buttons) instead of the host's.
  uint8_t* joypad_state;
  uint8_t last_joypad;

  // While set (by the differential runner), the writers of the large memory
  // areas note here what they write (core/write_record.h). Never saved.
  QVWriteRecord* write_record;

  // Interpreter and fallback statistics.
  uint8_t fallback_in_step;
  uint16_t last_fallback_bank;
  uint16_t last_fallback_address;
  uint32_t frame_fallbacks;
  uint64_t dispatch_fallbacks;
  uint16_t frame_first_fallback_bank;
  uint16_t frame_first_fallback_address;
  uint16_t frame_last_fallback_bank;
  uint16_t frame_last_fallback_address;
  uint64_t interpreter_entries;
  uint64_t interpreter_instructions;
  uint64_t interpreter_cycles;
  uint64_t frame_interpreter_instructions;
  uint64_t frame_interpreter_cycles;
  uint8_t coverage_gap;
  uint8_t coverage_gap_opcode;
  uint16_t coverage_gap_bank;
  uint16_t coverage_gap_address;
  QVInterpreterHotspot interpreter_hotspots[QV_HOTSPOT_COUNT];
  QVFallbackSite fallback_sites[QV_FALLBACK_SITE_CAPACITY];
  uint16_t fallback_site_count;  // at most QV_FALLBACK_SITE_CAPACITY
  uint64_t fallback_sites_dropped;

  uint64_t completed_frames;
  uint64_t perf_counters[QV_PERF_COUNTER_COUNT];  // nothing increments them
  QVPlatformCallbacks callbacks;
  FILE* entry_trace_file;
  uint8_t entry_trace_active;
  FILE* ppu_trace_file;

  // Battery RAM and the clock record as they were last loaded or written
  // (state/persistence.h), which the program's exit compares with them. Never
  // saved.
  uint8_t* persisted_eram;     // eram_size bytes; null: not known
  uint8_t persisted_rtc[40];   // the record with its save time zeroed; all zero: not known
};

// Savestates copy these context groups as blocks of bytes; their inner layout
// is part of the savestate format.
static_assert(offsetof(QVContext, dma) + sizeof(QVOamDma) == offsetof(QVContext, hdma));
static_assert(offsetof(QVContext, stall_in_progress) == offsetof(QVContext, stall_cycles) + 2);
static_assert(offsetof(QVContext, serial_fast_clock) == offsetof(QVContext, serial_active) + 1);
static_assert(offsetof(QVContext, serial_cycles_remaining) == offsetof(QVContext, serial_active) + 4);
static_assert(offsetof(QVContext, a) == offsetof(QVContext, f) + 1);
static_assert(offsetof(QVContext, b) == offsetof(QVContext, c) + 1);
static_assert(offsetof(QVContext, d) == offsetof(QVContext, e) + 1);
static_assert(offsetof(QVContext, h) == offsetof(QVContext, l) + 1);

// True on the colour model; "native" also excludes compatibility mode.
inline bool qv_is_colour_model(const QVContext* ctx) { return ctx->config.model == 1; }
inline bool qv_is_colour_native(const QVContext* ctx) {
  return ctx->config.model == 1 && ctx->config.kqv_compatibility_mode == 0;
}

inline uint16_t qv_hl(const QVContext* ctx) { return static_cast<uint16_t>(ctx->h << 8 | ctx->l); }
inline void qv_set_hl(QVContext* ctx, uint16_t value) {
  ctx->h = static_cast<uint8_t>(value >> 8);
  ctx->l = static_cast<uint8_t>(value);
}

// Interrupts requested and enabled.
[[gnu::always_inline]] inline uint8_t qv_pending_interrupts(const QVContext* ctx) {
  return ctx->io[QV_IO_IF] & ctx->io[QV_IO_IE] & QV_IF_ALL;
}

// Creating, resetting and destroying a context: machine/machine.h.
void qv_context_set_save_id(QVContext* ctx, const char* id);
void qv_audio_callback(QVContext* ctx, int16_t left, int16_t right);
