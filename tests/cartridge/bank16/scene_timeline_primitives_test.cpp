// The closing sections' timeline primitives from fixture state on both
// engines: the actor pair's placing, the section openings with their start
// scroll and palettes, the area layouts, the frame-count waits, the tile
// writers with and without sound, and the glides with their column blanking.
// Each timeline step sees w_timeline_timer counted on first, as the timeline
// dispatcher does.

#include "support/closing_section_frames.h"
#include "support/code_layout.h"

namespace {

constexpr uint16_t kStartScrolls = 0x6E03;
constexpr uint16_t kLatchOffset = 1;  // the VBlank handler's copy of a raster byte
constexpr uint8_t kBlank = 0x1F;

TEST(SceneTimelinePrimitives, ActorPairIsPlacedOnItsRow) {
  struct Case {
    uint16_t placer;
    uint8_t row;
  };
  for (const Case& k : {Case{place_actor_pair_row_90, 0x90}, Case{place_actor_pair_row_40, 0x40}}) {
    Machines m(QV_TEST_COLOUR);
    QVContext* c = m.dispatched.get();
    call_on_both(m, k.placer, [](QVContext* x) {
      in_closing_section(x, 0);
      put(x, w_scene_actor_7, {1, 2, 3, 4, 5, 6, 7});
      put(x, w_scene_actor_8, {1, 2, 3, 4, 5, 6, 7});
      put(x, w_timeline_step, {9, 0x21});
      memory(x, w_timeline_phase) = 1;
      x->b = 0x05;
      x->c = 0x0B;
      x->d = 0x18;
      x->e = 0x60;
    }, {});
    EXPECT_EQ(memory_bytes(c, w_scene_actor_7, w_scene_actor_7 + 7), (std::vector<uint8_t>{k.row, 0x18, 0x05, 4, 5, 6, 7}));
    EXPECT_EQ(memory_bytes(c, w_scene_actor_8, w_scene_actor_8 + 7), (std::vector<uint8_t>{k.row, 0x60, 0x0B, 4, 5, 6, 7}));
    expect_bytes(c, {{w_timeline_phase, 0}, {w_timeline_step, 9}, {w_timeline_timer, 0x21}});
  }
}

// The opening: the split effect's $20 moves of one line every frame, the split
// at its line (both bytes, and LYC) with the top two lines above, the effect's
// length, the section running and the next timeline step; the start scroll of
// the scene and section, and on the colour model the section's eight
// background palettes queued.
TEST(SceneTimelinePrimitives, SectionOpeningsSetTheSplitScrollAndPalettes) {
  struct Case {
    uint16_t preset;
    uint8_t bottom;
  };
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const Case& k : {Case{section_opening_preset, 0x30}, Case{section_opening_preset_60, 0x60}}) {
      SCOPED_TRACE(testing::Message() << std::hex << k.preset << " model " << model);
      Machines m(model);
      QVContext* c = m.dispatched.get();
      call_on_both(m, k.preset, [](QVContext* x) {
        in_closing_section(x, 0);
        memory(x, w_scene_select) = 2;
        memory(x, w_scene_section) = 1;
        put(x, w_split_effect_count, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
        put(x, w_palette_queue, {0, 0, 0});
        put(x, w_timeline_step, {3, 0x40});
        memory(x, w_scene_busy) = 0;
        qv_write8(x, 0xFF45, 0);
      }, {});
      const uint16_t scroll = kStartScrolls + 1 * 8 + 1 * 2;
      expect_bytes(c, {{w_split_effect_count, 0x20}, {w_split_effect_length, 0x20}, {w_split_effect_speed, 1},
                       {w_split_effect_shift, 0}, {w_split_effect_rate, 0},
                       {w_raster_split_bottom, k.bottom}, {uint16_t(w_raster_split_bottom + kLatchOffset), k.bottom},
                       {w_raster_split_top, uint8_t(k.bottom - 2)},
                       {uint16_t(w_raster_split_top + kLatchOffset), uint8_t(k.bottom - 2)}, {w_scene_busy, 1},
                       {w_timeline_step, 4}, {w_timeline_timer, 0}, {w_kqv_effect, 0},
                       {w_raster_main_scy_src, rom_byte(0x16, scroll)}, {w_raster_main_scx_src, rom_byte(0x16, scroll + 1)}});
      EXPECT_EQ(qv_read8(c, 0xFF45), k.bottom) << "LYC";
      const std::vector<uint8_t> queue = memory_bytes(c, w_palette_queue, w_palette_queue + 3);
      EXPECT_EQ(queue, model == QV_TEST_COLOUR ? (std::vector<uint8_t>{0x68, 8, 0x80}) : (std::vector<uint8_t>{0, 0, 0}));
      expect_rom_code_translated(c);
    }
  }
}

// Entry (scene - 1) x 8 + section x 2 of the start scrolls: the main area's
// Y and X, the band at the same X, the areas around it unscrolled (their
// first bytes; the latched copies stay).
TEST(SceneTimelinePrimitives, StartScrollIsTheSceneAndSectionsEntry) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  const std::vector<uint16_t> areas = {w_raster_upper_scy, w_raster_upper_scx, w_raster_lower_scy, w_raster_lower_scx};
  for (uint8_t scene = 1; scene <= 6; ++scene) {
    for (uint8_t section = 0; section < 4; ++section) {
      call_on_both(m, section_start_scroll, [&](QVContext* x) {
        in_closing_section(x, 0);
        memory(x, w_scene_select) = scene;
        memory(x, w_scene_section) = section;
        for (const uint16_t at : areas) put(x, at, {0x77, 0x66});
      }, {});
      const uint16_t entry = uint16_t(kStartScrolls + (scene - 1) * 8 + section * 2);
      SCOPED_TRACE(testing::Message() << "scene " << int(scene) << " section " << int(section));
      expect_bytes(c, {{w_raster_main_scy_src, rom_byte(0x16, entry)}, {w_raster_main_scx_src, rom_byte(0x16, entry + 1)},
                       {w_raster_band_scx, rom_byte(0x16, entry + 1)}});
      for (const uint16_t at : areas) expect_bytes(c, {{at, 0}, {uint16_t(at + kLatchOffset), 0x66}});
    }
  }
  expect_rom_code_translated(c);
}

TEST(SceneTimelinePrimitives, AreaLayoutsSetScrollAndLayoutAndAdvance) {
  struct Case {
    uint16_t layout;
    uint8_t scroll_y, number;
  };
  for (const Case& k : {Case{area_layout_1, 0xC0, 1}, Case{area_layout_2, 0x10, 2}}) {
    Machines m(QV_TEST_COLOUR);
    QVContext* c = m.dispatched.get();
    call_on_both(m, k.layout, [](QVContext* x) {
      in_closing_section(x, 0);
      for (const uint16_t at : {w_raster_upper_scy, w_raster_upper_scx, w_raster_lower_scy, w_raster_lower_scx}) memory(x, at) = 0x55;
      memory(x, w_timeline_phase) = 1;
      put(x, w_timeline_step, {1, 0x12});
    }, {});
    expect_bytes(c, {{w_raster_upper_scy, k.scroll_y}, {w_raster_lower_scy, k.scroll_y}, {w_raster_upper_scx, 0},
                     {w_raster_lower_scx, 0}, {w_raster_layout, k.number}, {w_timeline_phase, 0},
                     {w_timeline_step, 2}, {w_timeline_timer, 0}});
  }
}

// A wait of n frames ends in the step's nth frame (its first frame counts as
// timer 1), marking the action as running; a timer already past its bound
// ends it in the first.
TEST(SceneTimelinePrimitives, WaitsEndInTheirLastFrame) {
  struct Case {
    uint16_t wait;
    int frames;
  };
  for (const Case& k : {Case{timeline_wait_1e_frames, 0x1E}, Case{timeline_wait_3c_frames, 0x3C},
                        Case{timeline_wait_5a_frames, 0x5A}, Case{timeline_wait_78_frames, 120}}) {
    for (const uint8_t timer : {uint8_t(0), uint8_t(0xF0)}) {
      SCOPED_TRACE(testing::Message() << std::hex << k.wait << " from timer " << int(timer));
      Machines m(QV_TEST_MONOCHROME);
      QVContext* c = m.dispatched.get();
      closing_section_fixture(m, [&](QVContext* x) {
        put(x, w_timeline_phase, {0, 5, 7, timer});  // phase, index, step, timer
      });
      EXPECT_EQ(timeline_step_frames(m, k.wait, 300), timer == 0 ? k.frames : 1);
      expect_bytes(c, {{w_timeline_phase, 1}, {w_timeline_index, 0}, {w_timeline_step, 8}, {w_timeline_timer, 0}});
      expect_rom_code_translated(c);
    }
  }
}

// A line of tiles from a table in RAM (the low address byte, the tiles, $80):
// one tile every 8 frames from the step's 8th, each as the only entry of the
// VRAM queue at the writer's map page; the step ends with the last tile. The
// writers with sound request $CB for every tile but the blank one, and $DD
// after a line that ends blank.
TEST(SceneTimelinePrimitives, TileWritersPutOneTileEveryEightFrames) {
  struct Writer {
    uint16_t entry;
    uint8_t page;
    bool sound;
  };
  struct Line {
    std::vector<uint8_t> table;
    std::vector<int> sounds;  // per tile, the effect of its frame (-1 none)
  };
  const Line ends_with_tile{{0x42, 0x50, kBlank, 0x53, 0x80}, {0xCB, -1, 0xCB}};
  const Line ends_blank{{0xE0, 0x54, kBlank, 0x80}, {0xCB, 0xDD}};
  for (const Writer& w : {Writer{write_tiles_rows_0_7, 0x9C, false}, Writer{write_tiles_rows_8_15, 0x9D, false},
                          Writer{write_tiles_rows_16_23, 0x9E, false}, Writer{write_tiles_rows_0_7_with_sound, 0x9C, true},
                          Writer{write_tiles_rows_8_15_with_sound, 0x9D, true},
                          Writer{write_tiles_rows_16_23_with_sound, 0x9E, true}}) {
    for (const Line* line : {&ends_with_tile, &ends_blank}) {
      SCOPED_TRACE(testing::Message() << std::hex << w.entry << " line at " << int(line->table[0]));
      Machines m(QV_TEST_COLOUR);
      QVContext* c = m.dispatched.get();
      closing_section_fixture(m, [&](QVContext* x) {
        for (size_t i = 0; i < line->table.size(); ++i) memory(x, uint16_t(w_tally_record + i)) = line->table[i];
        put(x, w_timeline_phase, {1, 0, 12, 0});  // phase, index, step, timer
      });
      const auto before = [](QVContext* x) {
        x->h = uint8_t(w_tally_record >> 8);
        x->l = uint8_t(w_tally_record);
        put(x, w_vram_queue, {0, 0x99, 0x99, 0x99, 0x99, 0x99});
      };
      std::vector<int> write_frames;
      const size_t tiles = line->table.size() - 2;
      const int frames = timeline_step_frames(m, w.entry, 200, [&](QVContext* x, int frame) {
        if (memory(x, w_vram_queue) == 0) {
          EXPECT_EQ(requested_sound_effect(x), -1) << "frame " << frame;
          return;
        }
        const size_t tile = write_frames.size();
        write_frames.push_back(frame);
        ASSERT_LT(tile, tiles);
        EXPECT_EQ(memory_bytes(x, w_vram_queue, w_vram_queue + 5),
                  (std::vector<uint8_t>{1, w.page, uint8_t(line->table[0] + tile), line->table[tile + 1], 0x80}));
        EXPECT_EQ(requested_sound_effect(x), w.sound ? line->sounds[tile] : -1) << "tile " << tile;
      }, before);
      std::vector<int> expected;
      for (size_t i = 1; i <= tiles; ++i) expected.push_back(int(8 * i));
      EXPECT_EQ(write_frames, expected);
      EXPECT_EQ(frames, expected.back());
      expect_bytes(c, {{w_timeline_phase, 0}, {w_timeline_index, 0}, {w_timeline_step, 13}, {w_timeline_timer, 0}});
      expect_rom_code_translated(c);
    }
  }
}

// The glide's delta: entry w_timeline_timer of the table while the timer is
// below 9, entry 0 from then on; B 0 and C the index.
TEST(SceneGlides, DeltaIsTheTimersEntryThenTheSteadyOne) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  for (const uint16_t table : {glide_deltas_right, glide_deltas_left}) {
    for (int timer = 0; timer <= 12; ++timer) {
      call_on_both(m, glide_delta, [&](QVContext* x) {
        in_closing_section(x, 0);
        memory(x, w_timeline_timer) = uint8_t(timer);
        x->h = uint8_t(table >> 8);
        x->l = uint8_t(table);
      }, {});
      const int index = timer < 9 ? timer : 0;
      EXPECT_EQ(c->a, rom_byte(0x16, table + index)) << std::hex << table << " timer " << timer;
      EXPECT_EQ(bc(c), index) << std::hex << table << " timer " << timer;
    }
  }
  expect_rom_code_translated(c);
}

// An actor's X glides by the delta; when it comes to $F0 (off the left edge)
// its frame byte turns to $0F.
TEST(SceneGlides, ActorGlidesHideTheActorAtF0) {
  struct Case {
    uint16_t glide;
    uint8_t timer, x, x_after, frame_after;
  };
  const uint16_t x_byte = w_scene_actor_8 + 1;
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  for (const Case& k : {Case{glide_actor_left, 9, 0xF4, 0xF2, 3}, Case{glide_actor_left, 0x20, 0xF2, 0xF0, 0x0F},
                        Case{glide_actor_right, 9, 0x10, 0x12, 3}, Case{glide_actor_right, 9, 0xEE, 0xF0, 0x0F},
                        Case{glide_actor_left, 9, 0x01, 0xFF, 3}}) {
    const uint8_t steady = rom_byte(0x16, 0x6F4A);
    call_on_both(m, k.glide, [&](QVContext* x) {
      in_closing_section(x, 0);
      memory(x, w_timeline_timer) = k.timer;
      put(x, x_byte, {k.x, 3});
      x->h = uint8_t(x_byte >> 8);
      x->l = uint8_t(x_byte);
    }, {});
    SCOPED_TRACE(testing::Message() << std::hex << k.glide << " from " << int(k.x));
    EXPECT_EQ(std::abs(int8_t(k.x_after - k.x)), steady) << "the steady delta";
    expect_bytes(c, {{x_byte, k.x_after}, {uint16_t(x_byte + 1), k.frame_after}});
  }
  expect_rom_code_translated(c);
}

// The upper area glides right and the lower left; whenever the upper area's
// X comes to a multiple of 8, the VRAM queue blanks rows 3 and 4 at column
// (upper X / 8 - 8) mod 32 and rows 7, 6 and 8 at column (lower X / 8 - 8)
// mod 32, in this order.
TEST(SceneGlides, AreasGlideApartAndBlankTheColumnsTheyLeave) {
  struct Case {
    uint8_t upper, lower, upper_after, lower_after;
    std::vector<uint8_t> queue;
  };
  const std::vector<uint8_t> untouched = {0, 0x99, 0x99};
  const auto blanks = [](uint8_t c1, uint8_t c2) {
    return std::vector<uint8_t>{1,    0x9C, uint8_t(0x60 + c1), kBlank, 0x9C, uint8_t(0x80 + c1), kBlank,
                                0x9C, uint8_t(0xE0 + c2), kBlank, 0x9C, uint8_t(0xC0 + c2), kBlank,
                                0x9D, c2, kBlank, 0x80};
  };
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  for (const Case& k : {Case{0x46, 0xA0, 0x48, 0x9E, blanks(1, 11)}, Case{0x44, 0xA0, 0x46, 0x9E, untouched},
                        Case{0xFE, 0x02, 0x00, 0x00, blanks(24, 24)}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(k.upper) << " " << int(k.lower));
    call_on_both(m, glide_areas_and_blank_columns, [&](QVContext* x) {
      in_closing_section(x, 0);
      memory(x, w_timeline_timer) = 9;
      memory(x, w_raster_upper_scx) = k.upper;
      memory(x, w_raster_lower_scx) = k.lower;
      for (uint16_t i = 0; i < 17; ++i) memory(x, uint16_t(w_vram_queue + i)) = i == 0 ? 0 : 0x99;
    }, {});
    expect_bytes(c, {{w_raster_upper_scx, k.upper_after}, {w_raster_lower_scx, k.lower_after}});
    EXPECT_EQ(memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + k.queue.size())), k.queue);
  }
  expect_rom_code_translated(c);
}

}  // namespace
