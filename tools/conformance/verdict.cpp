#include "verdict.h"

#include <cstdio>

#include "core/context.h"

namespace {

bool ends_with(const std::string& text, const char* suffix) {
  const std::string tail(suffix);
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void check_serial(QVVerdictState* state) {
  if (ends_with(state->serial_text, "Passed")) {
    state->verdict = QVVerdict::passed;
  } else if (ends_with(state->serial_text, "Failed")) {
    state->verdict = QVVerdict::failed;
    state->reason = "the cartridge reported Failed on the serial port";
  }
}

// Cartridge RAM: signature DE B0 61 at A001-A003, A000 holds 80 while the test
// runs and then the result code; the text starts at A004.
void check_memory(QVVerdictState* state, const QVContext* ctx) {
  const uint8_t* ram = ctx->eram;
  if (!ram || ctx->eram_size < 5 || ram[1] != 0xDE || ram[2] != 0xB0 || ram[3] != 0x61 || ram[0] == 0x80) return;
  state->memory_text.clear();
  for (uint64_t i = 4; i < ctx->eram_size && ram[i] != 0; ++i) state->memory_text += static_cast<char>(ram[i]);
  if (ram[0] == 0) {
    state->verdict = QVVerdict::passed;
  } else {
    state->verdict = QVVerdict::failed;
    state->reason = "result code " + std::to_string(ram[0]) + " in cartridge RAM";
  }
}

// The breakpoint: B, C, D, E, H, L = 3, 5, 8, 13, 21, 34 passes; all 42 fails.
void check_registers(QVVerdictState* state, const QVContext* ctx) {
  const uint8_t regs[6] = {ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l};
  static constexpr uint8_t kPass[6] = {3, 5, 8, 13, 21, 34};
  bool pass = true;
  bool fail = true;
  for (int i = 0; i < 6; ++i) {
    pass = pass && regs[i] == kPass[i];
    fail = fail && regs[i] == 0x42;
  }
  if (pass) state->verdict = QVVerdict::passed;
  if (fail) {
    state->verdict = QVVerdict::failed;
    state->reason = "the breakpoint's registers read the failure pattern";
  }
}

}  // namespace

// The verdict is the moment the text ends with it, before anything that follows.
void qv_verdict_note_serial_byte(QVVerdictState* state, unsigned char byte, bool echo) {
  if (state->verdict != QVVerdict::running) return;
  state->serial_text += static_cast<char>(byte);
  if (echo) {
    std::fputc(byte, stdout);
    std::fflush(stdout);
  }
  check_serial(state);
}

void qv_verdict_check(QVVerdictState* state, const QVContext* ctx) {
  if (state->verdict == QVVerdict::running) check_memory(state, ctx);
  if (state->verdict == QVVerdict::running) check_registers(state, ctx);
}
