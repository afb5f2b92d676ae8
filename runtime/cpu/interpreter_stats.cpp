#include "cpu/interpreter_stats.h"

#include <cstdio>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"

namespace {

using ull = unsigned long long;

template <class T>
int order(T a_value, T b_value, bool more_first) {
  if (a_value == b_value) return 0;
  return (a_value > b_value) == more_first ? -1 : 1;
}

// The hotspot ordering, inlined into the table upkeep that runs after every
// interpreter session.
inline int compare_hotspots(const QVInterpreterHotspot& a, const QVInterpreterHotspot& b) {
  if (!a.in_use || !b.in_use) return a.in_use == b.in_use ? 0 : (a.in_use ? -1 : 1);
  if (int result = order(a.cycles, b.cycles, true)) return result;
  if (int result = order(a.entries, b.entries, true)) return result;
  if (int result = order(a.instructions, b.instructions, true)) return result;
  if (int result = order(a.bank, b.bank, false)) return result;
  return order(a.address, b.address, false);
}

QVInterpreterHotspot* claim(QVInterpreterHotspot* entry, uint16_t bank, uint16_t address) {
  *entry = {};
  entry->in_use = 1;
  entry->bank = bank;
  entry->address = address;
  return entry;
}

// The entry a new site takes: the first free one, or the one already recording
// the site; when all are taken by other sites, the one the ordering puts last,
// which in the sorted table is the last (no two sites rank equal).
QVInterpreterHotspot* find_hotspot_slot(QVContext* ctx, uint16_t bank, uint16_t address) {
  for (QVInterpreterHotspot& entry : ctx->interpreter_hotspots) {
    if (!entry.in_use) return claim(&entry, bank, address);
    if (entry.bank == bank && entry.address == address) return &entry;
  }
  return claim(&ctx->interpreter_hotspots[QV_HOTSPOT_COUNT - 1], bank, address);
}

// Keeps the table sorted after one entry was updated or claimed: it now ranks
// before where it stood (more entries), so it moves up past every entry that it
// ranks before. That is where a stable insertion sort of the whole table puts
// it, and the sort leaves every other entry where it was.
void move_up(QVInterpreterHotspot* entries, QVInterpreterHotspot* updated) {
  const QVInterpreterHotspot moving = *updated;
  QVInterpreterHotspot* place = updated;
  for (; place > entries && compare_hotspots(moving, place[-1]) < 0; --place) *place = place[-1];
  *place = moving;
}

void print_fallback_sites(const QVContext* ctx) {
  const int in_use = vxrt_fallback_sites_in_use(ctx);
  std::fprintf(stderr, "[INTERP] Fallback inventory: sites=%d dropped=%llu complete=%s\n", in_use,
               static_cast<ull>(ctx->fallback_sites_dropped), ctx->fallback_sites_dropped == 0 ? "yes" : "no");
  unsigned number = 0;
  for (int i = 0; i < in_use; ++i) {
    const QVFallbackSite& site = ctx->fallback_sites[i];
    if (!site.in_use) continue;
    std::fprintf(stderr,
                 "[INTERP] Fallback site #%u %03X:%04X reason=%s entries=%llu instructions=%llu cycles=%llu "
                 "first_frame=%llu last_frame=%llu compiled_bank_variants=%u\n",
                 ++number, site.bank, site.address, vxrt_dispatch_fallback_reason_name(site.reason),
                 static_cast<ull>(site.entries), static_cast<ull>(site.instructions), static_cast<ull>(site.cycles),
                 static_cast<ull>(site.first_frame), static_cast<ull>(site.last_frame), site.compiled_bank_variants);
  }
}

void print_hotspots(const QVContext* ctx) {
  unsigned number = 0;
  for (const QVInterpreterHotspot& entry : ctx->interpreter_hotspots) {
    if (number >= vxrt_interpreter_summary_limit) break;
    if (!entry.in_use || entry.entries == 0) continue;
    std::fprintf(stderr, "[INTERP] Hotspot #%u %03X:%04X entries=%llu instructions=%llu cycles=%llu last_frame=%llu\n",
                 ++number, entry.bank, entry.address, static_cast<ull>(entry.entries),
                 static_cast<ull>(entry.instructions), static_cast<ull>(entry.cycles),
                 static_cast<ull>(entry.last_frame));
  }
}

void print_totals(const QVContext* ctx) {
  if (ctx->dispatch_fallbacks == 0 && ctx->interpreter_entries == 0 && ctx->coverage_gap == 0) {
    std::fprintf(stderr, "[INTERP] No interpreter fallback recorded.\n");
    return;
  }
  std::fprintf(stderr,
               "[INTERP] Summary: fallbacks=%llu interpreter_entries=%llu interpreter_instructions=%llu "
               "interpreter_cycles=%llu\n",
               static_cast<ull>(ctx->dispatch_fallbacks), static_cast<ull>(ctx->interpreter_entries),
               static_cast<ull>(ctx->interpreter_instructions), static_cast<ull>(ctx->interpreter_cycles));
  print_hotspots(ctx);
  if (ctx->coverage_gap) {
    std::fprintf(stderr, "[INTERP] Coverage gap: opcode=%02X at %03X:%04X\n", ctx->coverage_gap_opcode,
                 ctx->coverage_gap_bank, ctx->coverage_gap_address);
  }
}

}  // namespace

void vxrt_note_interpreter_session(QVContext* ctx, uint16_t bank, uint16_t address, uint32_t instructions,
                                   uint32_t cycles) {
  if (!ctx) return;
  ++ctx->interpreter_entries;
  ctx->interpreter_instructions += instructions;
  ctx->frame_interpreter_instructions += instructions;
  ctx->interpreter_cycles += cycles;
  ctx->frame_interpreter_cycles += cycles;
  QVInterpreterHotspot* entry = find_hotspot_slot(ctx, bank, address);
  ++entry->entries;
  entry->instructions += instructions;
  entry->cycles += cycles;
  entry->last_frame = ctx->completed_frames + 1;
  move_up(ctx->interpreter_hotspots, entry);
}

int vxrt_compare_hotspots_desc(const QVInterpreterHotspot* a, const QVInterpreterHotspot* b) {
  return compare_hotspots(*a, *b);
}

void vxrt_flush_interpreter_summary() {
  QVContext* ctx = vxrt_interpreter_summary_ctx;
  if (!ctx || vxrt_interpreter_summary_enabled != 1) return;
  print_fallback_sites(ctx);
  print_totals(ctx);
  vxrt_interpreter_summary_ctx = nullptr;
  vxrt_interpreter_summary_enabled = 0;
  if (vxrt_instruction_limit_callback == vxrt_flush_interpreter_summary) vxrt_instruction_limit_callback = nullptr;
}
