#pragma once
// Routines of bank 27 run with fixture state: the bank mapped as the state
// dispatcher maps it, cartridge-RAM cells of the level map, and cycles
// counted as the CPU counts them.

#include <functional>

#include "fixtures.h"

constexpr uint8_t kLevelBank = 0x27;

// Runs the bank-27 routine at `address` on both engines after `fixture`.
inline QVContextPtr run_level_routine(int model, uint16_t address, const std::function<void(QVContext*)>& fixture,
                                      Entry entry = Entry::call) {
  return run_on_both_engines(
      model, address,
      [&](QVContext* c) {
        map_rom_bank(c, kLevelBank);
        fixture(c);
      },
      entry);
}

// A cell of the level map: cartridge-RAM bank 1-3, page A0-BF, column.
inline uint8_t& map_cell(QVContext* ctx, int bank, uint8_t page, uint8_t column) {
  return cartridge_ram(ctx, bank, uint16_t(page << 8 | column));
}

// CPU cycles run so far: in double speed the machine's counter advances by
// half of them.
inline uint64_t cpu_cycles(const QVContext* ctx) { return uint64_t(ctx->cycles) << (ctx->kqv_double_speed ? 1 : 0); }

// A 16-bit variable stored high byte first, as the level's positions are.
inline uint16_t word_at(QVContext* ctx, uint16_t address) {
  return uint16_t(memory(ctx, address) << 8 | memory(ctx, address + 1));
}

inline bool is_colour(int model) { return model == QV_TEST_COLOUR; }

inline const char* model_name(int model) { return is_colour(model) ? "colour" : "monochrome"; }

// Joypad bits as the joypad read stores them at C60C (pressed this frame).
constexpr uint8_t PAD_A = 0x01;
constexpr uint8_t PAD_B = 0x02;
constexpr uint8_t PAD_SELECT = 0x04;
constexpr uint8_t PAD_START = 0x08;
