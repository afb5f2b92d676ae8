#pragma once
// The first pass: places every statement in its ROM bank window and gives
// labels their addresses. Bank 0 occupies 0000-3FFF; bank N >= 1 occupies
// 4000-7FFF and lies at image offset N * 0x4000.

#include <cstdint>

#include "asm/program.h"

constexpr int QV_ASM_MAX_BANK = 511;
constexpr int64_t QV_ASM_BANK_SIZE = 0x4000;

int64_t qv_window_start(int bank);
int64_t qv_image_offset(int bank, int64_t address);

void qv_layout(QVProgram& program);
