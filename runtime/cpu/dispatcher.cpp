/*
 * Runs the guest program from its program counter: each pass of the loop in qv_dispatch counts one
 * dispatch, then hands ctx->pc to a RAM executor, a translated page or the interpreter, until the
 * CPU stops or halts, or single-stepping ends it after one pass. Whatever runs must leave the next
 * address in ctx->pc, because the loop carries nothing else from pass to pass. Addresses without a
 * translation go through vxrt_execute_dispatch_fallback, which, with tracking on, also keeps
 * per-frame totals and a fixed-size inventory of fallback sites in the context.
 */
#include "cpu/dispatcher.h"

#include <algorithm>
#include <cstdio>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/interpreter.h"
#include "cpu/ram_executors.h"
#include "diagnostics/trace.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"

namespace {

const QVDispatchTable* g_dispatch_table = nullptr;

// High RAM reads the same through the bus and directly, during an OAM DMA too.
bool oam_dma_routine_in_place(QVContext* ctx) {
  return vxrt_match_hram_bytes(ctx, 0xFF80, QV_OAM_DMA_ROUTINE, sizeof(QV_OAM_DMA_ROUTINE));
}

// Compares before counting, so with a limit of 3 the first three dispatches run and the fourth
// ends the process, if nothing else adds to the shared count.
void count_dispatch() {
  if (vxrt_instruction_limit == 0) return;
  // The exit handlers, the interpreter summary among them, still run.
  if (vxrt_instruction_count >= vxrt_instruction_limit) vxrt_end_at_reached_instruction_limit(false);
  ++vxrt_instruction_count;
}

// A page without a dispatch function has no translation at any address.
void run_page(QVContext* ctx, QVPageDispatchFunction page, uint16_t address, uint16_t bank) {
  if (page) {
    page(ctx, address, bank);
  } else {
    vxrt_execute_dispatch_fallback(ctx, bank, address, QV_FALLBACK_ADDRESS_NOT_COMPILED, 0);
  }
}

bool try_ram_executors(QVContext* ctx) {
  const uint16_t pc = ctx->pc;
  // Below C000 no executor is asked; from there up, the first of the three to report success ends
  // the search.
  if (pc < 0xC000) return false;
  return vxrt_try_execute_hram_stub(ctx, pc) || vxrt_try_execute_highmem_stub(ctx, pc) ||
         vxrt_try_execute_ram_stub(ctx, pc);
}

// Branch order matters. HRAM is writable, so its translation runs only while the OAM DMA routine's
// bytes are in place; an entry at FF86, or one after those bytes change, drops to the next branch
// and is interpreted. FFFF lies outside that range and uses the same page function. Addresses from
// 8000 to FF7F have no table slot.
void route(QVContext* ctx, uint16_t bank) {
  const uint16_t pc = ctx->pc;
  const QVDispatchTable* table = g_dispatch_table;
  if (pc >= 0xFF80 && pc <= 0xFF87 && pc != 0xFF86 && oam_dma_routine_in_place(ctx)) {
    run_page(ctx, table ? table->hram_page : nullptr, pc, bank);
  } else if (pc >= 0xFF80 && pc <= 0xFFFE) {
    vxrt_execute_dispatch_fallback(ctx, bank, pc, QV_FALLBACK_WRITABLE_HRAM, 0);
  } else if (pc < 0x8000) {
    run_page(ctx, table ? table->rom_pages[pc >> 8] : nullptr, pc, bank);
  } else if (pc == 0xFFFF) {
    run_page(ctx, table ? table->hram_page : nullptr, pc, bank);
  } else {
    vxrt_execute_dispatch_fallback(ctx, bank, pc, QV_FALLBACK_PAGE_NOT_COMPILED, 0);
  }
}

QVFallbackSite* find_or_add_site(QVContext* ctx, uint16_t bank, uint16_t address, uint32_t reason, uint16_t detail) {
  const int in_use = vxrt_fallback_sites_in_use(ctx);
  for (int i = 0; i < in_use; ++i) {
    QVFallbackSite& site = ctx->fallback_sites[i];
    // The detail is not part of the key, so a site keeps the one from its first fallback.
    if (site.bank == bank && site.address == address && site.reason == reason) return &site;
  }
  if (in_use == QV_FALLBACK_SITE_CAPACITY) return nullptr;
  QVFallbackSite& site = ctx->fallback_sites[in_use];
  ctx->fallback_site_count = static_cast<uint16_t>(in_use + 1);
  site = {};
  site.in_use = 1;
  site.reason = reason;
  site.bank = bank;
  site.address = address;
  site.compiled_bank_variants = detail;
  // The frame in progress, counted from 1: with no frame completed yet this stores 1.
  site.first_frame = site.last_frame = ctx->completed_frames + 1;
  return &site;
}

void record_fallback(QVContext* ctx, uint16_t bank, uint16_t address) {
  if (ctx->frame_fallbacks == 0) {
    ctx->frame_first_fallback_bank = bank;
    ctx->frame_first_fallback_address = address;
  }
  ctx->fallback_in_step = 1;
  ctx->last_fallback_bank = ctx->frame_last_fallback_bank = bank;
  ctx->last_fallback_address = ctx->frame_last_fallback_address = address;
  ++ctx->frame_fallbacks;
  ++ctx->dispatch_fallbacks;
}

}  // namespace

void vxrt_install_dispatch_table(const QVDispatchTable* table) { g_dispatch_table = table; }

int vxrt_fallback_sites_in_use(const QVContext* ctx) {
  return std::min<int>(ctx->fallback_site_count, QV_FALLBACK_SITE_CAPACITY);
}

void qv_dispatch(QVContext* ctx, uint16_t address) {
  ctx->pc = address;
  for (;;) {
    if (ctx->stopped || ctx->halted) return;
    // Looked up anew on each pass, since the code just run may have switched banks.
    const uint16_t bank = qv_mapped_rom_bank(ctx, ctx->pc);
    count_dispatch();
    if (ctx->entry_trace_active == 1) vxrt_log_trace(ctx, bank, ctx->pc);
    if (vxrt_trace_enabled == 1) std::fprintf(stderr, "[TRACE] Dispatch 0x%04X (Bank %d)\n", ctx->pc, bank);
    if (ctx->halt_bug) {
      // The repeated byte after a HALT with the halt bug is the interpreter's to
      // run, wherever the HALT was executed.
      qv_interpret(ctx, ctx->pc);
    } else if (!try_ram_executors(ctx)) {
      route(ctx, bank);
    }
    if (ctx->single_step) return;
  }
}

void vxrt_execute_dispatch_fallback(QVContext* ctx, uint16_t bank, uint16_t address, uint32_t reason,
                                    uint16_t detail) {
  if (!ctx) return;
  if (!vxrt_dispatch_fallback_tracking_enabled) {
    qv_interpret(ctx, address);
    return;
  }
  // Done before the site lookup, so the totals include fallbacks that find the inventory full.
  record_fallback(ctx, bank, address);
  QVFallbackSite* site = find_or_add_site(ctx, bank, address, reason, detail);
  if (!site) {
    ++ctx->fallback_sites_dropped;
    qv_interpret(ctx, address);
    return;
  }
  const uint64_t instructions_before = ctx->interpreter_instructions;
  const uint32_t cycles_before = ctx->cycles;
  qv_interpret(ctx, address);
  ++site->entries;
  site->instructions += ctx->interpreter_instructions - instructions_before;
  // The unsigned difference survives a wrap of the counter: from FFFFFFF0 to 00000010 it adds 20
  // hex.
  site->cycles += ctx->cycles - cycles_before;
  site->last_frame = ctx->completed_frames + 1;
}

const char* vxrt_dispatch_fallback_reason_name(uint32_t reason) {
  switch (reason) {
    case QV_FALLBACK_ADDRESS_NOT_COMPILED: return "address_not_compiled";
    case QV_FALLBACK_BANK_NOT_COMPILED: return "bank_not_compiled";
    case QV_FALLBACK_PAGE_NOT_COMPILED: return "page_not_compiled";
    case QV_FALLBACK_WRITABLE_HRAM: return "writable_hram";
    default: return "unknown";
  }
}
