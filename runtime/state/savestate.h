#pragma once
// Savestate files: the whole emulated machine in one binary file.
//
//   header (56 bytes)    magic "QVSV", version 9, FNV-1a hash and size of the
//                        image, the size of every block that follows
//   core record          QVCoreState (state/core_state.h), 1256 bytes
//   cartridge RAM        when the cartridge has any
//   WRAM, VRAM, OAM, HRAM, I/O page with IE
//   PPU record, APU record   byte for byte, when the context has them
//
// A state loads only into a context that runs the same image with the same
// memory layout and units; it is validated completely before anything changes.

#include "state/core_state.h"

struct QVContext;

constexpr uint32_t QV_SAVESTATE_VERSION = 9;

// Writes the state through the staged writer, so a failed save keeps the
// previous file. True when the whole file was written.
bool qv_context_save_state_file(QVContext* ctx, const char* path);
// True when the file was valid and is now applied; otherwise nothing changed.
// A state of the other model moves the context to that model, which a line
// says unless `say_model_change` is false (the second of two machines that
// load one file for one run).
bool qv_context_load_state_file(QVContext* ctx, const char* path, bool say_model_change = true);
