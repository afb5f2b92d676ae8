#pragma once
// The differential runner's comparison of two machines, translated side first
// in every message: the context's fields, the PPU, the last audio sample and,
// when asked, all memory with the PPU's buffers and palettes.

#include <cstddef>

struct QVContext;
struct QVWriteRecord;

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

// The same comparison as a yes or no, quick enough for every step: the large
// areas (work RAM, VRAM, cartridge RAM, the frame buffers) are compared only
// where the write records of both sides say a step wrote, or whole without
// records or when one overflowed. When the machines agreed before the step and
// the records hold every write, it answers as qv_diff_compare_machines does.
bool qv_diff_machines_agree(const QVContext* a, const QVContext* b, bool compare_memory, const QVWriteRecord* written_a,
                            const QVWriteRecord* written_b);
