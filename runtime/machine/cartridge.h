#pragma once
// Loading a cartridge image into a context.

#include <cstddef>
#include <cstdint>

struct QVContext;

// Copies the image into the context, clears the clock, takes the controller type
// and the cartridge RAM size from the header and loads battery data. True when
// the context now holds a copy of the image.
bool qv_context_load_rom(QVContext* ctx, const uint8_t* image, size_t length);

// Loads an image as the console starts it: qv_context_load_rom, the controller
// type from the header once more (when the image holds that byte), then a full
// reset to the post-boot state. False when the image could not be loaded.
bool qv_context_start_rom(QVContext* ctx, const uint8_t* image, size_t length);

// The largest image a context accepts (32 MiB).
constexpr size_t QV_MAX_ROM_SIZE = 0x2000000;
