// The band state machines, one call per frame through their far calls: the
// opening from the closed layout (16 calls in state 0, the LYC interrupt
// requested with the first split next, 40 steps of one line, the last moving
// nothing, the step list one step further) and a closing with a speed shift
// after an open preset (speed 2, one line's pre-adjustment, 19 steps, the LYC
// interrupt off, the sound stopped and the animated tiles off).

#include "support/scene_screens.h"

namespace {

struct Bands {
  uint8_t top_end, bottom_start, top_scy, bottom_scy;
};

void expect_bands(QVContext* c, const Bands& b) {
  expect_bytes(c, {{w_band_top_end, b.top_end},
                   {w_band_bottom_start, b.bottom_start},
                   {w_band_top_scy, b.top_scy},
                   {w_band_bottom_scy, b.bottom_scy}});
}

TEST(BandOpening, FromTheClosedLayoutIn40StepsToTheOpenLayout) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) {
    band_layout(c, set_bands_closed);
    put_word(c, w_stat_call_target, band_second_split);
    memory(c, w_game_substate) = 4;
  });
  QVContext* c = m.dispatched.get();
  for (int call = 1; call <= 15; ++call) {
    call_again_on_both(m, run_raster_sequence);
    EXPECT_EQ(memory(c, w_band_state), 0);
    EXPECT_EQ(memory(c, w_scene_timer), call);
  }
  expect_bands(c, {0x46, 0x48, 0, 0});
  call_again_on_both(m, run_raster_sequence);
  EXPECT_EQ(memory(c, w_band_state), 1) << "the 16th call";
  expect_bytes(c, {{w_step_timer, 0x20}, {w_step_timer + 1, 0x01}});
  call_again_on_both(m, run_raster_sequence);
  expect_bytes(c, {{w_split_request, 1}, {w_bands_on, 1}, {w_stat_call_target, 0xCC}, {w_stat_call_target + 1, 0x50}});
  EXPECT_EQ(c->io[0x45], 0x46) << "LYC = the latched top edge";
  for (int step = 0; step < 40; ++step) call_again_on_both(m, run_raster_sequence);
  EXPECT_EQ(memory(c, w_band_state), 2);
  EXPECT_EQ(memory(c, w_band_steps), 0);
  expect_bands(c, {0x1F, 0x6F, 0x27, 0xD9});
  EXPECT_EQ(memory(c, w_band_opened), 0x80);
  call_again_on_both(m, run_raster_sequence);
  EXPECT_EQ(memory(c, w_band_state), 3);
  call_again_on_both(m, run_raster_sequence);
  expect_bytes(c, {{w_band_state, 0}, {w_game_substate, 5}, {w_scene_timer, 0}});
  expect_bands(c, {0x1F, 0x6F, 0x27, 0xD9});
}

// One step of one line moves the edges out and back: they end where they
// started, and the opening counts as complete.
TEST(BandOpening, OneStepEndsWhereItStarted) {
  Machines m(QV_TEST_MONOCHROME);
  on_both(m, [](QVContext* c) {
    band_layout(c, set_bands_closed);
    memory(c, w_band_steps) = 1;
    memory(c, w_band_state) = 2;
  });
  call_again_on_both(m, run_raster_sequence);
  QVContext* c = m.dispatched.get();
  expect_bands(c, {0x46, 0x48, 0, 0});
  EXPECT_EQ(memory(c, w_band_opened), 0x80);
  EXPECT_EQ(memory(c, w_band_state), 2);
}

TEST(BandClosing, WithASpeedShiftAfterAnOpenPreset) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) {
    band_layout(c, set_bands_open_scx_00);
    memory(c, w_band_speed_shift) = 1;
    memory(c, w_anim_tiles_delay) = 6;
    memory(c, w_game_substate) = 9;
  });
  QVContext* c = m.dispatched.get();
  ASSERT_EQ(memory(c, w_band_steps_saved), 0x28);
  call_again_on_both(m, run_raster_sequence_back);
  expect_bytes(c, {{w_band_close_speed, 2}, {w_band_steps, 19}, {w_band_speed_shift, 0}, {w_band_state, 1}});
  expect_bands(c, {0x20, 0x6E, 0x27, 0xD9});  // one line inwards, the pictures with their edges
  for (int step = 0; step < 19; ++step) call_again_on_both(m, run_raster_sequence_back);
  expect_bands(c, {0x46, 0x48, 0x01, 0xFF});
  call_again_on_both(m, run_raster_sequence_back);
  EXPECT_EQ(memory(c, w_band_state), 2);
  call_again_on_both(m, run_raster_sequence_back);
  expect_bytes(c, {{w_band_top_scy, 0}, {w_split_request, 2}, {w_bands_on, 1}, {w_band_state, 3}});
  for (int call = 0; call < 2; ++call) call_again_on_both(m, run_raster_sequence_back);
  EXPECT_EQ(memory(c, w_band_state), 3) << "three calls in state 3";
  call_again_on_both(m, run_raster_sequence_back);
  expect_bytes(c, {{w_band_state, 0}, {w_game_substate, 10}, {w_anim_tiles_delay, 0}, {w_sound_stopped, 1}});
}

}  // namespace
