/*
 * Copies a context's scalar state into a fixed-layout record and back, and judges whether a stored
 * record fits. One field list serves both directions: capture passes a copier that reads the
 * context, restore passes one that writes it, and both refuse at compile time a pair whose types
 * differ. Restore itself checks no values, so a record read from storage has to go through
 * vxrt_core_state_out_of_range first. That check restores the record into a temporary context to
 * reuse qv_context_in_range, then compares the controller fields with the running context.
 */
#include "state/core_state.h"

#include <cstring>
#include <memory>
#include <type_traits>

#include "memory/bank_controller.h"

namespace {

// Visits every pair of a context field and its record field, so that capture
// and restore are one list and stay exact inverses. `Context` and `State` are
// the const or non-const types, as the direction needs.
template <typename Context, typename State, typename Copy>
void visit_core_fields(Context* c, State* s, Copy copy) {
  // A new field needs its pair in this list; without it the record holds 0 and a restore leaves
  // the context's old value. The byte f and the separate flags f_z to f_c are copied as they
  // stand, none worked out from another.
  copy(c->f, s->f); copy(c->a, s->a); copy(c->c, s->c); copy(c->b, s->b);
  copy(c->e, s->e); copy(c->d, s->d); copy(c->l, s->l); copy(c->h, s->h);
  copy(c->sp, s->sp); copy(c->pc, s->pc);
  copy(c->f_z, s->f_z); copy(c->f_n, s->f_n); copy(c->f_h, s->f_h); copy(c->f_c, s->f_c);
  copy(c->ime, s->ime); copy(c->ime_pending, s->ime_pending); copy(c->halted, s->halted);
  copy(c->stopped, s->stopped); copy(c->stop_mode_active, s->stop_mode_active); copy(c->halt_bug, s->halt_bug);
  copy(c->single_step, s->single_step); copy(c->kqv_double_speed, s->kqv_double_speed);
  copy(c->kqv_system_cycle_remainder, s->kqv_system_cycle_remainder);
  copy(c->config, s->config); copy(c->save_id, s->save_id);
  copy(c->rom_bank, s->rom_bank); copy(c->ram_bank, s->ram_bank); copy(c->wram_bank, s->wram_bank);
  copy(c->vram_bank, s->vram_bank);
  copy(c->pxr_type, s->pxr_type); copy(c->ram_enabled, s->ram_enabled); copy(c->pxr_mode, s->pxr_mode);
  copy(c->rom_bank_low, s->rom_bank_low); copy(c->rom_bank_upper, s->rom_bank_upper);
  copy(c->pxr1_multicart, s->pxr1_multicart); copy(c->rtc_mode, s->rtc_mode); copy(c->rtc_reg, s->rtc_reg);
  copy(c->last_joypad, s->last_joypad);
  copy(c->fallback_in_step, s->fallback_in_step); copy(c->last_fallback_bank, s->last_fallback_bank);
  copy(c->coverage_gap, s->coverage_gap); copy(c->coverage_gap_opcode, s->coverage_gap_opcode);
  copy(c->coverage_gap_bank, s->coverage_gap_bank);
  copy(c->frame_first_fallback_bank, s->frame_first_fallback_bank);
  copy(c->frame_last_fallback_bank, s->frame_last_fallback_bank);
  copy(c->last_fallback_address, s->last_fallback_address);
  copy(c->frame_first_fallback_address, s->frame_first_fallback_address);
  copy(c->frame_last_fallback_address, s->frame_last_fallback_address);
  copy(c->div_counter, s->div_counter); copy(c->tima_reload_delay, s->tima_reload_delay);
  copy(c->dma, s->dma); copy(c->hdma, s->hdma);
  copy(c->stall_cycles, s->stall_cycles); copy(c->stall_in_progress, s->stall_in_progress);
  copy(c->serial_active, s->serial_active); copy(c->serial_fast_clock, s->serial_fast_clock);
  copy(c->serial_cycles_remaining, s->serial_cycles_remaining);
  copy(c->rtc, s->rtc);
  copy(c->cycles, s->cycles); copy(c->total_cycles, s->total_cycles); copy(c->frame_cycles, s->frame_cycles);
  copy(c->last_sync_cycles, s->last_sync_cycles); copy(c->run_budget, s->run_budget);
  copy(c->run_budget_start, s->run_budget_start); copy(c->frame_done, s->frame_done);
  copy(c->lcd_off, s->lcd_off); copy(c->lcd_off_start_cycles, s->lcd_off_start_cycles);
  copy(c->lcd_off_start_frame_cycles, s->lcd_off_start_frame_cycles); copy(c->lcd_off_cycles, s->lcd_off_cycles);
  copy(c->lcd_transitions, s->lcd_transitions); copy(c->lcd_spans, s->lcd_spans);
  copy(c->last_lcd_off_span, s->last_lcd_off_span); copy(c->total_lcd_off_cycles, s->total_lcd_off_cycles);
  copy(c->lcd_transition_total, s->lcd_transition_total); copy(c->span_index, s->span_index);
  copy(c->frame_fallbacks, s->frame_fallbacks); copy(c->dispatch_fallbacks, s->dispatch_fallbacks);
  copy(c->interpreter_entries, s->interpreter_entries);
  copy(c->interpreter_instructions, s->interpreter_instructions);
  copy(c->interpreter_cycles, s->interpreter_cycles);
  copy(c->frame_interpreter_instructions, s->frame_interpreter_instructions);
  copy(c->frame_interpreter_cycles, s->frame_interpreter_cycles);
  copy(c->coverage_gap_address, s->coverage_gap_address);
  // Hotspots go field by field, so padding in the context's entries does not reach the record.
  // Sixteen entries of 40 bytes fill offsets 608 to 1247, right before completed_frames at 1248;
  // another QV_HOTSPOT_COUNT breaks the size assertion.
  for (int i = 0; i < QV_HOTSPOT_COUNT; ++i) {
    auto& from = c->interpreter_hotspots[i];
    auto& to = s->interpreter_hotspots[i];
    copy(from.in_use, to.in_use); copy(from.bank, to.bank); copy(from.address, to.address);
    copy(from.entries, to.entries); copy(from.instructions, to.instructions); copy(from.cycles, to.cycles);
    copy(from.last_frame, to.last_frame);
  }
  copy(c->completed_frames, s->completed_frames);
}

// A field pair must have one type, so that a block keeps its layout.
template <typename A, typename B>
void check_same_type() {
  // Capture sees the context side as const and restore the record side, so const is dropped before
  // the comparison. Equal types also keep the memcpy of sizeof(to) bytes inside the source.
  static_assert(std::is_same_v<std::remove_cv_t<A>, std::remove_cv_t<B>>);
}

}  // namespace

void vxrt_capture_core_state(const QVContext* ctx, QVCoreState* state) {
  // Clears the reserved bytes, which no copy below writes; otherwise they would keep whatever the
  // caller's memory held.
  std::memset(state, 0, sizeof(*state));
  visit_core_fields(ctx, state, [](const auto& from, auto& to) {
    check_same_type<std::remove_reference_t<decltype(from)>, std::remove_reference_t<decltype(to)>>();
    // memcpy rather than assignment, since save_id is an array; through the reference sizeof gives
    // its full 64 bytes.
    std::memcpy(&to, &from, sizeof(to));
  });
}

void vxrt_restore_core_state(QVContext* ctx, const QVCoreState* state) {
  visit_core_fields(ctx, state, [](auto& to, const auto& from) {
    check_same_type<std::remove_reference_t<decltype(from)>, std::remove_reference_t<decltype(to)>>();
    std::memcpy(&to, &from, sizeof(to));
  });
  // Has to follow the copies, which have just replaced the ROM bank registers.
  vxrt_refresh_rom_map(ctx);
}

namespace {

// Pairs a flag's value with the text to report; the text is a literal, so the pointer returned
// outlives the local table.
struct NamedFlag {
  const char* name;
  uint8_t value;
};

// Fields that the core keeps at 0 or 1.
const char* first_flag_out_of_range(const QVCoreState* s) {
  const NamedFlag flags[] = {
      {"ime", s->ime},
      {"ime_pending", s->ime_pending},
      {"halted", s->halted},
      {"stopped", s->stopped},
      {"stop_mode_active", s->stop_mode_active},
      {"halt_bug", s->halt_bug},
      {"single_step", s->single_step},
      {"kqv_double_speed", s->kqv_double_speed},
      {"kqv_system_cycle_remainder", s->kqv_system_cycle_remainder},
      {"config.kqv_compatibility_mode", s->config.kqv_compatibility_mode},
      {"ram_enabled", s->ram_enabled},
      {"pxr_mode", s->pxr_mode},
      {"rtc_mode", s->rtc_mode},
      {"dma.active", s->dma.active},
      {"dma.start_pending", s->dma.start_pending},
      {"hdma.active", s->hdma.active},
      {"hdma.hblank_mode", s->hdma.hblank_mode},
      {"stall_in_progress", s->stall_in_progress},
      {"serial_active", s->serial_active},
      {"serial_fast_clock", s->serial_fast_clock},
      {"rtc.latch_state", s->rtc.latch_state},
      {"rtc.active", s->rtc.active},
      {"frame_done", s->frame_done},
      {"lcd_off", s->lcd_off},
  };
  for (const NamedFlag& flag : flags) {
    if (flag.value > 1) return flag.name;
  }
  return nullptr;
}

// 0 idle, 1-4 counting down to the reload, 81-84 the four cycles after it.
bool reload_delay_in_range(uint8_t delay) { return delay <= 4 || (delay >= 0x81 && delay <= 0x84); }

// Accepts 0 and the five values 0x08 to 0x0C; 0x07 and 0x0D, for instance, are refused.
bool clock_register_in_range(uint8_t reg) { return reg == 0 || (reg >= 0x08 && reg <= 0x0C); }

}  // namespace

const char* vxrt_core_state_out_of_range(const QVCoreState* s, const QVContext* ctx) {
  if (const char* flag = first_flag_out_of_range(s)) return flag;
  if (s->config.model != 0 && s->config.model != 1) return "config.model";
  // The text must end inside its 64 bytes, so at most 63 characters fit before the NUL.
  if (!std::memchr(s->save_id, '\0', sizeof(s->save_id))) return "save_id";
  // The context's own ranges, checked on a copy that holds the record.
  const auto candidate = std::make_unique<QVContext>(*ctx);
  // The restore writes to the copy; the running context's own fields stay as they were, whatever
  // the record holds.
  vxrt_restore_core_state(candidate.get(), s);
  // Fields that the record lacks, such as fallback_site_count, are judged with the running
  // context's value. The test also covers the PPU's lag as an unsigned difference: cycles 100 with
  // last_sync_cycles 101 wraps to 4294967295 and is refused.
  if (!qv_context_in_range(candidate.get())) return "OAM DMA, HDMA or memory bank";
  // The controller follows from the image, which the header's hash has matched.
  if (s->pxr_type != ctx->pxr_type) return "pxr_type";
  if (s->pxr1_multicart != ctx->pxr1_multicart) return "pxr1_multicart";
  // The running context can serve as the measure here because the two checks above have shown that
  // the record has the same controller.
  if (!qv_bank_registers_in_range(ctx, s->rom_bank, s->rom_bank_low, s->rom_bank_upper, s->ram_bank)) {
    return "bank registers";
  }
  if (!clock_register_in_range(s->rtc_reg)) return "rtc_reg";
  if (!reload_delay_in_range(s->tima_reload_delay)) return "tima_reload_delay";
  return nullptr;
}
