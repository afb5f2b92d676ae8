#pragma once
// The differential runner's comparison of two machines, translated side first
// in every message: the context's fields, the PPU, the last audio sample and,
// when asked, all memory with the PPU's buffers and palettes.

#include <cstddef>

struct QVContext;

constexpr size_t QV_DIFF_MESSAGE_SIZE = 256;

// True when the machines agree; else the first difference is described in
// `message` ("a mismatch: 1 != 0", "WRAM mismatch at offset 0x10: 01 != 02").
bool qv_diff_compare_machines(const QVContext* translated, const QVContext* interpreted, bool compare_memory,
                              char message[QV_DIFF_MESSAGE_SIZE]);

bool qv_diff_compare_ppu(const QVContext* a, const QVContext* b, bool compare_buffers,
                         char message[QV_DIFF_MESSAGE_SIZE]);

// Both blocks missing counts as equal; one missing is a presence mismatch.
bool qv_diff_compare_region(const char* name, const void* a, const void* b, size_t size,
                            char message[QV_DIFF_MESSAGE_SIZE]);
