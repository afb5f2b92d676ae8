#pragma once
// Data mods: checked patch files that replace byte ranges of the cartridge image
// as the machine reads them, without touching the image. A file names the exact
// image it fits (size and SHA-256) and carries every range's source bytes next
// to the replacement, so it applies only where the image holds what it expects.
//
// File "QVDMOD1", little-endian:
//   header (92 bytes)  magic "QVDMOD1\0", version 1, header size 92, image size
//                      (u64), SHA-256 of the image, 32 bytes kept uninterpreted,
//                      entry count (u32, 1-4096)
//   each entry         image offset (u32), length L (u32, at least 1), L source
//                      bytes, L replacement bytes
// Entries ascend and do not overlap, lie inside the image and replace at most
// 1 MiB in all; the file ends right after the last entry.

#include <cstdint>

struct QVContext;

enum QVDataModStatus : int {
  QV_DATA_MOD_OK = 0,
  QV_DATA_MOD_INVALID_ARGUMENT = 1,
  QV_DATA_MOD_IO_ERROR = 2,
  QV_DATA_MOD_INVALID_ARTIFACT = 3,
  QV_DATA_MOD_ABI_MISMATCH = 4,
  QV_DATA_MOD_ROM_MISMATCH = 5,
  QV_DATA_MOD_SOURCE_MISMATCH = 6,
  QV_DATA_MOD_OUT_OF_MEMORY = 7,
};

// Loads a data mod, all or nothing: whatever the outcome the previous one is
// gone (unless the context is null); on QV_DATA_MOD_OK the new one applies.
QVDataModStatus vxrt_data_mod_load_file(QVContext* ctx, const char* path);
void vxrt_data_mod_unload(QVContext* ctx);
uint64_t vxrt_data_mod_entry_count(const QVContext* ctx);
const char* vxrt_data_mod_status_string(int status);
// The bytes that ROM reads see through a data mod: memory/data_mod_bytes.h.
