#pragma once
// The game's machine as the program builds it, without the host layer: the
// default configuration, the embedded image and its translations. Also the
// numbered savestates that the slot kill test writes and recognises.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "cpu/run_loop.h"
#include "game.h"
#include "machine/machine.h"
#include "persistence_versions.h"
#include "state/savestate.h"

struct GameContextDeleter {
  void operator()(QVContext* ctx) const { qv_context_destroy(ctx); }
};
using GameContext = std::unique_ptr<QVContext, GameContextDeleter>;

// The game on the colour model (1) or the monochrome model (0); null when it
// cannot be made.
inline GameContext make_game_context(int32_t model = 1) {
  QVConfig config = *Tolvermoor__USA__Rodevu__default_config();
  config.model = model;
  config.kqv_compatibility_mode = 0;
  GameContext ctx(qv_context_create(&config));
  if (!ctx) return nullptr;
  qv_context_set_save_id(ctx.get(), QV_GAME_SAVE_ID);
  return Tolvermoor__USA__Rodevu__init(ctx.get()) ? std::move(ctx) : nullptr;
}

// One frame as the benchmark loop runs it.
inline void run_game_frame(QVContext* ctx) {
  qv_reset_frame(ctx);
  ctx->stopped = 0;
  while (!ctx->frame_done) qv_run_cycles(ctx, 0xFFFFFFFF);
}

// A numbered machine state: cartridge RAM, the first memory block of a
// savestate, and HRAM, one of the last, both follow from the version.
inline void mark_savestate_version(QVContext* ctx, uint32_t version) {
  const std::vector<uint8_t> eram = versioned_bytes(version, ctx->eram_size);
  const std::vector<uint8_t> hram = versioned_bytes(version, 0x7F);
  std::copy(eram.begin(), eram.end(), ctx->eram);
  std::copy(hram.begin(), hram.end(), ctx->hram);
}

// The version of the savestate file at `path`, or nothing when the file does not
// load whole into the game's machine or its two marks disagree.
inline std::optional<uint32_t> savestate_version(const std::string& path) {
  const GameContext ctx = make_game_context();
  if (!ctx || !qv_context_load_state_file(ctx.get(), path.c_str())) return std::nullopt;
  const auto bytes = [](const uint8_t* data, size_t size) { return std::string(data, data + size); };
  const std::optional<uint32_t> eram = version_of(bytes(ctx->eram, ctx->eram_size), ctx->eram_size);
  const std::optional<uint32_t> hram = version_of(bytes(ctx->hram, 0x7F), 0x7F);
  if (!eram || eram != hram) return std::nullopt;
  return eram;
}
