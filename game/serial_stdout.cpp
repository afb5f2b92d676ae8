/*
 * Echoes each serial byte and slides it into a six-byte window, so a verdict arriving one byte per
 * call is recognised.
 */
#include "serial_stdout.h"

#include <cstdio>
#include <cstring>

uint8_t vxrt_serial_verdict_window[6] = {};
bool vxrt_serial_verdict_seen = false;

void vxrt_serial_stdout(QVContext*, uint8_t byte) {
  std::fputc(byte, stdout);
  std::fflush(stdout);
  // The ranges overlap, hence memmove; "xPasse" followed by 'd' becomes "Passed".
  std::memmove(vxrt_serial_verdict_window, vxrt_serial_verdict_window + 1, sizeof(vxrt_serial_verdict_window) - 1);
  vxrt_serial_verdict_window[sizeof(vxrt_serial_verdict_window) - 1] = byte;
  if (std::memcmp(vxrt_serial_verdict_window, "Passed", 6) == 0 ||
      std::memcmp(vxrt_serial_verdict_window, "Failed", 6) == 0) {
    vxrt_serial_verdict_seen = true;
  }
}
