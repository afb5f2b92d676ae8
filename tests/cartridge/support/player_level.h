#pragma once
// The player standing in a level, for the player's routines: his position and
// box, the blocks of the level map around him (in the cartridge RAM that the
// probes read, one byte a 16x16 block), and frames of his update run on both
// engines.

#include "calls.h"

namespace player {

// w_player_anim_table holds the frame table high byte first: its low byte.
constexpr uint16_t kTableLow = w_player_anim_table + 1;

constexpr uint8_t kA = 0x01, kB = 0x02, kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;

// Block codes of the fixtures' tile-behaviour table (cartridge_run.h): solid,
// the water and the two exits, free with their marks; kLevelAir is free.
constexpr uint8_t kSolid = 0x07, kWater = 0x7C, kExitOnContact = 0x71, kExitWithUp = 0x77;

// The floors and carrying blocks of other levels, whose tables also take 07
// for solid and 78 for air: level 3's state-0x34 block (the slow floor), level
// 15's reaction blocks, which carry the body right (kind 1) or left (kind 2)
// in the current's states, and level 17's push blocks, the conveyors that
// carry the player standing on them left or right.
constexpr uint8_t kSlowFloorLevel = 3, kSlowFloor = 0x57;
constexpr uint8_t kCurrentLevel = 15, kCurrentRight = 0x56, kCurrentLeft = 0x2B;
constexpr uint8_t kConveyorLevel = 17, kConveyorLeft = 0x5E, kConveyorRight = 0x5F;

// Water and a current block in it that pushes the swimming player by
// `push_bit` (1 right, 2 left, 4 up, 8 down), in a table that has both: level
// 47's for up, down and left; the right current is only in the table block
// 20:698A, which no level uses.
struct CurrentInWater {
  uint8_t water, current;
};
inline CurrentInWater use_current_in_water(QVContext* c, uint8_t push_bit) {
  if (push_bit == 1) {
    use_tile_table(c, 0x698A);
    return {0x7D, 0x36};
  }
  use_level_tile_table(c, 47);
  return {0x44, push_bit == 2 ? uint8_t(0x61) : push_bit == 4 ? uint8_t(0x33) : uint8_t(0x62)};
}

inline uint16_t word_at(QVContext* c, uint16_t address) {
  return uint16_t(memory(c, address) << 8 | memory(c, address + 1));
}
inline void put_position(QVContext* c, uint16_t y, uint16_t x) {
  put(c, w_player_y, {uint8_t(y >> 8), uint8_t(y), uint8_t(x >> 8), uint8_t(x)});
}
inline uint16_t y_of(QVContext* c) { return word_at(c, w_player_y); }
inline uint16_t x_of(QVContext* c) { return word_at(c, w_player_x); }

// The block at map row `row` (Y / 16, below 96) and column `column` (X / 16).
inline uint8_t& block(QVContext* c, int row, int column) {
  return cartridge_ram(c, 1 + row / 32, uint16_t(s_level_map + (row % 32) * 0x100 + column));
}

// Bank 05 mapped, for a call of its routines without the far call.
inline void map_bank_05(QVContext* c) {
  memory(c, h_rom_bank) = 0x05;
  qv_write8(c, 0x2100, 0x05);
}

// The floor the player stands on: row 10 (Y 00A0) solid from column 0 to 31; he
// stands at X 0100 (column 16) facing right, in state 0 with the standing box,
// on a level without bands (kind $10), with bank 05 mapped.
constexpr int kFloorRow = 10;
constexpr uint16_t kFloorY = 0x00A0, kStartX = 0x0100;

inline void stand_on_floor(QVContext* c) {
  for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kSolid;
  put_position(c, kFloorY, kStartX);
  memory(c, w_player_facing) = 1;
  put(c, w_player_hitbox, {0xE5, 0xFF, 0xF7, 0x09});
  memory(c, w_level_kind) = 0x10;
  put(c, h_sfx_request, {0x5A, 0x5A});
  map_bank_05(c);
}

// Frames of the update on both engines, which must end alike; `each` sets the
// buttons (or anything else) before every frame.
struct Frames {
  explicit Frames(int model, const std::function<void(QVContext*)>& fixture) : m(model) {
    fixture(m.interpreted.get());
    fixture(m.dispatched.get());
  }
  StoppedCall run(const std::function<void(QVContext*)>& each = [](QVContext*) {},
                  const std::vector<uint16_t>& stops = {}) {
    return call_on_both(m, update_player, each, stops);
  }
  QVContext* c() { return m.dispatched.get(); }
  Machines m;
};

// The buttons of a frame: `held`, and `pressed` among them newly.
inline std::function<void(QVContext*)> buttons(uint8_t held, uint8_t pressed = 0) {
  return [=](QVContext* c) {
    memory(c, w_joy_held) = held;
    memory(c, w_joy_pressed) = pressed;
  };
}

}  // namespace player
