#pragma once
// Fixtures of the contact routines of bank 01: an object in a slot and the
// player placed so that the two boxes touch on a chosen side, and a run that
// records which home-bank routines the contact code enters and which reaction
// codes it stores, on the interpreter, while both engines run the same call.

#include <set>
#include <vector>

#include "fixtures.h"

namespace contact {

constexpr uint16_t kSlotSize = 0x20;

// The object's screen position and box (top, bottom, left, right), the
// player's, and the side bits the contact pass reduces them to.
struct Touch {
  uint8_t obj_y, obj_x;
  uint8_t obj_box[4];
  uint8_t player_y, player_x;
  uint8_t player_box[4];
  uint8_t sides;
};

constexpr uint8_t kStandingBox[4] = {0xE5, 0xFF, 0xF7, 0x09};

// A 16 x 17 object at (0x60, 0x50): Y 0x50-0x5F, X 0x48-0x58.
constexpr Touch touch_at(uint8_t player_y, uint8_t player_x, uint8_t sides) {
  return {0x60, 0x50, {0xF0, 0xFF, 0xF8, 0x08}, player_y, player_x, {0xE5, 0xFF, 0xF7, 0x09}, sides};
}
constexpr Touch kAbove = touch_at(0x53, 0x50, 0x40);            // overlaps 2, -, 0x11, 0x11
constexpr Touch kBelow = touch_at(0x77, 0x50, 0x80);            // -, 3, 0x11, 0x11
constexpr Touch kLeft = touch_at(0x62, 0x43, 0x20);             // 0x11, -, 4, -
constexpr Touch kRight = touch_at(0x62, 0x5D, 0x10);            // 0x11, -, -, 4
constexpr Touch kBothSides = touch_at(0x64, 0x50, 0x30);        // 0x13, -, 0x11, 0x11
constexpr Touch kCornerBelowLeft = touch_at(0x75, 0x44, 0xA0);  // -, 5, 5, -
constexpr Touch kCornerAboveRight = touch_at(0x55, 0x5D, 0x50); // 4, -, -, 4
// Equal overlaps above and below (0x14) need an object wider than the player.
constexpr Touch kAboveAndBelow = {0x60, 0x50, {0xF0, 0xFF, 0xE8, 0x18}, 0x65, 0x50, {0xE6, 0xFF, 0xF7, 0x09}, 0xC0};

// The player's level position (Y 0x0140, X 0x0130: block row 0x14, column 0x13
// of cartridge-RAM bank 1); the block 8 pixels above it is B313.
constexpr uint16_t kPlayerY = 0x0140, kPlayerX = 0x0130;
constexpr uint16_t kBlockOverhead = 0xB313, kBlockAtPlayer = 0xB413;
// Block codes: a solid block, and one whose behaviour marks the overhead query
// (w_probe_overhead): the stand-in's water block.
constexpr uint8_t kSolidBlock = 0x05, kOverheadMarkBlock = 0x7C;

// Slot `slot` in use and inside the window, with the contact kind byte and the
// object's facing (slot byte 26 bit 7).
inline void put_object(QVContext* ctx, int slot, uint8_t kind, const Touch& touch, bool faces_right = false) {
  const uint16_t base = uint16_t(w_object_slots + slot * kSlotSize);
  for (int i = 0; i < kSlotSize; ++i) memory(ctx, uint16_t(base + i)) = 0;
  memory(ctx, base) = 0x03;
  put(ctx, uint16_t(base + 9), {kind, touch.obj_box[0], touch.obj_box[1], touch.obj_box[2], touch.obj_box[3],
                                touch.obj_y, touch.obj_x});
  memory(ctx, uint16_t(base + 26)) = faces_right ? 0x80 : 0x00;
  memory(ctx, uint16_t(base + 29)) = 0x5A;
}

// The player standing still at kPlayerY/kPlayerX, facing left, placed as the
// touch says; bank 01 mapped as the far call of the pass leaves it.
inline void put_player(QVContext* ctx, const Touch& touch) {
  for (uint16_t slot = w_object_slots; slot < w_object_slots + 8 * kSlotSize; slot += kSlotSize) memory(ctx, slot) = 0;
  put(ctx, w_player_hitbox, {touch.player_box[0], touch.player_box[1], touch.player_box[2], touch.player_box[3],
                    touch.player_y, touch.player_x});
  put(ctx, w_player_y, {uint8_t(kPlayerY >> 8), uint8_t(kPlayerY), uint8_t(kPlayerX >> 8), uint8_t(kPlayerX), 0});
  put(ctx, h_sfx_request, {0x5A, 0x5A});
  memory(ctx, h_rom_bank) = 0x01;
  qv_write8(ctx, 0x2100, 0x01);
}

struct ContactRun {
  QVContextPtr machine;           // the dispatcher's
  std::vector<uint16_t> routes;   // home-bank entries reached from bank-01 code, in order
  std::vector<uint8_t> route_b;   // register B at each of them
  std::vector<uint8_t> reports;   // reaction code B at each arrival at report_contact
};

// Runs from `entry` until it returns, or until it enters the soft reset, which
// does not return.
inline void run_call(QVContext* ctx, uint16_t entry, Engine engine, ContactRun* record) {
  ctx->halted = 0;
  ctx->pc = entry;
  for (uint32_t step = 0; ctx->pc != kReturnMarker; ++step) {
    if (step == 200000) {
      ADD_FAILURE() << "no return; PC " << std::hex << ctx->pc;
      return;
    }
    const uint16_t from = ctx->pc;
    const uint8_t opcode = qv_read8(ctx, from);
    const bool returns = opcode == 0xC9 || opcode == 0xD9 || (opcode & 0xE7) == 0xC0;
    qv_debug_step(ctx, engine == Engine::interpreter ? 1 : 0);
    if (record && from >= 0x4000 && from < 0x8000 && ctx->rom_bank == 1 && ctx->pc < 0x4000 && !returns &&
        ctx->pc != 0x0028) {
      record->routes.push_back(ctx->pc);
      record->route_b.push_back(ctx->b);
    }
    if (record && ctx->pc == report_contact) record->reports.push_back(ctx->b);
    if (ctx->pc == soft_reset) return;
  }
  if (engine == Engine::dispatcher) expect_rom_code_translated(ctx);
}

inline QVContextPtr prepared_machine(int model, const std::function<void(QVContext*)>& fixture) {
  QVContextPtr ctx = make_cartridge_context(model);
  run_frames(ctx.get(), 2);
  ctx->ime = 0;
  ctx->sp = 0xCFF0;
  use_map_of_air(ctx.get());
  fixture(ctx.get());
  push_word(ctx.get(), kReturnMarker);
  return ctx;
}

// Calls `entry` with the fixture on both engines and expects one machine.
inline ContactRun run_on_both(int model, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  ContactRun run;
  QVContextPtr interpreted = prepared_machine(model, fixture);
  run_call(interpreted.get(), entry, Engine::interpreter, &run);
  run.machine = prepared_machine(model, fixture);
  run_call(run.machine.get(), entry, Engine::dispatcher, nullptr);
  EXPECT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(run.machine.get()))
      << "translated and interpreted runs differ";
  return run;
}

}  // namespace contact
