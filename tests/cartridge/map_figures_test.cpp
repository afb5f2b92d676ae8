// The level-selection map's figures of progress mode 2 on both engines: which
// figures each scroll position animates and draws, the blink of 12 calls in
// 20, and record 1's frames.

#include <algorithm>
#include <vector>

#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kSceneFrames = 0x724C;  // bank 02's frame table of the scene records

// The nine figures as the map's set-up places them: record address, Y, X,
// frame, attribute XOR.
struct Figure {
  uint16_t record;
  uint8_t y, x, frame, attr;
};

constexpr Figure kFigures[] = {
    {w_scene_sprites + 0x08, 0xF0, 0x18, 0x0F, 0x03}, {w_scene_sprites + 0x10, 0xF0, 0x90, 0x0B, 0x01}, {w_scene_sprites + 0x18, 0x98, 0x48, 0x14, 0x04},
    {w_scene_sprites + 0x20, 0x50, 0x80, 0x16, 0x04}, {w_scene_sprites + 0x28, 0xC8, 0x38, 0x17, 0x04}, {w_scene_sprites + 0x30, 0x28, 0x50, 0x17, 0x04},
    {w_scene_sprites + 0x38, 0x38, 0x88, 0x15, 0x04}, {w_scene_sprites2, 0x98, 0x70, 0x18, 0x04}, {w_scene_sprites2 + 0x08, 0xD8, 0x40, 0x19, 0x04},
};
constexpr int kRecord1 = 0;

void map_fixture(QVContext* c, uint16_t scroll, uint8_t progress_mode = 2, uint8_t frame_counter = 1) {
  map_rom_bank(c, kBank);
  for (const Figure& f : kFigures) put(c, f.record, {0, f.y, 0, f.x, f.frame, f.attr, 0, 0});
  memory(c, w_progress_mode) = progress_mode;
  memory(c, h_scroll_y_high) = uint8_t(scroll >> 8);
  memory(c, h_scroll_y) = uint8_t(scroll);
  memory(c, h_scroll_x) = 0;
  memory(c, w_frame_counter) = frame_counter;
  memory(c, w_oam_fill_index) = 0;
  preset_shadow_oam(c);
}

// The shadow-OAM bytes the figures in `drawn` take, in the order of the
// drawing: records 1 and 2, then the blinking ones.
int oam_bytes_of(const std::vector<int>& drawn) {
  int bytes = 0;
  for (int n : drawn) bytes += 4 * int(frame_entries_of(2, kSceneFrames, kFigures[n].frame).size());
  return bytes;
}

// From the set-up (counters 0) one frame at each scroll position: a figure
// in view counts and is drawn, one out of view neither; record 2's counter
// belongs to its own animation step.
TEST(MapFigures, EachScrollPositionShowsItsFigures) {
  struct Case {
    uint16_t scroll;
    std::vector<int> in_view;  // indices into kFigures
  };
  for (const Case& t :
       {Case{0x0000, {2, 3, 4}}, Case{0x004F, {2, 3, 4}}, Case{0x0050, {2, 4}}, Case{0x0087, {2, 4}},
        Case{0x0088, {2, 4, 5, 6}}, Case{0x0097, {2, 4, 5, 6}}, Case{0x0098, {4, 5, 6}}, Case{0x00C8, {5, 6}},
        Case{0x0100, {5, 6, 7, 8}}, Case{0x0120, {5, 6, 7, 8}}, Case{0x014F, {5, 6, 7, 8}},
        Case{0x0150, {0, 1, 5, 6, 7, 8}}, Case{0x0170, {0, 1, 5, 6, 7, 8}}}) {
    SCOPED_TRACE(testing::Message() << "scroll " << std::hex << t.scroll);
    QVContextPtr ctx =
        run_on_both_engines(QV_TEST_MONOCHROME, animate_map_figures, [&](QVContext* c) { map_fixture(c, t.scroll); });
    QVContext* c = ctx.get();
    for (int n = 2; n < 9; ++n) {
      const bool in_view = std::count(t.in_view.begin(), t.in_view.end(), n) > 0;
      EXPECT_EQ(memory(c, uint16_t(kFigures[n].record + 7)), in_view ? 1 : 0) << "figure " << n;
    }
    EXPECT_EQ(memory(c, w_oam_fill_index), oam_bytes_of(t.in_view));
  }
}

// Outside progress mode 2 nothing moves and nothing is drawn, wherever the view.
TEST(MapFigures, OnlyInProgressModeTwo) {
  for (uint8_t mode : {uint8_t(0), uint8_t(1), uint8_t(3)}) {
    for (uint16_t scroll : {uint16_t(0x0000), uint16_t(0x0100), uint16_t(0x0160)}) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, animate_map_figures,
                                             [&](QVContext* c) { map_fixture(c, scroll, mode, 0); });
      QVContext* c = ctx.get();
      for (const Figure& f : kFigures) {
        EXPECT_EQ(memory_bytes(c, f.record, uint16_t(f.record + 8)),
                  (std::vector<uint8_t>{0, f.y, 0, f.x, f.frame, f.attr, 0, 0}))
            << int(mode) << " " << scroll;
      }
      expect_shadow_oam(c, {}, "no figure");
    }
  }
}

// A blinking figure's counter runs 0-19: drawn while the new count is below
// 12 (and at the restart to 0), left out from 12 to 19.
TEST(MapFigures, BlinkDrawsTwelveCallsOfTwenty) {
  struct Case {
    uint8_t before, after;
    bool drawn;
  };
  for (const Case& t : {Case{0, 1, true}, Case{10, 11, true}, Case{11, 12, false}, Case{18, 19, false},
                        Case{19, 0, true}, Case{0x30, 0, true}}) {
    for (const auto& [routine, figure] : {std::pair<uint16_t, int>{blink_record_3, 2}, {blink_scene2_record_1, 8}}) {
      SCOPED_TRACE(testing::Message() << "figure " << figure << " counter " << int(t.before));
      QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, routine, [&](QVContext* c) {
        map_fixture(c, figure == 2 ? 0x0010 : 0x0110);
        memory(c, uint16_t(kFigures[figure].record + 7)) = t.before;
      });
      EXPECT_EQ(memory(ctx.get(), uint16_t(kFigures[figure].record + 7)), t.after);
      EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), t.drawn ? oam_bytes_of(std::vector<int>{figure}) : 0);
    }
  }
}

// Record 1 steps its frame on frames whose counter is a multiple of 8, from
// 12 back to 0F; on other frames it keeps it.
TEST(MapFigures, RecordOneCyclesItsFourFrames) {
  struct Case {
    uint8_t frame, frame_counter, after;
  };
  for (const Case& t : {Case{0x0F, 0x00, 0x10}, Case{0x11, 0x08, 0x12}, Case{0x12, 0xF0, 0x0F}, Case{0x10, 0x07, 0x10},
                        Case{0x12, 0x01, 0x12}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, animate_map_records_1_and_2, [&](QVContext* c) {
      map_fixture(c, 0x0150, 2, t.frame_counter);
      memory(c, uint16_t(kFigures[kRecord1].record + 4)) = t.frame;
    });
    EXPECT_EQ(memory(ctx.get(), uint16_t(kFigures[kRecord1].record + 4)), t.after)
        << std::hex << int(t.frame) << " " << int(t.frame_counter);
  }
}

}  // namespace
