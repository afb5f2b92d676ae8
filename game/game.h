#pragma once
// The game's entry points: its default configuration, loading the embedded
// image, and the program's main function.

#include <cstddef>
#include <cstdint>

#include "core/config.h"

struct QVContext;

// The save id of the game's battery RAM and savestates.
constexpr const char* QV_GAME_SAVE_ID = "Tolvermoor__USA__Rodevu_";

const QVConfig* Tolvermoor__USA__Rodevu__default_config();
// Installs the translated code, loads the embedded image and resets to the
// post-boot state; false when the image could not be loaded.
bool Tolvermoor__USA__Rodevu__init(QVContext* ctx);
// Whether the translated code was made from exactly this image.
bool translations_fit_image(const uint8_t* image, size_t size);
const uint8_t* embedded_rom_image(size_t* size);
int Tolvermoor__USA__Rodevu__main(int argc, char** argv);
