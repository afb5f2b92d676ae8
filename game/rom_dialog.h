#pragma once
// The ROM dialog of every normal start: a desktop file chooser, then the chosen
// file read whole. Tests and CI set GANTROVEX_SKIP_ROM_DIALOG, which makes the
// dialog count as cancelled at once, as it does without a display or chooser.

#include <cstdint>
#include <string>

constexpr const char* QV_SKIP_ROM_DIALOG_VARIABLE = "GANTROVEX_SKIP_ROM_DIALOG";

// The chosen file in a buffer from malloc (1 byte to 32 MiB) with its size, or
// null with size 0 when cancelled or when the file cannot be used (after an
// error message).
uint8_t* qv_prompt_for_rom(uint64_t* size);

// The path the chooser returned, or empty when it was cancelled or cannot run.
std::string run_rom_file_chooser();
// Reads a ROM file; null with the message's text in *error when it cannot be used.
uint8_t* read_rom_file(const std::string& path, uint64_t* size, const char** error);
// A message box when a real display is present, and always standard error.
void show_error_message(const char* text);
