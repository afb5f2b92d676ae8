// The closing sections' timelines from fixture state on both engines: the cues
// each section posts and the steps that post them, the steps that show and
// place actors 7-9, the text lines each step writes, scene 6's tile stream,
// and section 4's map-cell queues, band scroll and background fade.

#include <algorithm>
#include <array>

#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

// Bank 16 mapped as the scene sequencer's far call maps it, WRAM bank 1
// selected, no sound requested; then FIXTURE.
void scene_fixture(QVContext* c, const std::function<void(QVContext*)>& fixture) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xFF, 0x00});
  fixture(c);
}

// One frame of ADDRESS on both engines; the stops are the dispatched run's.
StoppedCall frame(Machines& m, uint16_t address, const std::function<void(QVContext*)>& fixture,
                  const std::vector<uint16_t>& stops = {}) {
  return call_on_both(m, address, [&](QVContext* c) { scene_fixture(c, fixture); }, stops);
}

// A step of a running timeline: step 9 in its 5th frame, its queue empty.
void running_step(QVContext* c, uint8_t timer = 5) {
  put(c, w_timeline_step, {9, timer});
  memory(c, w_vram_queue) = 0;
}

void expect_advanced(QVContext* c, bool advanced, uint8_t timer = 5) {
  EXPECT_EQ(memory(c, w_timeline_step), advanced ? 10 : 9);
  EXPECT_EQ(memory(c, w_timeline_timer), advanced ? 0 : timer);
}

// A cue as it changed: the new value and the step that ran in that frame.
struct CuePost {
  int step;
  uint8_t cue;
  bool operator==(const CuePost&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CuePost& post) {
  return out << "cue " << int(post.cue) << " at step " << post.step;
}

// Closing section SECTION (1-4) of scene 1 from its start: the closing
// screen's actors placed, section 1's opening preset run as the screen load
// runs it; then its timeline head once a frame until its last step has
// cleared the section flag. Returns every change of the cue.
std::vector<CuePost> play_section_cues(Machines& m, int section, uint16_t head, uint8_t last_step) {
  on_both(m, [&](QVContext* c) {
    scene_fixture(c, [&](QVContext* x) {
      memory(x, w_scene_select) = 1;
      memory(x, w_scene_section) = uint8_t(section - 1);
      for (const uint16_t at : {w_scene_cue, w_timeline_step, w_timeline_timer, w_timeline_phase, w_timeline_index,
                                w_split_effect_step, w_scene_timer}) {
        memory(x, at) = 0;
      }
      memory(x, w_scene_busy) = 1;
    });
  });
  frame(m, place_closing_screen_actors, [](QVContext*) {});
  if (section == 1) {
    frame(m, section_opening_preset, [](QVContext*) {});
    on_both(m, [](QVContext* c) { memory(c, w_timeline_step) = 0; });
  }
  QVContext* c = m.dispatched.get();
  std::vector<CuePost> posts;
  uint8_t cue = 0;
  for (int frames = 0; frames < 20000; ++frames) {
    const uint8_t step = memory(c, w_timeline_step);
    if (step == last_step && memory(c, w_scene_busy) == 0) break;
    frame(m, head, [](QVContext*) {});
    if (memory(c, w_scene_cue) != cue) posts.push_back({step, cue = memory(c, w_scene_cue)});
  }
  EXPECT_EQ(memory(c, w_timeline_step), last_step) << "the timeline reached its end";
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  expect_rom_code_translated(c);
  return posts;
}

TEST(SceneClosingTimelines, Section1PostsItsFourCuesInOrder) {
  Machines m(QV_TEST_COLOUR);
  EXPECT_EQ(play_section_cues(m, 1, 0x7228, 26), (std::vector<CuePost>{{0, 1}, {9, 2}, {22, 3}, {25, 0}}));
}

TEST(SceneClosingTimelines, Section2PostsItsFourCuesInOrder) {
  Machines m(QV_TEST_MONOCHROME);
  EXPECT_EQ(play_section_cues(m, 2, 0x73E5, 48), (std::vector<CuePost>{{1, 1}, {12, 2}, {44, 3}, {47, 0}}));
}

TEST(SceneClosingTimelines, Section3PostsItsFiveCuesInOrder) {
  Machines m(QV_TEST_COLOUR);
  EXPECT_EQ(play_section_cues(m, 3, 0x74E2, 50),
            (std::vector<CuePost>{{1, 1}, {12, 2}, {36, 8}, {46, 3}, {49, 0}}));
}

TEST(SceneClosingTimelines, Section4PostsItsEightCuesInOrder) {
  Machines m(QV_TEST_MONOCHROME);
  EXPECT_EQ(play_section_cues(m, 4, 0x75FD, 67), (std::vector<CuePost>{{1, 1}, {12, 2}, {18, 7}, {35, 9}, {44, 5},
                                                                        {53, 3}, {59, 6}, {61, 0}}));
}

// A step that shows actors (their setters in order) and puts actors 7 and 8
// on a row through a placer: D and B actor 7's X and frame, E and C actor 8's.
struct Placing {
  uint16_t step;
  std::vector<uint16_t> shown;
  uint16_t placer;
  uint8_t x7, frame7, x8, frame8;
};

TEST(SceneClosingTimelines, PlacingStepsShowTheirActorsThenPlaceActors7And8) {
  const uint16_t low = 0x6D3F, high = 0x6D43;
  const uint16_t set7 = set_scene_actor7_timed, set8 = set_scene_actor8_timed;
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  for (const Placing& p : {Placing{0x72D6, {}, low, 0x18, 0x05, 0x60, 0x0B},
                           Placing{0x7455, {set8, set7}, high, 0x18, 0x0E, 0x70, 0x04},
                           Placing{0x7485, {}, high, 0x20, 0x0E, 0x60, 0x06},
                           Placing{0x749D, {}, high, 0x20, 0x0C, 0x58, 0x0D},
                           Placing{0x74C1, {}, high, 0x18, 0x06, 0x68, 0x05},
                           Placing{0x7556, {set7, set8}, low, 0x28, 0x03, 0x60, 0x04},
                           Placing{0x7591, {}, low, 0x18, 0x04, 0x68, 0x07},
                           Placing{0x75B5, {}, low, 0x20, 0x0A, 0x70, 0x06},
                           Placing{0x75D9, {}, low, 0x28, 0x0A, 0x68, 0x0E},
                           Placing{0x76E5, {set7, set8}, high, 0x20, 0x0A, 0x58, 0x0B}}) {
    SCOPED_TRACE(testing::Message() << std::hex << p.step);
    const StoppedCall call = frame(m, p.step, [](QVContext* x) {
      running_step(x);
      for (const uint16_t actor : {w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) {
        put(x, actor, {0x78, 0x30, 0, 0x10, 4, 3, 2});
      }
    }, {p.placer, set7, set8});
    const Stop& placer = call.at(p.placer);
    EXPECT_EQ(placer.bc, p.frame7 << 8 | p.frame8);
    EXPECT_EQ(placer.de, p.x7 << 8 | p.x8);
    uint64_t shown_at = 0;
    for (const uint16_t setter : p.shown) {
      const Stop& shown = call.at(setter);
      EXPECT_EQ(shown.bc, 0x0100) << "state 1 from position 0";
      EXPECT_LT(shown_at, shown.cycles) << "in the order given";
      shown_at = shown.cycles;
    }
    EXPECT_LT(shown_at, placer.cycles) << "shown before the placer";
    for (const uint16_t actor : {w_scene_actor_7, w_scene_actor_8}) {
      const bool shown = std::count(p.shown.begin(), p.shown.end(), actor == w_scene_actor_7 ? set7 : set8) > 0;
      EXPECT_EQ(memory(c, actor + 6), shown ? 1 : 2) << std::hex << actor;
    }
    // Only the lower row after section 1's exit hides actor 9, with frame $0F.
    const bool hides_9 = p.step == closing1_place_lower_row;
    expect_bytes(c, {{w_scene_actor_9 + 2, uint8_t(hides_9 ? 0x0F : 0)},
                     {w_scene_actor_9 + 6, uint8_t(hides_9 ? 0 : 2)}});
    expect_advanced(c, true);
  }
}

// Section 1's first showing: actors 7, 8 and 9 in state 1 with frames 0, 1
// and 2 where the closing screen put them.
TEST(SceneClosingTimelines, Section1ShowsActors789WithFrames012InPlace) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  frame(m, closing1_show_actors, [](QVContext* x) {
    running_step(x);
    for (const uint16_t actor : {w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) {
      put(x, actor, {0x78, uint8_t(actor), 0x0F, 0x10, 4, 3, 0});
    }
  });
  uint8_t frame_number = 0;
  for (const uint16_t actor : {w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) {
    EXPECT_EQ(memory_bytes(c, actor, actor + 7),
              (std::vector<uint8_t>{0x78, uint8_t(actor), frame_number++, 0x10, 0, 0, 1}))
        << std::hex << actor;
  }
  expect_advanced(c, true);
}

// Every writing step hands its table to its writer: the page $9C one but for
// two lines of section 4 on page $9D.
TEST(SceneClosingTimelines, WritingStepsHandTheirTablesToTheirWriters) {
  const uint16_t page_9c = 0x6E91, page_9d = 0x6E89;
  struct Writing {
    uint16_t step, table, writer;
  };
  Machines m(QV_TEST_COLOUR);
  for (const Writing& w : std::vector<Writing>{
           {0x7298, 0x6FD0, page_9c}, {0x729E, 0x6FD6, page_9c}, {0x72A4, 0x6FDB, page_9c}, {0x72ED, 0x6FE2, page_9c},
           {0x72F3, 0x6FEC, page_9c}, {0x72F9, 0x6FF5, page_9c}, {0x744F, 0x6FFE, page_9c}, {0x746D, 0x7005, page_9c},
           {0x7473, 0x7011, page_9c}, {0x7479, 0x701A, page_9c}, {0x747F, 0x7021, page_9c}, {0x7491, 0x702D, page_9c},
           {0x7497, 0x7034, page_9c}, {0x74A9, 0x703C, page_9c}, {0x74AF, 0x7042, page_9c}, {0x74B5, 0x704B, page_9c},
           {0x74BB, 0x7057, page_9c}, {0x74CD, 0x7061, page_9c}, {0x74D3, 0x706A, page_9c}, {0x7550, 0x7071, page_9c},
           {0x756E, 0x7082, page_9c}, {0x7574, 0x708C, page_9c}, {0x757A, 0x7091, page_9c}, {0x758B, 0x7098, page_9c},
           {0x759D, 0x70A5, page_9c}, {0x75A3, 0x70AF, page_9c}, {0x75A9, 0x70B7, page_9c}, {0x75AF, 0x70C8, page_9c},
           {0x75C1, 0x70D8, page_9c}, {0x75C7, 0x70E1, page_9c}, {0x75CD, 0x70E7, page_9c}, {0x75D3, 0x70F5, page_9c},
           {0x75E5, 0x7106, page_9c}, {0x75EB, 0x710C, page_9c}, {0x768D, 0x7161, page_9c}, {0x7693, 0x7171, page_9c},
           {0x7699, 0x717E, page_9c}, {0x769F, 0x7191, page_9d}, {0x76A5, 0x71A3, page_9c}, {0x76B3, 0x71B0, page_9c},
           {0x76B9, 0x71C2, page_9d}, {0x76BF, 0x71CF, page_9c}, {0x76C5, 0x71DD, page_9c}, {0x76CB, 0x71EF, page_9c},
           {0x76D1, 0x71FC, page_9c}, {0x76D7, 0x7112, page_9c}, {0x76FD, 0x711C, page_9c}, {0x7703, 0x7123, page_9c},
           {0x7709, 0x720D, page_9c}, {0x770F, 0x7218, page_9c}}) {
    const StoppedCall call = frame(m, w.step, [](QVContext* x) { running_step(x, 8); }, {w.writer});
    EXPECT_EQ(call.at(w.writer).hl, w.table) << std::hex << w.step;
  }
}

// Section 4's own cue steps post their cue and advance.
TEST(SceneClosingTimelines, Section4OwnCueStepsPostTheirCues) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  for (const auto& [step, cue] :
       {std::pair{closing4_post_cue_7, 7}, {closing4_post_cue_5, 5}, {closing4_post_cue_6, 6}}) {
    frame(m, step, [](QVContext* x) {
      running_step(x);
      memory(x, w_scene_cue) = 2;
    });
    EXPECT_EQ(memory(c, w_scene_cue), cue);
    expect_advanced(c, true);
  }
}

// Section 3's step 13 runs the tile stream through the snippet at D320 in
// scene 6 only, and is the wait of $78 frames in every scene.
TEST(SceneClosingTimelines, TileStreamRunsInScene6OnlyThenTheWait) {
  Machines m(QV_TEST_COLOUR);
  for (const uint8_t scene : {1, 5, 6}) {
    const StoppedCall call = frame(m, closing3_tile_stream_wait, [&](QVContext* x) {
      running_step(x, 1);
      memory(x, w_scene_select) = scene;
      memory(x, 0xD320) = 0xC9;  // the snippet's place: a bare return
    }, {0xD320, 0x72FF});
    EXPECT_EQ(call.stops[0].reached, scene == 6) << int(scene);
    EXPECT_TRUE(call.at(0x72FF).reached) << int(scene);
  }
}

// The queue that a step of section 4 leaves, from its ready flag to its end.
std::vector<uint8_t> queue_of(QVContext* c, size_t entries) {
  return memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + 3 * entries + 2));
}

std::vector<uint8_t> queued(const std::vector<std::array<uint8_t, 3>>& entries) {
  std::vector<uint8_t> bytes = {1};
  for (const auto& e : entries) bytes.insert(bytes.end(), e.begin(), e.end());
  bytes.push_back(0x80);
  return bytes;
}

// Section 4's last queues are the same on both models, the BGP entry
// included.
TEST(SceneClosingTimelines, Section4QueuesItsMapCellsAndTheLastShade) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    Machines m(model);
    QVContext* c = m.dispatched.get();
    frame(m, closing4_queue_six_tiles, [](QVContext* x) { running_step(x); });
    std::vector<std::array<uint8_t, 3>> six;
    for (uint8_t i = 0; i < 6; ++i) six.push_back({0x9C, uint8_t(0xE7 + i), uint8_t(0x5A + i)});
    EXPECT_EQ(queue_of(c, 6), queued(six));
    expect_advanced(c, true);

    frame(m, closing4_blank_nine_cells, [](QVContext* x) { running_step(x); });
    std::vector<std::array<uint8_t, 3>> nine;
    for (uint8_t i = 0; i < 9; ++i) nine.push_back({0x9C, uint8_t(0x66 + i), 0x1F});
    EXPECT_EQ(queue_of(c, 9), queued(nine));
    expect_advanced(c, true);

    frame(m, closing4_blank_eight_cells, [](QVContext* x) {
      running_step(x);
      memory(x, w_raster_upper_scy) = 0xD8;
    });
    std::vector<std::array<uint8_t, 3>> eight;
    for (const uint8_t cell : rom_bytes_of(0x16, 0x77D1, 8)) eight.push_back({0x9C, cell, 0x1F});
    eight.push_back({0xFF, 0x47, 0xD2});
    EXPECT_EQ(queue_of(c, 9), queued(eight));
    EXPECT_EQ(memory(c, w_raster_upper_scy), 0);
    expect_advanced(c, true);
  }
}

// The upper band scrolls a line a frame and the step ends on exactly $D8.
TEST(SceneClosingTimelines, UpperBandScrollEndsOnExactlyD8) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  for (const auto& [from, ends] : {std::pair{0xD9, true}, {0x0F, false}, {0xD8, false}, {0x00, false}}) {
    frame(m, closing4_scroll_upper_band, [&](QVContext* x) {
      running_step(x);
      memory(x, w_raster_upper_scy) = uint8_t(from);
    });
    EXPECT_EQ(memory(c, w_raster_upper_scy), uint8_t(from - 1));
    expect_advanced(c, ends);
  }
}

// The background fade-out on timer 8, $10 and $18 and its end from $20: BGP
// through the VRAM queue on the monochrome model, colour effect 10 with the
// fade table's entry on the colour model.
TEST(SceneClosingTimelines, BackgroundFadesOutInThreeShadesOnEitherModel) {
  struct Shade {
    uint8_t timer;
    bool sets;
    uint8_t bgp, entry;
    bool ends;
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    Machines m(model);
    QVContext* c = m.dispatched.get();
    for (const Shade& s : {Shade{7, false, 0, 0, false}, Shade{8, true, 0xE6, 2, false},
                           Shade{0x10, true, 0xFA, 1, false}, Shade{0x18, true, 0xFE, 0, false},
                           Shade{0x1F, false, 0, 0, false}, Shade{0x20, false, 0, 0, true}}) {
      SCOPED_TRACE(int(s.timer));
      const StoppedCall call = frame(m, closing4_fade_out_background, [&](QVContext* x) {
        running_step(x, s.timer);
        memory(x, w_kqv_effect_arg) = 0x5A;
      }, {run_colour_effect});
      const bool colour = model == QV_TEST_COLOUR;
      EXPECT_EQ(call.stops[0].reached, s.sets && colour);
      if (s.sets && colour) {
        EXPECT_EQ(call.stops[0].a, 0x0A) << "colour effect 10";
        EXPECT_EQ(memory(c, w_kqv_effect_arg), s.entry);
      }
      if (s.sets && !colour) {
        EXPECT_EQ(queue_of(c, 1), queued({{0xFF, 0x47, s.bgp}}));
      } else {
        EXPECT_EQ(memory(c, w_vram_queue), 0) << "nothing queued";
      }
      expect_advanced(c, s.ends, s.timer);
    }
  }
}

}  // namespace
