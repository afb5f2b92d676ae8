#pragma once
// The differential runner's report lines, on a stream of the caller's choice.

#include <cstdint>
#include <cstdio>
#include <string>

struct QVContext;

// "[DIFF] <label> bytes at BBB:AAAA: .." with the 8 bytes from the address as
// memory holds them, read without side effects (qv_peek8); the bank is the one
// mapped at the program counter.
void qv_diff_print_code_bytes(std::FILE* stream, const char* label, QVContext* ctx, uint16_t address);
// The same line as text, with its newline.
std::string qv_diff_code_bytes_line(const char* label, QVContext* ctx, uint16_t address);
// "[DIFF] <label> PC=BBB:AAAA SP=.. A=.." with the registers, control bytes,
// banks, DMA and HDMA progress and the counters.
void qv_diff_print_state(std::FILE* stream, const char* label, QVContext* ctx);
