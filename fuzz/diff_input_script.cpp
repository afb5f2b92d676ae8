// The differential runner's input scripts: any text parses or is refused, and
// a parsed script applies at any time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/context.h"
#include "differential/input_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVContext* ctx = qv_fuzz_context(0x1B, 1);
  const std::string text(reinterpret_cast<const char*>(data), size);
  QVDiffInputScript script;
  std::string error;
  if (!qv_diff_parse_input_script(text.c_str(), &script, &error)) return 0;
  QVDiffJoypadState state;
  for (uint64_t time : {uint64_t{0}, uint64_t{1000}, UINT64_MAX}) {
    script.frame_counter = time;
    ctx->total_cycles = time;
    ctx->io[QV_IO_P1] = static_cast<uint8_t>(time);
    qv_diff_apply_input_state(&script, ctx, &state);
    qv_diff_apply_input_state(&script, nullptr, &state);
  }
  return 0;
}
