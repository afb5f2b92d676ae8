#include "lockstep.h"

#include <cstdio>

#include "cpu/run_loop.h"
#include "diagnostics/machine_hash.h"
#include "memory/bank_controller.h"

namespace {

constexpr int kTranslatedMode = 0;
constexpr int kInterpretedMode = 1;
constexpr uint32_t kCyclesPerFrame = 70224;  // a frame also ends after this long with the LCD off

std::string where(const QVContext* ctx, uint64_t step) {
  char text[64];
  std::snprintf(text, sizeof(text), "step %llu at pc %04X", static_cast<unsigned long long>(step), ctx->pc);
  return text;
}

// The first register or control byte in which the two differ, or "".
std::string register_difference(const QVContext* t, const QVContext* i) {
  struct Field {
    const char* name;
    uint32_t translated;
    uint32_t interpreted;
  };
  const Field fields[] = {
      {"a", t->a, i->a},
      {"f", t->f, i->f},
      {"b", t->b, i->b},
      {"c", t->c, i->c},
      {"d", t->d, i->d},
      {"e", t->e, i->e},
      {"h", t->h, i->h},
      {"l", t->l, i->l},
      {"sp", t->sp, i->sp},
      {"pc", t->pc, i->pc},
      {"f_z", t->f_z, i->f_z},
      {"f_n", t->f_n, i->f_n},
      {"f_h", t->f_h, i->f_h},
      {"f_c", t->f_c, i->f_c},
      {"ime", t->ime, i->ime},
      {"ime_pending", t->ime_pending, i->ime_pending},
      {"halted", t->halted, i->halted},
      {"halt_bug", t->halt_bug, i->halt_bug},
      {"stop_mode_active", t->stop_mode_active, i->stop_mode_active},
      {"kqv_double_speed", t->kqv_double_speed, i->kqv_double_speed},
      {"rom_bank", t->rom_bank, i->rom_bank},
      {"wram_bank", t->wram_bank, i->wram_bank},
      {"cycles", t->cycles, i->cycles},
      {"frame_done", t->frame_done, i->frame_done},
  };
  for (const Field& field : fields) {
    if (field.translated == field.interpreted) continue;
    char text[96];
    std::snprintf(text, sizeof(text), "%s: translated %X, interpreted %X", field.name, field.translated,
                  field.interpreted);
    return text;
  }
  return {};
}

// One step of each; counts the instruction and whether it ran translated (from
// ROM, with no interpreter run in the translated context).
std::string step_both(const QVLockstepRun& run, uint64_t step, QVLockstepReport* report) {
  QVContext* t = run.translated;
  QVContext* i = run.interpreted;
  const uint16_t pc = t->pc;
  const uint64_t interpreted_before = t->interpreter_instructions;
  const uint64_t executed_before = i->interpreter_instructions;
  qv_debug_step(t, kTranslatedMode);
  qv_debug_step(i, kInterpretedMode);
  if (i->interpreter_instructions != executed_before) {
    ++report->instructions;
    if (pc < 0x8000 && t->interpreter_instructions == interpreted_before) ++report->translated;
  }
  const std::string difference = register_difference(t, i);
  return difference.empty() ? difference : where(i, step) + ": " + difference;
}

}  // namespace

QVLockstepReport qv_run_lockstep(const QVLockstepRun& run) {
  QVLockstepReport report;
  vxrt_install_dispatch_table(run.table);
  uint32_t frame_start = run.interpreted->cycles;
  for (uint64_t step = 0; report.difference.empty() && report.frames < run.max_frames; ++step) {
    report.difference = step_both(run, step, &report);
    const bool frame_end = run.interpreted->frame_done || run.interpreted->cycles - frame_start >= kCyclesPerFrame;
    if (!report.difference.empty() || !frame_end) continue;
    ++report.frames;
    if (qv_machine_hash(run.translated) != qv_machine_hash(run.interpreted)) {
      report.difference = where(run.interpreted, step) + ": the machines differ at the end of frame " +
                          std::to_string(report.frames);
    }
    qv_reset_frame(run.translated);
    qv_reset_frame(run.interpreted);
    frame_start = run.interpreted->cycles;
    if (run.finished()) break;
  }
  vxrt_install_dispatch_table(nullptr);
  return report;
}
