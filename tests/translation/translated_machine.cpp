/*
 * Runs a cartridge image while passing its serial output to a verdict. The serial callback
 * receives only the context, so a file-wide map leads from each context to its machine's verdict.
 */
#include "translated_machine.h"

#include <map>

#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "ppu/ppu.h"

namespace {

std::map<const QVContext*, QVVerdictState*> g_watched;

void on_serial_byte(QVContext* ctx, uint8_t byte) { qv_verdict_note_serial_byte(g_watched.at(ctx), byte, false); }

}  // namespace

void qv_start_watched_machine(QVWatchedMachine* machine, const std::vector<uint8_t>& image, int model, bool audio) {
  const QVConfig config = test_config(model, 0, audio ? 1 : 0);
  machine->ctx = QVContextPtr(qv_context_create(&config));
  // Registered before the start, because on_serial_byte looks the context up with at(), which
  // throws for an unknown one.
  g_watched[machine->ctx.get()] = &machine->verdict;
  QVPlatformCallbacks callbacks = {};
  callbacks.serial_byte = on_serial_byte;
  qv_set_platform_callbacks(machine->ctx.get(), &callbacks);
  qv_context_start_rom(machine->ctx.get(), image.data(), image.size());
}

void qv_run_until_verdict(QVWatchedMachine* machine, int max_frames) {
  // The verdict is tested between frames only, so a frame already begun runs on.
  for (int frame = 0; frame < max_frames && machine->verdict.verdict == QVVerdict::running; ++frame) {
    qv_reset_frame(machine->ctx.get());
    qv_run_cycles(machine->ctx.get(), QV_DOTS_PER_FRAME);
    qv_verdict_check(&machine->verdict, machine->ctx.get());
  }
}
