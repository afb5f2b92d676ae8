/*
 * Joins the embedded image, its default configuration and the translated code, and checks whether
 * an image is the one that code was made from.
 */
#include "game.h"

#include "cpu/dispatcher.h"
#include "game/rom_data.h"
#include "machine/cartridge.h"
#include "memory/image_hash.h"
#include "tolvermoor_translations/translated_program.h"

namespace {

// The cartridge runs on both models and prefers the colour one.
QVConfig make_default_config() {
  QVConfig config = {};
  config.model = 1;
  config.kqv_supported = 1;
  config.audio_enabled = 1;
  config.serial_enabled = 1;
  config.unused_12 = 100;
  return config;
}

const QVConfig kDefaultConfig = make_default_config();

}  // namespace

const QVConfig* Tolvermoor__USA__Rodevu__default_config() { return &kDefaultConfig; }

const uint8_t* embedded_rom_image(size_t* size) {
  *size = rom_size;
  return rom_data;
}

bool Tolvermoor__USA__Rodevu__init(QVContext* ctx) {
  // Each call installs the same table, so starting a second context leaves the first one's code in
  // place.
  vxrt_install_dispatch_table(&Tolvermoor__USA__Rodevu__dispatch_table);
  return qv_context_start_rom(ctx, rom_data, rom_size);
}

bool translations_fit_image(const uint8_t* image, size_t size) {
  // The size is compared first, so an image of another length is refused without being hashed.
  return size == Tolvermoor__USA__Rodevu__image_size && qv_image_hash(image, size) == Tolvermoor__USA__Rodevu__image_hash;
}
