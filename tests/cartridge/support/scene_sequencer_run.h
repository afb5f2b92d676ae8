#pragma once
// The program through the scene sequencer (game state 11): the state a
// level's end leaves for it, the code its runs execute from RAM and the
// full-memory comparison of its runs.

#include <filesystem>
#include <string>

#include "fixtures.h"
#include "program_run.h"
#include "state/savestate.h"

// Level 0 in play turned into the state a level's end leaves: game state 11
// at its first step, scene `scene` selected, sound stopped and a fade
// pending; "level_end.state" in `dir`.
inline std::filesystem::path make_level_end_state(const std::string& model, bool colour,
                                                  const std::filesystem::path& dir, uint8_t scene = 1) {
  const std::filesystem::path state = dir / "level_end.state";
  QVContextPtr ctx = context_in_level_play(model, colour, dir);
  EXPECT_TRUE(ctx) << "level 0 in play";
  if (!ctx) return state;
  QVContext* c = ctx.get();
  memory(c, w_game_state) = 0x0B;
  memory(c, w_game_substate) = 0;
  memory(c, w_scene_select) = scene;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_fade_active) = 1;
  EXPECT_TRUE(qv_context_save_state_file(c, state.c_str()));
  return state;
}

// The level's end with scene `scene` selected, played on to the first frame
// of scene step `step` (within `latest` frames): "step.state" in `dir`.
inline std::filesystem::path scene_step_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                              uint8_t scene, uint8_t step, int latest = 20000) {
  const std::filesystem::path start = make_level_end_state(model, colour, dir, scene), state = dir / "step.state";
  QVContextPtr ctx = run_frames_until(colour, start, "", latest,
                                      [step](QVContext* c) { return memory(c, w_game_substate) == step; });
  EXPECT_TRUE(ctx) << "scene step " << int(step) << " is reached";
  if (ctx) {
    EXPECT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  }
  return state;
}

// The code the scenes run from RAM, which has no translation: the VBlank and
// raster handlers at C800-C90D and CA00-CA1B, the far-call snippets at
// D300-D333, the fade upload at D600-D61A and HRAM, to its last byte
// h_kqv_flag.
inline bool in_scene_ram_code(unsigned, unsigned address) {
  const unsigned ranges[][2] = {{w_vblank_handler, 0xC90D},     {w_stat_handler, 0xCA1B}, {w_farcall_snippets, 0xD333},
                                {w_pal_upload_routine, 0xD61A}, {0xFF80, h_kqv_flag}};
  for (const auto& range : ranges) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  return false;
}

// All memory compared after every instruction for 300 frames from `state`.
inline void expect_full_memory_agrees(const std::string& model, const std::filesystem::path& state) {
  const ProgramRun run = run_program(model + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}
