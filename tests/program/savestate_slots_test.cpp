// The program's savestate slots with the game's machine: a save, a load and a
// run go on exactly as a run without them, frame by frame and in the end to the
// same savestate bytes, also for a state loaded into a fresh machine.

#include "game_machine.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/input_script.h"
#include "platform_sdl/platform.h"
#include "platform_sdl/save_files.h"
#include "platform_sdl/savestate_slots.h"
#include "program_support.h"
#include "state/machine_hash.h"

namespace {

// A run with the same cycle-anchored presses for every machine: Start, then A.
constexpr const char* kPresses = "C3000000:S:400000,C6000000:A:400000,C7000000:RA:900000";

void run_frame_with_presses(QVContext* ctx) {
  evaluate_input_script(ctx->total_cycles, 0);
  update_effective_joypad_state();
  run_game_frame(ctx);
}

std::string slot_bytes(QVContext* ctx, int slot) {
  save_savestate_slot(ctx, slot);
  EXPECT_EQ(g_savestate_status.rfind("Save slot", 0), 0u);
  return qv_read_file(sdl_get_savestate_path(ctx, slot)).value_or("");
}

void load_slot(QVContext* ctx, int slot) {
  load_savestate_slot(ctx, slot);
  EXPECT_EQ(g_savestate_status, "Load slot " + std::to_string(slot + 1) + " succeeded: " +
                                    sdl_get_savestate_path(ctx, slot));
}

TEST(SavestateSlots, ASaveALoadAndARunGoOnAsARunWithoutThem) {
  const ScratchDir dir;
  ASSERT_TRUE(qv_platform_set_persistence_dir(dir.path.c_str()));
  testing::internal::CaptureStdout();
  ASSERT_TRUE(qv_platform_set_input_script(kPresses));
  for (int32_t model : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    const GameContext reference = make_game_context(model);
    const GameContext saved = make_game_context(model);
    const GameContext fresh = make_game_context(model);
    ASSERT_TRUE(reference && saved && fresh);
    for (int frame = 0; frame < 40; ++frame) {
      run_frame_with_presses(reference.get());
      run_frame_with_presses(saved.get());
    }
    slot_bytes(saved.get(), 4);
    for (int frame = 0; frame < 7; ++frame) run_frame_with_presses(saved.get());  // runs on, then goes back
    load_slot(saved.get(), 4);
    load_slot(fresh.get(), 4);
    for (int frame = 0; frame < 80; ++frame) {
      run_frame_with_presses(reference.get());
      run_frame_with_presses(saved.get());
      run_frame_with_presses(fresh.get());
      ASSERT_EQ(qv_machine_hash(saved.get()), qv_machine_hash(reference.get())) << "frame " << frame;
      ASSERT_EQ(qv_machine_hash(fresh.get()), qv_machine_hash(reference.get())) << "frame " << frame;
    }
    const std::string expected = slot_bytes(reference.get(), 0);
    EXPECT_EQ(expected.size(), 245360u);
    EXPECT_EQ(slot_bytes(saved.get(), 1), expected);
    EXPECT_EQ(slot_bytes(fresh.get(), 2), expected);
  }
  testing::internal::GetCapturedStdout();
  qv_platform_set_input_script(nullptr);
  qv_platform_set_persistence_dir(nullptr);
}

}  // namespace
