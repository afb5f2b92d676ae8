// The sprite-record drawers of the bank-21 screens on both engines: each
// wrapper's record and frame table, placed minus the scroll by the map core
// or at the record's screen place by the screen core, in 8-bit arithmetic;
// records 5 then 4; and game state 5's blinking cursor.

#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kTitleFigures = 0x7B66, kPromptCursor = 0x7CD1, kPauseCursor = 0x7A9E;
constexpr uint8_t kScrollY = 0x30, kScrollX = 0x18;

struct Fields {
  uint8_t y, x, frame, attr;
};

uint16_t record_address(int n) { return uint16_t(w_scene_sprites + 8 * n); }

// Records 0-5, each with a place, frame and attribute XOR of its own; record
// 3's place wraps past 255 on both axes once the sprite offsets are added.
Fields fields(int n) {
  if (n == 3) return {0xF8, 0xFC, 7, 0x10};
  return {uint8_t(0x20 + 0x18 * n), uint8_t(0x30 + 0x10 * n), uint8_t(n + 1), uint8_t(n << 5)};
}

void records_fixture(QVContext* c, uint8_t index, uint8_t frame_counter = 0) {
  map_rom_bank(c, kBank);
  for (int n = 0; n < 6; ++n) {
    const Fields f = fields(n);
    put(c, record_address(n), {0xA0, f.y, 0xA2, f.x, f.frame, f.attr, 0xA6, 0xA7});
  }
  memory(c, h_scroll_y) = kScrollY;
  memory(c, h_scroll_x) = kScrollX;
  memory(c, w_frame_counter) = frame_counter;
  memory(c, w_oam_fill_index) = index;
  preset_shadow_oam(c);
}

// Record n's frame of TABLE as the drawer writes it from the shadow-OAM
// offset `index` on, its origin at (Y, X) + the sprite offsets, less SCROLL.
std::vector<std::pair<uint8_t, OamEntry>> entries_of(int n, uint16_t table, uint8_t index, bool scrolled,
                                                     uint8_t frame) {
  const Fields f = fields(n);
  const uint8_t y = uint8_t(f.y + 16 - (scrolled ? kScrollY : 0)), x = uint8_t(f.x + 8 - (scrolled ? kScrollX : 0));
  std::vector<std::pair<uint8_t, OamEntry>> entries;
  for (const OamEntry& e : frame_entries_of(kBank, table, frame)) {
    entries.push_back({index, {uint8_t(y + e[0]), uint8_t(x + e[1]), e[2], uint8_t(e[3] ^ f.attr)}});
    index = uint8_t(index + 4);
  }
  return entries;
}

// Each wrapper draws its record with the frame table it names, less the
// scroll, and moves the fill index past the entries (down on the colour
// model, which fills the shadow OAM from its end).
TEST(Bank21RecordDrawers, WrappersDrawTheirRecordsLessTheScroll) {
  struct Case {
    uint16_t wrapper;
    int record;
    uint16_t table;
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t :
         {Case{draw_menu_record_0, 0, kTitleFigures}, Case{draw_menu_record_1, 1, kTitleFigures},
          Case{draw_menu_record_2, 2, kTitleFigures}, Case{draw_menu_record_3, 3, kTitleFigures},
          Case{draw_menu_record_4, 4, kTitleFigures}, Case{draw_prompt_cursor_record, 0, kPromptCursor}}) {
      SCOPED_TRACE(testing::Message() << "record " << t.record << " table " << std::hex << t.table << " model "
                                      << model);
      const uint8_t index = model == QV_TEST_COLOUR ? 0x90 : 0x10;
      const Fields f = fields(t.record);
      const uint8_t frame = t.table == kPromptCursor ? 1 : f.frame;
      QVContextPtr ctx = run_on_both_engines(model, t.wrapper, [&](QVContext* c) {
        records_fixture(c, index);
        memory(c, uint16_t(record_address(t.record) + 4)) = frame;
      });
      QVContext* c = ctx.get();
      const int bytes = 4 * int(frame_entries_of(kBank, t.table, frame).size());
      expect_bytes(c, {{h_sprite_y, uint8_t(f.y + 16 - kScrollY)},
                       {h_sprite_x, uint8_t(f.x + 8 - kScrollX)},
                       {h_sprite_frame, frame},
                       {h_sprite_attr_xor, f.attr},
                       {w_oam_fill_index, uint8_t(model == QV_TEST_COLOUR ? index - bytes : index + bytes)}});
      if (model == QV_TEST_MONOCHROME)
        expect_shadow_oam(c, entries_of(t.record, t.table, index, true, frame), "record");
    }
  }
}

// 78AA puts record 5's entries into the shadow OAM before record 4's.
TEST(Bank21RecordDrawers, RecordFiveThenRecordFour) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, draw_menu_records_5_and_4,
                                         [](QVContext* c) { records_fixture(c, 0x08); });
  std::vector<std::pair<uint8_t, OamEntry>> expected = entries_of(5, kTitleFigures, 0x08, true, fields(5).frame);
  const uint8_t after_5 = uint8_t(0x08 + 4 * expected.size());
  const auto record_4 = entries_of(4, kTitleFigures, after_5, true, fields(4).frame);
  expected.insert(expected.end(), record_4.begin(), record_4.end());
  expect_shadow_oam(ctx.get(), expected, "records 5 and 4");
  EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), 0x08 + 4 * expected.size());
}

// Game state 5's cursor (record 4) at its screen place, whatever the scroll:
// with frame 0B it shows while the frame counter's low four bits are 0-7,
// with any other frame on every call.
TEST(Bank21RecordDrawers, PauseCursorBlinksOnlyWithFrameB) {
  struct Case {
    uint8_t frame, frame_counter;
    bool drawn;
  };
  for (const Case& t :
       {Case{0x0B, 0x00, true}, Case{0x0B, 0x07, true}, Case{0x0B, 0x08, false}, Case{0x0B, 0x1F, false},
        Case{0x0B, 0xF3, true}, Case{0x03, 0x08, true}, Case{0x0A, 0x0F, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "frame " << int(t.frame) << " counter " << int(t.frame_counter));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, draw_pause_cursor_record, [&](QVContext* c) {
      records_fixture(c, 0x20, t.frame_counter);
      memory(c, uint16_t(record_address(4) + 4)) = t.frame;
    });
    const auto entries = entries_of(4, kPauseCursor, 0x20, false, t.frame);
    expect_shadow_oam(ctx.get(), t.drawn ? entries : std::vector<std::pair<uint8_t, OamEntry>>{}, "cursor");
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), t.drawn ? 0x20 + 4 * entries.size() : 0x20);
  }
}

}  // namespace
