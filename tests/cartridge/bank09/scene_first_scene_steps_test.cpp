// The new game's first scene before its actors start: the two palette
// changes and the split scroll with the scene's sound, step by step from the
// state the opening effect leaves, on both engines.

#include <functional>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr uint8_t kSplitLine = 0x68;
constexpr uint16_t kLowerScx = w_scene_split_scx + 1;

// Both machines with bank 09 mapped, WRAM bank 1 selected, step 7 of the
// scene's step list running with the counters and scrolls at 0 and no queue
// waiting, as the opening effect leaves them, and the bank-12 copy routine
// that the scene's set-up installs on the colour model; then `fixture`.
Machines prepared(int model, uint8_t attract, const std::function<void(QVContext*)>& fixture) {
  Machines m(model);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    map_rom_bank(c, kBank);
    qv_write8(c, 0xFF70, 1);
    memory(c, w_attract_mode) = attract;
    memory(c, w_game_substate) = 7;
    for (const uint16_t zero : Addresses{w_scene_timer, w_raster_fx_state, w_scene_substep, h_scroll_x, kLowerScx,
                                         w_palette_queue, w_vram_queue}) {
      memory(c, zero) = 0;
    }
    if (model == QV_TEST_COLOUR) {
      const std::vector<uint8_t> copy = rom_bytes_of(0x14, bank12_copy_routine, 23);
      for (size_t i = 0; i < copy.size(); ++i) memory(c, uint16_t(w_bank12_copy_routine + i)) = copy[i];
    }
    fixture(c);
  }
  return m;
}

// One frame of a step: `each` on both machines, then the call.
StoppedCall frame(Machines& m, uint16_t step, const std::function<void(QVContext*)>& each = {},
                  const std::vector<uint16_t>& stops = {}) {
  return call_on_both(m, step, [&](QVContext* c) {
    if (each) each(c);
  }, stops);
}

// A queue the VBlank handler would apply: the frame it was found in and its
// bytes; the handler's clearing of the ready byte done on both machines.
struct Queued {
  int frame;
  std::vector<uint8_t> bytes, kept;
};

void take_queue(Machines& m, uint16_t queue, size_t size, int frame, std::vector<Queued>& out) {
  QVContext* c = m.dispatched.get();
  if (memory(c, queue) == 0) return;
  out.push_back({frame, memory_bytes(c, queue, uint16_t(queue + size)),
                 memory_bytes(c, w_bg_palettes, uint16_t(w_bg_palettes + 64))});
  for (QVContext* each : {m.interpreted.get(), m.dispatched.get()}) memory(each, queue) = 0;
}

std::vector<uint8_t> palette_queue_of(uint16_t set) {
  std::vector<uint8_t> bytes = {0x68, 0x08, 0x80};
  const std::vector<uint8_t> colours = rom_bytes_of(0x12, set, 64);
  bytes.insert(bytes.end(), colours.begin(), colours.end());
  return bytes;
}

// 60 frames, the first change, 50 frames, the second, the end: 113 frames. The
// colour model queues bank 12's sets (the attract cycle's 64 bytes on) and
// keeps them for the fades; the monochrome model queues BGP and leaves the
// kept palettes alone.
TEST(FirstScenePaletteStep, ChangesThePicturesPalettesTwiceIn113Frames) {
  struct Case {
    int model;
    uint8_t attract;
    uint16_t first, second;  // colour sets
    uint8_t first_bgp, second_bgp;
  };
  const Case cases[] = {{QV_TEST_COLOUR, 0, 0x50C8, 0x5048, 0, 0},
                        {QV_TEST_COLOUR, 1, 0x5108, 0x5088, 0, 0},
                        {QV_TEST_MONOCHROME, 0, 0, 0, 0xE7, 0xD2}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " attract " << int(t.attract));
    Machines m = prepared(t.model, t.attract, [](QVContext* c) {
      for (uint16_t a = w_bg_palettes; a < w_bg_palettes + 64; ++a) memory(c, a) = 0x5A;
    });
    QVContext* c = m.dispatched.get();
    std::vector<Queued> palettes, vram;
    int frames = 0;
    while (memory(c, w_game_substate) == 7 && frames < 300) {
      frame(m, run_first_scene_palette_step);
      ++frames;
      take_queue(m, w_palette_queue, 67, frames, palettes);
      take_queue(m, w_vram_queue, 5, frames, vram);
    }
    EXPECT_EQ(frames, 113);
    expect_bytes(c, {{w_raster_fx_state, 0}, {w_scene_timer, 0}, {w_game_substate, 8}});
    const std::vector<Queued>& changes = t.model == QV_TEST_COLOUR ? palettes : vram;
    EXPECT_TRUE((t.model == QV_TEST_COLOUR ? vram : palettes).empty());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].frame, 61);
    EXPECT_EQ(changes[1].frame, 112);
    if (t.model == QV_TEST_COLOUR) {
      for (int i = 0; i < 2; ++i) {
        const std::vector<uint8_t> queue = palette_queue_of(i == 0 ? t.first : t.second);
        EXPECT_EQ(changes[i].bytes, queue) << "change " << i;
        EXPECT_EQ(changes[i].kept, std::vector<uint8_t>(queue.begin() + 3, queue.end())) << "change " << i;
      }
    } else {
      EXPECT_EQ(changes[0].bytes, (std::vector<uint8_t>{0x01, 0xFF, 0x47, t.first_bgp, 0x80}));
      EXPECT_EQ(changes[1].bytes, (std::vector<uint8_t>{0x01, 0xFF, 0x47, t.second_bgp, 0x80}));
      EXPECT_EQ(changes[1].kept, std::vector<uint8_t>(64, 0x5A));
    }
    expect_rom_code_translated(c);
  }
}

// The waits compare for equality: a count already past the value comes round
// through the wrap.
TEST(FirstSceneSteps, WaitsForTheirFrameThroughTheWrap) {
  struct Case {
    uint16_t step, state;
    uint8_t at, timer;
    int calls;
  };
  const Case cases[] = {{run_first_scene_palette_step, w_raster_fx_state, 0, 0x00, 0x3C},
                        {run_first_scene_palette_step, w_raster_fx_state, 0, 0x3D, 255},
                        {run_first_scene_palette_step, w_raster_fx_state, 2, 0x33, 255},
                        {run_first_scene_split_step, w_scene_substep, 0, 0x00, 0x55},
                        {run_first_scene_split_step, w_scene_substep, 0, 0x56, 255}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.step << " state " << int(t.at) << " from " << int(t.timer));
    Machines m = prepared(QV_TEST_MONOCHROME, 0, [&](QVContext* c) {
      memory(c, t.state) = t.at;
      memory(c, w_scene_timer) = t.timer;
    });
    QVContext* c = m.dispatched.get();
    int calls = 0;
    while (memory(c, t.state) == t.at && calls < 300) {
      frame(m, t.step);
      ++calls;
    }
    EXPECT_EQ(calls, t.calls);
    EXPECT_EQ(memory(c, w_scene_timer), 0);
  }
}

// What the split step leaves in the frames that matter.
struct SplitRun {
  int frames = 0;
  std::vector<int> substep_changes;  // frames in which the substep moved on
  bool sound_restarted = false;      // in the frame after the 85th
  std::vector<uint8_t> sound_after;  // D026, D159, D064, C6D0-C6D1, FFAB-FFAC after that frame
};

std::vector<uint8_t> sound_bytes(QVContext* c) {
  return {memory(c, w_ambient_sfx_on),  memory(c, w_ambient_sfx_timer), memory(c, w_ambient_sfx_period),
          memory(c, w_level_music),     memory(c, w_level_music + 1),   memory(c, h_sfx_request),
          memory(c, h_sfx_request + 1)};
}

// Every frame begins at the VBlank; each split frame returns on the split
// line, SCX holding the lower band's scroll, with the upper band a third and
// the lower two thirds of the split frames so far.
SplitRun run_split_step(Machines& m) {
  QVContext* c = m.dispatched.get();
  SplitRun run;
  int split_frames = 0;
  while (memory(c, w_game_substate) == 7 && run.frames < 500) {
    const uint8_t substep = memory(c, w_scene_substep);
    const StoppedCall call =
        frame(m, run_first_scene_split_step, [](QVContext* each) { run_to_line(each, 0x90); }, {restart_level_song});
    ++run.frames;
    if (memory(c, w_scene_substep) != substep) run.substep_changes.push_back(run.frames);
    if (substep == 1) {
      run.sound_restarted = call.stops[0].reached;
      run.sound_after = sound_bytes(c);
    }
    if (substep != 2) continue;
    ++split_frames;
    SCOPED_TRACE(testing::Message() << "split frame " << split_frames);
    EXPECT_EQ(qv_read8(c, 0xFF44), kSplitLine);
    EXPECT_EQ(qv_read8(c, 0xFF43), memory(c, kLowerScx));
    EXPECT_EQ(memory(c, h_scroll_x), split_frames / 3);
    EXPECT_EQ(memory(c, kLowerScx), uint8_t(split_frames - split_frames / 3));
  }
  return run;
}

// 85 frames, the sound's frame, 288 of split scroll and the end's frame; the
// upper band ends 96 pixels on, the lower 192. Outside the attract cycle the
// scene's ambient sound starts with no song, the frame's effects cancelled
// and the sound restarted; in it nothing but the advance.
TEST(FirstSceneSplitStep, SoundThenSplitScrollFor288Frames) {
  for (const uint8_t attract : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "attract " << int(attract));
    const std::vector<uint8_t> before = {0, 0x11, 0x22, 0x12, 0x34, 0x5A, 0x5A};
    Machines m = prepared(QV_TEST_COLOUR, attract, [&](QVContext* c) {
      put(c, w_ambient_sfx_on, {before[0]});
      put(c, w_ambient_sfx_timer, {before[1]});
      put(c, w_ambient_sfx_period, {before[2]});
      put(c, w_level_music, {before[3], before[4]});
      put(c, h_sfx_request, {before[5], before[6]});
    });
    const SplitRun run = run_split_step(m);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(run.frames, 375);
    EXPECT_EQ(run.substep_changes, (std::vector<int>{85, 86, 374, 375}));
    expect_bytes(c, {{w_game_substate, 8}, {w_scene_substep, 0}, {w_scene_timer, 1}, {h_scroll_x, 0x60},
                     {kLowerScx, 0xC0}});
    EXPECT_EQ(run.sound_restarted, attract == 0);
    const std::vector<uint8_t> started = {1, 0x5A, 0x5B, 0xFF, 0x00, 0xFF, 0x00};
    EXPECT_EQ(run.sound_after, attract ? before : started);
    expect_rom_code_translated(c);
  }
}

// A split frame that reaches the wait after the split line waits for the
// split line of the next frame.
TEST(FirstSceneSplitStep, LateSplitWaitsForTheNextFramesLine) {
  struct Case {
    uint8_t line;
    int least_lines, most_lines;
  };
  const Case cases[] = {{0x66, 1, 3}, {0x69, 150, 154}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "from line " << std::hex << int(t.line));
    Machines m = prepared(QV_TEST_MONOCHROME, 0, [](QVContext* c) { memory(c, w_scene_substep) = 2; });
    const StoppedCall call = frame(m, run_first_scene_split_step, [&](QVContext* c) { run_to_line(c, t.line); });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(qv_read8(c, 0xFF44), kSplitLine);
    EXPECT_GE(call.cycles, uint64_t(t.least_lines * 456));
    EXPECT_LE(call.cycles, uint64_t(t.most_lines * 456));
    EXPECT_EQ(memory(c, kLowerScx), 1);
  }
}

}  // namespace
