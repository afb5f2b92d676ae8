#pragma once
// The program from a scene of the scripted scene screens: a state made from
// the title menu's with game state 7 at its first step and a scene
// requested, for differential runs of the scene's pages.

#include <filesystem>
#include <optional>
#include <string>

#include "fixtures.h"
#include "program_run.h"
#include "state/savestate.h"

// Runs `routine` in the loaded state as a call from where the state stands,
// which then resumes with its registers.
inline void call_in_state(QVContext* ctx, uint16_t routine) {
  const uint8_t registers[] = {ctx->a, ctx->f, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l,
                               ctx->f_z, ctx->f_n, ctx->f_h, ctx->f_c, ctx->halted, ctx->ime};
  const uint16_t sp = ctx->sp, pc = ctx->pc;
  call_routine(ctx, routine, Engine::interpreter);
  uint8_t* restored[] = {&ctx->a, &ctx->f, &ctx->b, &ctx->c, &ctx->d, &ctx->e, &ctx->h, &ctx->l,
                         &ctx->f_z, &ctx->f_n, &ctx->f_h, &ctx->f_c, &ctx->halted, &ctx->ime};
  for (size_t i = 0; i < sizeof registers; ++i) *restored[i] = registers[i];
  ctx->sp = sp;
  ctx->pc = pc;
}

// The title menu at frame 125, the intro skipped at 100 (both after the adapter
// detection on the monochrome model), on the model of
// `model` (" --model kqv"), all sound stopped and the title mode off, as the
// start of play leaves it (the scenes play as they do after a level, not as
// the title's demonstration), then game state 7 at its first step with
// `scene` requested, as "scene.state" in `dir`. With `attract_level` the
// title mode stays on and the level is that one, as the title's attract cycle
// leaves them.
inline std::filesystem::path make_scene_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                              uint8_t scene, std::optional<uint8_t> attract_level = {}) {
  const std::filesystem::path menu = dir / "title_menu.state", state = dir / "scene.state";
  const ProgramRun run = run_program_to_state(model + " --input " + std::to_string(from_power_on(colour, 100)) +
                                                  ":S:2 --limit-frames " + std::to_string(from_power_on(colour, 125)),
                                              menu);
  EXPECT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, menu);
  EXPECT_TRUE(ctx) << "the title menu's state loads";
  if (!ctx) return state;
  EXPECT_EQ(memory(ctx.get(), w_game_state), 0) << "game state 0";
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 6) << "the title menu";
  call_in_state(ctx.get(), stop_all_sound);
  memory(ctx.get(), w_alt_scene_flag) = attract_level ? 1 : 0;
  if (attract_level) wram_byte(ctx.get(), 1, w_level) = *attract_level;
  memory(ctx.get(), w_game_state) = 7;
  memory(ctx.get(), w_game_substate) = 0;
  wram_byte(ctx.get(), 1, w_scene_request) = scene;
  EXPECT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  return state;
}

// The state of make_scene_state put into game state 2 for `level`, as a
// level of the map leaves it with its scene requested: "level_scene.state" in
// `dir`.
inline std::filesystem::path make_level_scene_state(const std::string& model, bool colour,
                                                    const std::filesystem::path& dir, uint8_t scene, uint8_t level) {
  const std::filesystem::path start = make_scene_state(model, colour, dir, scene), state = dir / "level_scene.state";
  QVContextPtr ctx = context_in_state(colour, start);
  EXPECT_TRUE(ctx);
  if (!ctx) return state;
  qv_write8(ctx.get(), 0xFF70, 1);
  memory(ctx.get(), w_game_state) = 2;
  wram_byte(ctx.get(), 1, w_level) = level;
  EXPECT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  return state;
}

// The state of make_scene_state run headless for `frames` frames, which a
// first run found to end on the first frame of step `step` of the scene, as
// "step.state" in `dir`.
inline std::filesystem::path make_scene_step_state(const std::string& model, bool colour,
                                                   const std::filesystem::path& dir, uint8_t scene, int frames,
                                                   uint8_t step, std::optional<uint8_t> attract_level = {}) {
  const std::filesystem::path start = make_scene_state(model, colour, dir, scene, attract_level),
                              state = dir / "step.state";
  const ProgramRun run = run_program(model + " --headless --load-state-file '" + start.string() + "' --limit-frames " +
                                     std::to_string(frames) + " --save-state-file '" + state.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, state);
  EXPECT_TRUE(ctx) << "the step's state loads";
  if (ctx) {
    EXPECT_EQ(memory(ctx.get(), w_game_state), 7);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), step);
  }
  return state;
}
