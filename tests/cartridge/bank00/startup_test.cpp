// The cartridge's own start: cold start on both models, the soft reset and its
// lock, the restart, the adapter detection of the monochrome model, the main
// loop's animated tiles and ticks, the return to the level, and the addresses
// in them that other code relies on.

#include <string>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/p1_writes.h"

namespace {

constexpr uint16_t kAfterGameState = 0x0370;

bool rom_equals(QVContext* ctx, uint16_t ram, uint16_t rom, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (memory(ctx, static_cast<uint16_t>(ram + i)) != rom_data[rom + i]) return false;
  }
  return true;
}

// Held buttons for the joypad register (active low: directions, then buttons).
struct HeldButtons {
  uint8_t lines[2] = {0xFF, 0xFF};
  void hold_a_b_select_start() { lines[1] = 0xF0; }
};

class StartUp : public testing::TestWithParam<int> {};

// The instructions that other code relies on finding at these addresses of the
// start-up, the main loop and the home bank's handler tail, each on the straight
// run of code from the routine's start.
TEST(HomeCoreAddresses, WhatOtherCodeFindsThere) {
  struct Case {
    uint16_t from, address;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {0x0189, 0x0195, {0x3E, 0x0A, 0xEA, 0x00, 0x00}},  // the only write enabling cartridge RAM
      {0x0189, 0x01C5, {0xCD, 0x79, 0x2F}},              // colour model: VRAM cleared, then double speed
      {0x0189, 0x01C8, {0xCD, 0x31, 0x2F}},
      {0x0189, 0x0208, {0xF3, 0xCD, 0x00, 0x3F, 0xFB}},  // the sound driver started between DI and EI
      {0x0189, 0x0250, {0xCD, 0x2C, 0x05, 0xFB}},        // the save data validated, returning to EI
      {0x0189, 0x0257, {0xC2, 0x55, 0x03}},              // the Super Quorvel skipped
      {0x0189, 0x025D, {0xC2, 0x55, 0x03}},
      {0x0189, 0x0260, {0xCD, 0xA0, 0x31}},
      {0x0189, 0x0263, {0xD2, 0x55, 0x03}},
      {0x0189, 0x02DC, {0xF0, 0xA4}},
      {0x0189, 0x02E6, {0xCD, 0x56, 0x3E}},
      {0x0189, 0x02F5, {0xF0, 0xA4}},
      {0x0189, 0x0341, {0x21, 0x1A, 0x31}},
      {0x0189, 0x034F, {0xCD, 0x2A, 0x31}},  // Super Quorvel command 0
      {0x0355, 0x036A, {0xC3, 0x5A, 0x01}},  // the soft reset
      {0x0355, 0x036D, {0xCD, 0x00, 0x40}},  // the game state's frame
      {0x0355, 0x03E1, {0x76}},
      {0x0355, 0x03E9, {0x21, 0x26, 0xC6}},  // the frame count
      {0x0355, 0x03F1, {0xCD, 0x2E, 0x12}},  // the sound service
      {0x0355, 0x03F4, {0xC3, 0x55, 0x03}},
      {0x1748, 0x1758, {0xE1, 0xD1, 0xC1, 0xF1, 0xD9}},  // the tail's own pops and RETI
      {0x2342, 0x2342, {0xC3, 0x5F, 0x16}},              // operand bytes of 2331 that decode as a jump
  };
  for (const Case& t : cases) {
    EXPECT_TRUE(starts_instruction(t.from, t.address)) << std::hex << t.address;
    EXPECT_EQ(rom_bytes(t.address, t.bytes.size()), t.bytes) << std::hex << t.address;
  }
}

// One pass of the main loop from after the game state's frame: the animated
// tiles, the tick, the HALT, the wait for the VBlank handler, the frame count
// and the sound service, to the loop's first instruction.
void main_loop_pass_after_game_state(QVContext* ctx) { run_until(ctx, kAfterGameState, main_loop, Engine::dispatcher); }

TEST_P(StartUp, ReachesTheMainLoopInTheKnownState) {
  const int model = GetParam();
  QVContextPtr ctx = make_cartridge_context(model);
  run_to_main_loop(ctx.get());
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, h_kqv_flag), model == QV_TEST_COLOUR ? 1 : 0);
  EXPECT_EQ(memory(c, h_xqv_flag), 0);                                // h_xqv_flag: none detected
  EXPECT_EQ(c->kqv_double_speed, model == QV_TEST_COLOUR ? 1 : 0);
  EXPECT_TRUE(rom_equals(c, w_vblank_handler, 0x1700, 14)) << "minimal VBlank handler";
  EXPECT_EQ(memory(c, w_stat_handler), 0xD9) << "STAT handler disabled";
  EXPECT_TRUE(rom_equals(c, h_oam_dma_routine, 0x1AA2, 14)) << "OAM-DMA routine";
  EXPECT_EQ(c->io[QV_IO_IE], 0x01);
  EXPECT_EQ(c->io[QV_IO_LCDC], 0x80);
  EXPECT_EQ(c->rom_bank, 1);
  EXPECT_EQ(memory(c, h_rom_bank), 1);
  EXPECT_EQ(memory(c, w_soft_reset_lock), 1);
  EXPECT_EQ(memory(c, w_game_state), 0);
  EXPECT_EQ(memory(c, 0x9800), 0x7F);
  EXPECT_EQ(memory(c, 0x9C00), 0xFF);
  EXPECT_EQ(memory(c, 0x8000), 0x00);
  // The main loop counts each VBlank it sees and halts until the next.
  const uint8_t counted = memory(c, w_frame_counter);
  const uint8_t ticks = memory(c, h_frame_tick);
  for (int pass = 0; pass < 3; ++pass) main_loop_pass_after_game_state(c);
  EXPECT_EQ(uint8_t(memory(c, w_frame_counter) - counted), 3);
  EXPECT_EQ(uint8_t(memory(c, h_frame_tick) - ticks), 3);
}

// The pass decides before the game state's frame: unlocked, the soft reset
// starts again up to the main loop; locked, the pass reaches the game state.
TEST_P(StartUp, SoftResetWithAllFourButtonsUnlessLocked) {
  for (const bool locked : {false, true}) {
    QVContextPtr ctx = make_cartridge_context(GetParam());
    QVContext* c = ctx.get();
    run_to_main_loop(c);
    HeldButtons held;
    held.hold_a_b_select_start();
    c->joypad_state = held.lines;
    memory(c, w_soft_reset_lock) = locked ? 1 : 0;
    memory(c, w_level) = 0x2A;  // in the progress record
    memory(c, w_game_state) = 3;
    run_on_until(c, locked ? main_loop.run_state : main_loop, Engine::dispatcher);
    EXPECT_EQ(memory(c, w_level), locked ? 0x2A : 0x00) << "locked " << locked;
    EXPECT_EQ(memory(c, w_game_state), locked ? 3 : 0);
    EXPECT_EQ(memory(c, w_soft_reset_lock), 1);
    c->joypad_state = nullptr;
  }
}

// The restart keeps D000-D5FF, but its validation of the save data loads the
// newest save again over the progress record: without a save that counts,
// the default progress (w_level 0, the first level bit of w_level_bits3).
TEST_P(StartUp, RestartKeepsTheProgressAreaAndLoadsTheSaveAgain) {
  QVContextPtr ctx = make_cartridge_context(GetParam());
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  memory(c, w_level) = 7;     // w_level, set before the jump
  memory(c, 0xD5F0) = 0x3C;   // past the restored record
  memory(c, w_game_state) = 8;
  memory(c, w_object_templates) = 0x55;
  run_until(c, restart, main_loop, Engine::dispatcher);
  EXPECT_EQ(memory(c, w_level), 0);
  EXPECT_EQ(memory(c, w_level_bits3), 0x01);
  EXPECT_EQ(memory(c, 0xD5F0), 0x3C);
  EXPECT_EQ(memory(c, w_game_state), 0);
  EXPECT_EQ(memory(c, w_object_templates), 0);
  EXPECT_EQ(memory(c, w_soft_reset_lock), 1);
}

// Only the monochrome model asks for an adapter before the main loop: both
// detection packets and the four line writes between them reach P1, and none
// answers; the colour model writes P1 only around its speed switch's STOP.
TEST_P(StartUp, OnlyTheMonochromeModelAsksForAnAdapter) {
  QVContextPtr ctx = make_cartridge_context(GetParam());
  QVContext* c = ctx.get();
  std::vector<uint8_t> writes;
  for (uint32_t step = 0; c->pc != main_loop && step < 2000000; ++step) {
    if (stores_a_into_p1(c)) writes.push_back(c->a);
    qv_debug_step(c, 0);
  }
  const std::vector<uint8_t> detection = joined(
      {xqv_wire_form(xqv_packet_of({0x89, 0x01})), {0x20, 0x30, 0x10, 0x30}, xqv_wire_form(xqv_packet_of({0x89, 0x00}))});
  const std::vector<uint8_t> speed_switch = {0x30, 0x00};
  EXPECT_EQ(writes, GetParam() == QV_TEST_COLOUR ? speed_switch : detection);
  EXPECT_EQ(memory(c, h_xqv_flag), 0);
}

std::string model_name(const testing::TestParamInfo<int>& model) {
  return model.param == QV_TEST_COLOUR ? "Colour" : "Monochrome";
}

INSTANTIATE_TEST_SUITE_P(Models, StartUp, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR), model_name);

TEST(StartUpColdStart, ModelFlagFromTheStartValueOfA) {
  for (const uint8_t a : {0x11, 0x01}) {
    QVContextPtr ctx = make_cartridge_context(QV_TEST_MONOCHROME);
    ctx->a = a;
    run_until(ctx.get(), cold_start, main_loop, Engine::dispatcher);
    EXPECT_EQ(memory(ctx.get(), h_kqv_flag), a == 0x11 ? 1 : 0);
  }
}

// The animated tiles of one main-loop pass, from after the game state's frame
// to the HALT, started on the given line.
void animated_tiles_pass(QVContext* ctx, uint8_t line) {
  run_to_line(ctx, line);
  run_until(ctx, kAfterGameState, 0x03E1, Engine::dispatcher);
}

void fill_animated_tile_frames(QVContext* ctx) {
  for (int i = 0; i < 0x100; ++i) memory(ctx, static_cast<uint16_t>(w_anim_tiles + i)) = static_cast<uint8_t>(i ^ 0x5A);
}

// A new frame of w_anim_tiles every `delay` passes, in the order 1, 2, 3, 0.
TEST(MainLoop, AnimatedTilesCopyTheNextFrameEveryDelayPasses) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  fill_animated_tile_frames(c);
  memory(c, w_anim_tiles_delay) = 1;
  memory(c, w_anim_tiles_frame) = 0;
  memory(c, w_anim_tiles_counter) = 0;
  for (const int frame : {1, 2, 3, 0}) {
    animated_tiles_pass(c, 0x10);
    EXPECT_EQ(memory(c, w_anim_tiles_frame), frame);
    for (int i = 0; i < 0x40; ++i) {
      ASSERT_EQ(memory(c, static_cast<uint16_t>(0x9000 + i)), uint8_t((0x40 * frame + i) ^ 0x5A))
          << "frame " << frame << " byte " << i;
    }
  }
  memory(c, w_anim_tiles_delay) = 0;  // no animated tiles
  memory(c, 0x9000) = 0xEE;
  animated_tiles_pass(c, 0x10);
  EXPECT_EQ(memory(c, 0x9000), 0xEE);
}

// Passes that start too low in the frame neither copy nor count.
TEST(MainLoop, AnimatedTilesWaitForAHighEnoughLine) {
  struct Case {
    uint8_t level_kind;
    uint8_t line;
    bool copies;
  };
  for (const Case& t : {Case{0, 0x7F, true}, Case{0, 0x80, false}, Case{2, 0x75, true}, Case{2, 0x76, false}}) {
    QVContextPtr ctx = make_cartridge_context(QV_TEST_MONOCHROME);
    QVContext* c = ctx.get();
    run_to_main_loop(c);
    fill_animated_tile_frames(c);
    memory(c, w_level_kind) = t.level_kind;
    memory(c, w_anim_tiles_delay) = 2;
    memory(c, w_anim_tiles_counter) = 1;  // the pass that counts to 2
    animated_tiles_pass(c, t.line);
    EXPECT_EQ(memory(c, w_anim_tiles_counter), t.copies ? 0 : 1) << int(t.level_kind) << " line " << int(t.line);
    EXPECT_EQ(memory(c, w_anim_tiles_frame), t.copies ? 1 : 0);
  }
}

TEST(MainLoop, PauseFreezesTheTickButNotTheFrameCounter) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  memory(c, w_pause_state) = 1;
  const uint8_t tick = memory(c, h_frame_tick);
  const uint8_t frames = memory(c, w_frame_counter);
  for (int pass = 0; pass < 2; ++pass) main_loop_pass_after_game_state(c);
  EXPECT_EQ(memory(c, h_frame_tick), tick);
  EXPECT_EQ(uint8_t(memory(c, w_frame_counter) - frames), 2);
}

TEST(ReturnToLevel, ResumesTheSavedStepOrSoftResets) {
  struct Case {
    uint8_t saved;
    bool resumes;
  };
  for (const Case& t : {Case{0x55, true}, Case{0x5D, true}, Case{0x54, false}, Case{0x00, false}}) {
    if (t.resumes) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, return_to_level,
                                             [&](QVContext* c) { memory(c, w_return_substate) = t.saved; });
      EXPECT_EQ(memory(ctx.get(), w_game_state), 3);
      EXPECT_EQ(memory(ctx.get(), w_game_substate), t.saved);
      EXPECT_EQ(memory(ctx.get(), w_fade_active), 1);
    } else {
      QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
      QVContext* c = ctx.get();
      run_to_main_loop(c);
      memory(c, w_return_substate) = t.saved;
      memory(c, w_level) = 9;
      c->sp = 0xCFF0;
      run_until(c, return_to_level, main_loop, Engine::dispatcher);
      EXPECT_EQ(memory(c, w_level), 0) << "soft reset clears the progress record";
      EXPECT_EQ(memory(c, w_game_state), 0);
    }
  }
}

}  // namespace
