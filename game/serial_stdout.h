#pragma once
// --serial-stdout: every byte sent out of the serial port goes to standard
// output, and the last six are watched for the verdict "Passed" or "Failed".

#include <cstdint>

struct QVContext;

extern uint8_t vxrt_serial_verdict_window[6];  // oldest first
extern bool vxrt_serial_verdict_seen;          // set once, never cleared

void vxrt_serial_stdout(QVContext* ctx, uint8_t byte);
