// The closing sections' raster scroll machines and drifts from fixture state
// on both engines: each machine waits for its split line, layout or cue,
// switches the band layout, scrolls the main area to its end and rests; the
// drifts move the band and the main area at their speeds.

#include "support/closing_section_frames.h"

namespace {

struct Scroll {
  uint8_t main_x, band_x;
};

Scroll scroll_of(QVContext* c) { return {memory(c, w_raster_main_scx_src), memory(c, w_raster_band_scx)}; }

// The last section's machines: the layout, cue 7, band 2, the main area one
// step every third frame (the band on the other two) to its end with cue 4,
// band 0 once the split's bottom line reads $78 exactly, then rest. A scroll
// that starts at its end posts the cue in its first frame.
TEST(SceneRasterScrollMachines, LastSectionScrollsTheMainAreaToItsEndAndPostsCue4) {
  struct Case {
    uint16_t machine;
    uint8_t start_x, end_x;
    int direction;
  };
  for (const Case& k : {Case{raster_machine_scroll_to_0, 0x10, 0x00, -1}, Case{raster_machine_scroll_to_0, 0, 0, -1},
                        Case{raster_machine_scroll_to_60, 0x50, 0x60, 1},
                        Case{raster_machine_scroll_to_60, 0x60, 0x60, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << k.machine << " from " << int(k.start_x));
    Machines m(QV_TEST_COLOUR);
    QVContext* c = m.dispatched.get();
    closing_section_fixture(m, [&](QVContext* x) {
      put(x, w_raster_step, {0, 0});
      memory(x, w_raster_layout) = 0;
      memory(x, w_scene_cue) = 3;
      memory(x, w_raster_main_scx_src) = k.start_x;
      memory(x, w_raster_band_scx) = 0x80;
      memory(x, w_raster_split_bottom) = 0x79;
      memory(x, w_raster_band_mode) = 0;
    });
    const auto frame_with = [&](uint16_t at, uint8_t value) {
      for (QVContext* x : {m.interpreted.get(), c}) memory(x, at) = value;
      section_frame(m, k.machine);
    };
    frame_with(w_raster_layout, 0);
    EXPECT_EQ(memory(c, w_raster_step), 0) << "no layout yet";
    frame_with(w_raster_layout, 2);
    frame_with(w_scene_cue, 3);
    EXPECT_EQ(memory(c, w_raster_step), 1) << "no cue 7 yet";
    frame_with(w_scene_cue, 7);
    section_frame(m, k.machine);
    expect_bytes(c, {{w_raster_step, 3}, {w_raster_timer, 0}, {w_raster_band_mode, 2}});

    const int distance = std::abs(k.end_x - k.start_x);
    int frames = 0;
    while (memory(c, w_raster_step) == 3 && frames < 1000) {
      section_frame(m, k.machine);
      ++frames;
    }
    EXPECT_EQ(frames, distance == 0 ? 1 : 3 * distance);
    const int band_moves = distance == 0 ? 1 : 2 * distance;
    EXPECT_EQ(scroll_of(c).main_x, k.end_x);
    EXPECT_EQ(scroll_of(c).band_x, uint8_t(0x80 + k.direction * band_moves));
    expect_bytes(c, {{w_scene_cue, 4}, {w_raster_step, 4}, {w_raster_timer, 0}});

    section_frame(m, k.machine);
    EXPECT_EQ(memory(c, w_raster_step), 4) << "the split's bottom at $79";
    frame_with(w_raster_split_bottom, 0x78);
    expect_bytes(c, {{w_raster_step, 5}, {w_raster_band_mode, 0}});
    section_frame(m, k.machine);
    expect_bytes(c, {{w_raster_step, 5}, {w_raster_band_mode, 0}, {w_scene_cue, 4}});
    expect_rom_code_translated(c);
  }
}

// The other sections' machines: step 0 waits for its line (or, scene 3's, for
// band 4 from its script) and sets its band, step 1 waits for the line again
// and switches the band off, step 2 rests; each frame also runs the machine's
// drift (at tick 2 the double drift moves both, the half drift only the main
// area).
TEST(SceneRasterScrollMachines, BandMachinesSwitchTheBandAtTheirLine) {
  struct Case {
    uint16_t machine, line;
    uint8_t value, band;
    Scroll drift[3];  // per step: the main area's and the band's move
  };
  const Scroll none{0, 0}, both{0xFF, 0xFF}, main_only{0xFF, 0};
  for (const Case& k : {Case{raster_machine_band_at_48, w_raster_split_bottom, 0x48, 1, {both, both, both}},
                        Case{raster_machine_band_at_1d, w_raster_split_top, 0x1D, 3, {main_only, main_only, main_only}},
                        Case{raster_machine_band_4_from_script, w_raster_split_top, 0x4D, 4, {none, main_only, main_only}},
                        Case{raster_machine_band_at_4d, w_raster_split_top, 0x4D, 4, {main_only, main_only, main_only}}}) {
    SCOPED_TRACE(testing::Message() << std::hex << k.machine);
    const bool from_script = k.machine == raster_machine_band_4_from_script;
    Machines m(QV_TEST_MONOCHROME);
    QVContext* c = m.dispatched.get();
    closing_section_fixture(m, [&](QVContext* x) {
      put(x, w_raster_step, {0, 0});
      memory(x, w_raster_band_mode) = from_script ? 3 : 0;
      memory(x, w_raster_main_scx_src) = 0x40;
      memory(x, w_raster_band_scx) = 0x40;
    });
    // One frame with the line at `line_value` (and band `band` set by the
    // script first); the drift of `step` is checked.
    const auto frame = [&](uint8_t line_value, int step) {
      const Scroll before = scroll_of(c);
      for (QVContext* x : {m.interpreted.get(), c}) memory(x, k.line) = line_value;
      section_frame(m, k.machine, 2);
      EXPECT_EQ(scroll_of(c).main_x, uint8_t(before.main_x + k.drift[step].main_x)) << "step " << step;
      EXPECT_EQ(scroll_of(c).band_x, uint8_t(before.band_x + k.drift[step].band_x)) << "step " << step;
    };
    frame(uint8_t(k.value + 1), 0);
    EXPECT_EQ(memory(c, w_raster_step), 0);
    if (from_script) {
      frame(k.value, 0);
      EXPECT_EQ(memory(c, w_raster_step), 0) << "band 3 is not the script's 4";
      for (QVContext* x : {m.interpreted.get(), c}) memory(x, w_raster_band_mode) = 4;
    }
    frame(k.value, 0);
    expect_bytes(c, {{w_raster_step, 1}, {w_raster_band_mode, k.band}});
    frame(uint8_t(k.value - 1), 1);
    EXPECT_EQ(memory(c, w_raster_step), 1);
    frame(k.value, 1);
    expect_bytes(c, {{w_raster_step, 2}, {w_raster_band_mode, 0}, {w_raster_timer, 0}});
    frame(k.value, 2);
    expect_bytes(c, {{w_raster_step, 2}, {w_raster_band_mode, 0}});
    expect_rom_code_translated(c);
  }
}

// The drifts by h_frame_tick: the double drift moves the band every frame and
// the main area every second; the half drift the main area every second and
// the band every fourth; the slow ones (never called) the band every 8th
// frame and the main area every 16th.
TEST(SceneScrollDrifts, MoveTheBandAndTheMainAreaAtTheirSpeeds) {
  struct Case {
    uint16_t drift;
    uint8_t tick;
    Scroll move;
  };
  const Scroll none{0, 0}, band_left{0, 0xFF}, main_left{0xFF, 0}, both_left{0xFF, 0xFF}, band_right{0, 1},
      both_right{1, 1};
  const Case cases[] = {
      {scroll_drift_band_double, 1, band_left}, {scroll_drift_band_double, 2, both_left},
      {scroll_drift_band_double, 4, both_left}, {scroll_drift_half, 1, none},
      {scroll_drift_half, 3, none},             {scroll_drift_half, 2, main_left},
      {scroll_drift_half, 4, both_left},        {scroll_drift_slow_right, 4, none},
      {scroll_drift_slow_right, 8, band_right}, {scroll_drift_slow_right, 16, both_right},
      {scroll_drift_slow_left, 9, none},        {scroll_drift_slow_left, 0x18, band_left},
      {scroll_drift_slow_left, 0x20, both_left},
  };
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  for (const Case& k : cases) {
    closing_section_fixture(m, [](QVContext* x) {
      memory(x, w_raster_main_scx_src) = 0;
      memory(x, w_raster_band_scx) = 0x80;
    });
    section_frame(m, k.drift, k.tick);
    EXPECT_EQ(scroll_of(c).main_x, k.move.main_x) << std::hex << k.drift << " tick " << int(k.tick);
    EXPECT_EQ(scroll_of(c).band_x, uint8_t(0x80 + k.move.band_x)) << std::hex << k.drift << " tick " << int(k.tick);
  }
  expect_rom_code_translated(c);
}

}  // namespace
