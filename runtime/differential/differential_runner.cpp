#include "differential/differential_runner.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/context.h"
#include "core/switches.h"
#include "core/write_record.h"
#include "cpu/run_loop.h"
#include "differential/machine_snapshot.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"
#include "timing/time_base.h"

namespace {

constexpr uint64_t kDefaultSteps = 10000;
constexpr uint16_t kCodeBytesFrom = 0x8000;  // code outside ROM gets its bytes shown

// The process-wide switches and the machines' joypad pointers and write
// records that a run changes, restored when it ends however it ends.
class RunEnvironment {
 public:
  RunEnvironment(QVContext* translated, QVContext* interpreted, bool track_fallbacks)
      : translated_(translated),
        interpreted_(interpreted),
        limit_(vxrt_instruction_limit),
        count_(vxrt_instruction_count),
        tracking_(vxrt_dispatch_fallback_tracking_enabled),
        translated_joypad_(translated->joypad_state),
        interpreted_joypad_(interpreted->joypad_state),
        translated_record_(translated->write_record),
        interpreted_record_(interpreted->write_record) {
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
    translated_->write_record = translated_record_;
    interpreted_->write_record = interpreted_record_;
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
  QVWriteRecord* translated_record_;
  QVWriteRecord* interpreted_record_;
};

// The scripted input of both sides, each with its own joypad state word.
// Applying it again changes nothing until the frame counter moves, unless an
// entry counts cycles, so such applications are skipped.
struct ScriptedInput {
  static constexpr uint64_t kNoFrame = UINT64_MAX;

  QVDiffInputScript script;
  QVDiffJoypadState translated_state;
  QVDiffJoypadState interpreted_state;
  bool active = false;
  bool timed_by_cycles = false;
  uint64_t applied_frame = kNoFrame;

  void attach(QVContext* translated, QVContext* interpreted) {
    if (!active) return;
    translated->joypad_state = translated_state.bytes;
    interpreted->joypad_state = interpreted_state.bytes;
    for (const QVDiffInputEntry& entry : script.entries) {
      timed_by_cycles = timed_by_cycles || entry.kind == QVDiffInputKind::cycles;
    }
  }
  void apply(QVContext* translated, QVContext* interpreted) {
    if (!active || (!timed_by_cycles && applied_frame == script.frame_counter)) return;
    qv_diff_apply_input_state(&script, translated, &translated_state);
    qv_diff_apply_input_state(&script, interpreted, &interpreted_state);
    applied_frame = script.frame_counter;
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

// How a step ended.
enum class StepEnd {
  next,              // the run goes on
  limit,             // the step or frame limit is reached: success
  fallback_failure,  // the translated side fell back and the run fails on that
  difference,        // the machines differ after it
};

// A step's comparison. The quick one compares the large memory areas only where
// the step wrote (and whole at each frame's end); the exhaustive one compares
// everything and names the first difference.
enum class Comparison { quick, exhaustive };

// Where a repeat of the steps starts: both machines and the run's own state as
// they were before a step.
struct Checkpoint {
  uint64_t step = 1;
  uint64_t frames = 0;
  uint64_t frame_counter = 0;
  QVDiffJoypadState translated_input;
  QVDiffJoypadState interpreted_input;
  bool reported_any = false;
  uint16_t reported_bank = 0;
  uint16_t reported_address = 0;
  QVMachineSnapshot translated;
  QVMachineSnapshot interpreted;
};

// The host callbacks of a machine switched off while steps run again, so that
// what they already passed to the host (serial bytes, sound) is not passed twice.
class MutedCallbacks {
 public:
  explicit MutedCallbacks(QVContext* ctx) : ctx_(ctx), saved_(ctx->callbacks) {
    ctx_->callbacks.audio_sample = nullptr;
    ctx_->callbacks.serial_byte = nullptr;
  }
  ~MutedCallbacks() { ctx_->callbacks = saved_; }
  MutedCallbacks(const MutedCallbacks&) = delete;
  MutedCallbacks& operator=(const MutedCallbacks&) = delete;

 private:
  QVContext* ctx_;
  QVPlatformCallbacks saved_;
};

// The run. Its lines (progress, fallbacks, the injection) are held back until
// the steps that printed them are known to have matched, at each frame's end,
// so that a repeat of the frame (below) prints them only once.
//
// With memory compared, the quick comparison is exact as long as the write
// records hold every write of a step. The whole machines are still compared at
// each frame's end and before every success or fallback failure; any difference
// then, or after a step, sends the run back to the frame's start, from where
// it repeats the steps with the exhaustive comparison, which reports the first
// difference as a run with no other comparison would.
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
    if (options_.compare_memory && !options_.exhaustive_compare) {
      translated_->write_record = &translated_written_;
      interpreted_->write_record = &interpreted_written_;
    }
    input_.attach(translated_, interpreted_);
    input_.apply(translated_, interpreted_);
    return options_.exhaustive_compare ? run_exhaustively(1, 0) : run_quickly();
  }

 private:
  // Steps with the quick comparison, from step 1 on.
  bool run_quickly() {
    take_checkpoint(1);
    for (uint64_t step = 1;; ++step) {
      const StepOutcome outcome = run_step(step, Comparison::quick);
      switch (outcome.end) {
        case StepEnd::next:
          if (outcome.frame_ended) {
            flush_lines();
            take_checkpoint(step + 1);
          }
          continue;
        case StepEnd::limit:
          flush_lines();
          return succeed(step);
        case StepEnd::fallback_failure:
          if (!whole_machines_agree()) return repeat_from_checkpoint(step);
          flush_lines();
          return fail_on_fallback(step);
        case StepEnd::difference: return repeat_from_checkpoint(step);
      }
    }
  }

  // Steps with the exhaustive comparison from `first` on, until the run ends
  // or, when `last` is not 0, after that step.
  bool run_exhaustively(uint64_t first, uint64_t last) {
    for (uint64_t step = first; last == 0 || step <= last; ++step) {
      StepOrigin origin{};
      char message[QV_DIFF_MESSAGE_SIZE];
      const StepOutcome outcome = run_step(step, Comparison::exhaustive, &origin, message);
      if (outcome.end == StepEnd::next) {
        if (outcome.frame_ended) flush_lines();
        continue;
      }
      flush_lines();
      if (outcome.end == StepEnd::limit) return succeed(step);
      if (outcome.end == StepEnd::fallback_failure) return fail_on_fallback(step);
      return report_mismatch(step, origin, message);
    }
    flush_lines();
    char message[QV_DIFF_MESSAGE_SIZE];
    std::snprintf(message, sizeof message, "a difference by step %llu was not found again from step %llu",
                  static_cast<unsigned long long>(last), static_cast<unsigned long long>(first));
    std::fprintf(stderr, "[DIFF] %s\n", message);
    fill_result(result_, false, last - 1, frames_, last, translated_->pc,
                qv_resolve_rom_bank(translated_, translated_->pc), message);
    return false;
  }

  // Goes back to the checkpoint and repeats its steps up to `step` exhaustively.
  bool repeat_from_checkpoint(uint64_t step) {
    lines_.clear();
    restore_checkpoint();
    const MutedCallbacks muted_translated(translated_);
    const MutedCallbacks muted_interpreted(interpreted_);
    return run_exhaustively(checkpoint_.step, step);
  }

  struct StepOutcome {
    StepEnd end;
    bool frame_ended;
  };

  // One step on both sides and what follows it. The exhaustive comparison
  // fills `origin` and, after a difference, `message`. The quick one compares
  // whole machines at a frame's end and at the last step.
  StepOutcome run_step(uint64_t step, Comparison comparison, StepOrigin* origin = nullptr, char* message = nullptr) {
    input_.apply(translated_, interpreted_);
    if (comparison == Comparison::exhaustive) *origin = origin_of(translated_);
    qv_clear_write_record(&translated_written_);
    qv_clear_write_record(&interpreted_written_);
    qv_debug_step(translated_, 0);
    qv_debug_step(interpreted_, 1);
    // Each side hands its audio batch over where its own ticks and catch-ups plan
    // it; compared, both have handed theirs over.
    vxrt_audio_sync(translated_);
    vxrt_audio_sync(interpreted_);
    if (step == options_.inject_step) inject_mismatch(step);
    if (translated_->fallback_in_step && !check_fallback()) return {StepEnd::fallback_failure, false};
    const bool frame_ends = translated_->frame_done && interpreted_->frame_done;
    const bool last_by_steps = options_.max_steps != 0 && step >= options_.max_steps;
    if (!machines_agree(comparison, frame_ends || last_by_steps, message)) return {StepEnd::difference, false};
    if (finish_frame()) return {StepEnd::limit, true};
    log_progress(step);
    return {last_by_steps ? StepEnd::limit : StepEnd::next, frame_ends};
  }

  bool machines_agree(Comparison comparison, bool whole, char* message) const {
    const bool memory = options_.compare_memory != 0;
    if (comparison == Comparison::exhaustive) return qv_diff_compare_machines(translated_, interpreted_, memory, message);
    if (whole) return whole_machines_agree();
    return qv_diff_machines_agree(translated_, interpreted_, memory, &translated_written_, &interpreted_written_);
  }

  bool whole_machines_agree() const {
    return qv_diff_machines_agree(translated_, interpreted_, options_.compare_memory != 0, nullptr, nullptr);
  }

  void take_checkpoint(uint64_t step) {
    checkpoint_.step = step;
    checkpoint_.frames = frames_;
    checkpoint_.frame_counter = input_.script.frame_counter;
    checkpoint_.translated_input = input_.translated_state;
    checkpoint_.interpreted_input = input_.interpreted_state;
    checkpoint_.reported_any = reported_any_;
    checkpoint_.reported_bank = reported_bank_;
    checkpoint_.reported_address = reported_address_;
    checkpoint_.translated.take(translated_);
    checkpoint_.interpreted.take(interpreted_);
  }

  void restore_checkpoint() {
    frames_ = checkpoint_.frames;
    input_.script.frame_counter = checkpoint_.frame_counter;
    input_.translated_state = checkpoint_.translated_input;
    input_.interpreted_state = checkpoint_.interpreted_input;
    input_.applied_frame = ScriptedInput::kNoFrame;
    reported_any_ = checkpoint_.reported_any;
    reported_bank_ = checkpoint_.reported_bank;
    reported_address_ = checkpoint_.reported_address;
    checkpoint_.translated.restore(translated_);
    checkpoint_.interpreted.restore(interpreted_);
  }

  [[gnu::format(printf, 2, 3)]] void add_line(const char* format, ...) {
    char line[QV_DIFF_MESSAGE_SIZE + 64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    lines_ += line;
  }

  void flush_lines() {
    std::fputs(lines_.c_str(), stderr);
    lines_.clear();
  }

  void inject_mismatch(uint64_t step) {
    interpreted_->a ^= 1;
    add_line("[DIFF] Injected mismatch at step %llu\n", static_cast<unsigned long long>(step));
  }

  // Reports a fallback when asked; false when the run fails on it.
  bool check_fallback() {
    const uint16_t bank = translated_->last_fallback_bank;
    const uint16_t address = translated_->last_fallback_address;
    if (options_.log_fallbacks && !(reported_any_ && bank == reported_bank_ && address == reported_address_)) {
      reported_any_ = true;
      reported_bank_ = bank;
      reported_address_ = address;
      add_line("[DIFF] Generated fallback to interpreter at %03X:%04X\n", bank, address);
      if (address >= kCodeBytesFrom) lines_ += qv_diff_code_bytes_line("Generated fallback", translated_, address);
    }
    return !options_.fail_on_fallback;
  }

  bool fail_on_fallback(uint64_t step) {
    const uint16_t bank = translated_->last_fallback_bank;
    const uint16_t address = translated_->last_fallback_address;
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

  void log_progress(uint64_t step) {
    if (options_.log_interval == 0 || step % options_.log_interval != 0) return;
    const auto steps = static_cast<unsigned long long>(step);
    const auto frames = static_cast<unsigned long long>(frames_);
    const unsigned bank = qv_resolve_rom_bank(translated_, translated_->pc);
    if (options_.max_steps != 0) {
      add_line("[DIFF] Matched %llu/%llu steps at %03X:%04X (frames=%llu)\n", steps,
               static_cast<unsigned long long>(options_.max_steps), bank, translated_->pc, frames);
    } else {
      add_line("[DIFF] Matched %llu steps at %03X:%04X (frames=%llu)\n", steps, bank, translated_->pc, frames);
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
  QVWriteRecord translated_written_{};
  QVWriteRecord interpreted_written_{};
  std::string lines_;
  Checkpoint checkpoint_;
};

}  // namespace

bool qv_run_differential(QVContext* translated, QVContext* interpreted, const QVDifferentialOptions* options,
                         QVDifferentialResult* result) {
  if (result) std::memset(result, 0, sizeof(*result));
  const QVDifferentialOptions chosen = options ? *options : QVDifferentialOptions{};
  return DifferentialRun(translated, interpreted, chosen, result).run();
}
