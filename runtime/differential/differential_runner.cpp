#include "differential/differential_runner.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/run_loop.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"

namespace {

constexpr uint64_t kDefaultSteps = 10000;
constexpr uint16_t kCodeBytesFrom = 0x8000;  // code outside ROM gets its bytes shown

// The process-wide switches and the machines' joypad pointers that a run
// changes, restored when it ends however it ends.
class RunEnvironment {
 public:
  RunEnvironment(QVContext* translated, QVContext* interpreted, bool track_fallbacks)
      : translated_(translated),
        interpreted_(interpreted),
        limit_(vxrt_instruction_limit),
        count_(vxrt_instruction_count),
        tracking_(vxrt_dispatch_fallback_tracking_enabled),
        translated_joypad_(translated->joypad_state),
        interpreted_joypad_(interpreted->joypad_state) {
    vxrt_instruction_limit = 0;
    vxrt_instruction_count = 0;
    if (track_fallbacks) vxrt_dispatch_fallback_tracking_enabled = 1;
  }
  ~RunEnvironment() {
    vxrt_instruction_limit = limit_;
    vxrt_instruction_count = count_;
    vxrt_dispatch_fallback_tracking_enabled = tracking_;
    translated_->joypad_state = translated_joypad_;
    interpreted_->joypad_state = interpreted_joypad_;
  }
  RunEnvironment(const RunEnvironment&) = delete;
  RunEnvironment& operator=(const RunEnvironment&) = delete;

 private:
  QVContext* translated_;
  QVContext* interpreted_;
  uint64_t limit_;
  uint64_t count_;
  uint8_t tracking_;
  uint8_t* translated_joypad_;
  uint8_t* interpreted_joypad_;
};

// The scripted input of both sides, each with its own joypad state word.
struct ScriptedInput {
  QVDiffInputScript script;
  QVDiffJoypadState translated_state;
  QVDiffJoypadState interpreted_state;
  bool active = false;

  void attach(QVContext* translated, QVContext* interpreted) {
    if (!active) return;
    translated->joypad_state = translated_state.bytes;
    interpreted->joypad_state = interpreted_state.bytes;
  }
  void apply(QVContext* translated, QVContext* interpreted) {
    if (!active) return;
    qv_diff_apply_input_state(&script, translated, &translated_state);
    qv_diff_apply_input_state(&script, interpreted, &interpreted_state);
  }
};

// What the report says of the instruction a step runs.
struct StepOrigin {
  uint16_t pc;
  uint16_t bank;
  uint8_t opcode[3];
};

StepOrigin origin_of(QVContext* ctx) {
  StepOrigin origin{ctx->pc, qv_resolve_rom_bank(ctx, ctx->pc), {}};
  for (int i = 0; i < 3; ++i) origin.opcode[i] = qv_peek8(ctx, static_cast<uint16_t>(ctx->pc + i));
  return origin;
}

void fill_result(QVDifferentialResult* result, bool matched, uint64_t steps, uint64_t frames, uint64_t failing_step,
                 uint16_t pc, uint16_t bank, const char* message) {
  if (!result) return;
  result->matched = matched ? 1 : 0;
  result->steps = steps;
  result->frames = frames;
  result->failing_step = failing_step;
  result->pc = pc;
  result->bank = bank;
  std::snprintf(result->message, sizeof(result->message), "%s", message);
}

class DifferentialRun {
 public:
  DifferentialRun(QVContext* translated, QVContext* interpreted, const QVDifferentialOptions& options,
                  QVDifferentialResult* result)
      : translated_(translated), interpreted_(interpreted), options_(options), result_(result) {
    if (options_.max_steps == 0 && options_.max_frames == 0) options_.max_steps = kDefaultSteps;
  }

  bool run() {
    input_.active = options_.input_script != nullptr;
    std::string error;
    if (!qv_diff_parse_input_script(options_.input_script, &input_.script, &error)) {
      fill_result(result_, false, 0, 0, 0, 0, 0, error.c_str());
      std::fprintf(stderr, "[DIFF] %s\n", error.c_str());
      return false;
    }
    const RunEnvironment environment(translated_, interpreted_, options_.log_fallbacks || options_.fail_on_fallback);
    input_.attach(translated_, interpreted_);
    input_.apply(translated_, interpreted_);
    for (uint64_t step = 1;; ++step) {
      input_.apply(translated_, interpreted_);
      const StepOrigin origin = origin_of(translated_);
      qv_debug_step(translated_, 0);
      qv_debug_step(interpreted_, 1);
      if (step == options_.inject_step) inject_mismatch(step);
      if (translated_->fallback_in_step && !check_fallback(step)) return false;
      char message[QV_DIFF_MESSAGE_SIZE];
      if (!qv_diff_compare_machines(translated_, interpreted_, options_.compare_memory != 0, message)) {
        return report_mismatch(step, origin, message);
      }
      if (finish_frame()) return succeed(step);
      log_progress(step);
      if (options_.max_steps != 0 && step >= options_.max_steps) return succeed(step);
    }
  }

 private:
  void inject_mismatch(uint64_t step) {
    interpreted_->a ^= 1;
    std::fprintf(stderr, "[DIFF] Injected mismatch at step %llu\n", static_cast<unsigned long long>(step));
  }

  // Reports a fallback when asked; false when the run fails on it.
  bool check_fallback(uint64_t step) {
    const uint16_t bank = translated_->last_fallback_bank;
    const uint16_t address = translated_->last_fallback_address;
    if (options_.log_fallbacks && !(reported_any_ && bank == reported_bank_ && address == reported_address_)) {
      reported_any_ = true;
      reported_bank_ = bank;
      reported_address_ = address;
      std::fprintf(stderr, "[DIFF] Generated fallback to interpreter at %03X:%04X\n", bank, address);
      if (address >= kCodeBytesFrom) qv_diff_print_code_bytes(stderr, "Generated fallback", translated_, address);
    }
    if (!options_.fail_on_fallback) return true;
    char message[QV_DIFF_MESSAGE_SIZE];
    std::snprintf(message, sizeof(message), "generated fallback to interpreter at %03X:%04X", bank, address);
    fill_result(result_, false, step - 1, frames_, step, address, bank, message);
    std::fprintf(stderr, "[DIFF] %s\n", message);
    return false;
  }

  bool report_mismatch(uint64_t step, const StepOrigin& origin, const char* message) {
    std::fprintf(stderr, "[DIFF] Mismatch at step %llu before %03X:%04X opcode=%02X %02X %02X\n",
                 static_cast<unsigned long long>(step), origin.bank, origin.pc, origin.opcode[0], origin.opcode[1],
                 origin.opcode[2]);
    std::fprintf(stderr, "[DIFF] %s\n", message);
    qv_diff_print_state(stderr, "Generated", translated_);
    qv_diff_print_state(stderr, "Interpreter", interpreted_);
    if (origin.pc >= kCodeBytesFrom) {
      qv_diff_print_code_bytes(stderr, "Generated", translated_, origin.pc);
      qv_diff_print_code_bytes(stderr, "Interpreter", interpreted_, origin.pc);
    }
    fill_result(result_, false, step - 1, frames_, step, origin.pc, origin.bank, message);
    return false;
  }

  // Starts the next frame on both sides when both finished one; true when that
  // reaches the frame limit.
  bool finish_frame() {
    if (!translated_->frame_done || !interpreted_->frame_done) return false;
    qv_reset_frame(translated_);
    qv_reset_frame(interpreted_);
    ++input_.script.frame_counter;
    input_.apply(translated_, interpreted_);
    ++frames_;
    return options_.max_frames != 0 && frames_ >= options_.max_frames;
  }

  void log_progress(uint64_t step) const {
    if (options_.log_interval == 0 || step % options_.log_interval != 0) return;
    const auto steps = static_cast<unsigned long long>(step);
    const auto frames = static_cast<unsigned long long>(frames_);
    const unsigned bank = qv_resolve_rom_bank(translated_, translated_->pc);
    if (options_.max_steps != 0) {
      std::fprintf(stderr, "[DIFF] Matched %llu/%llu steps at %03X:%04X (frames=%llu)\n", steps,
                   static_cast<unsigned long long>(options_.max_steps), bank, translated_->pc, frames);
    } else {
      std::fprintf(stderr, "[DIFF] Matched %llu steps at %03X:%04X (frames=%llu)\n", steps, bank, translated_->pc,
                   frames);
    }
  }

  bool succeed(uint64_t step) {
    std::fprintf(stderr, "[DIFF] Matched generated and interpreter execution for %llu steps / %llu frames\n",
                 static_cast<unsigned long long>(step), static_cast<unsigned long long>(frames_));
    fill_result(result_, true, step, frames_, 0, translated_->pc, qv_resolve_rom_bank(translated_, translated_->pc),
                "matched");
    return true;
  }

  QVContext* translated_;
  QVContext* interpreted_;
  QVDifferentialOptions options_;
  QVDifferentialResult* result_;
  ScriptedInput input_;
  uint64_t frames_ = 0;
  bool reported_any_ = false;
  uint16_t reported_bank_ = 0;
  uint16_t reported_address_ = 0;
};

}  // namespace

bool qv_run_differential(QVContext* translated, QVContext* interpreted, const QVDifferentialOptions* options,
                         QVDifferentialResult* result) {
  if (result) std::memset(result, 0, sizeof(*result));
  const QVDifferentialOptions chosen = options ? *options : QVDifferentialOptions{};
  return DifferentialRun(translated, interpreted, chosen, result).run();
}
