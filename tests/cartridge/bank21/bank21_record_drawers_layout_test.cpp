// Where the bank-21 screens' sprite-record drawers and the data behind them
// stand: the wrappers and cores at their addresses, the pause menu's window
// streams, the three frame tables with their frames, and the translated unit.

#include "support/code_layout.h"
#include "support/translated_regions.h"
#include "support/unit_stubs.h"

namespace {

constexpr uint8_t kBank = 0x21;

TEST(Bank21RecordDrawersLayout, RoutinesAtTheirAddresses) {
  expect_labels_at(kBank, {{0x7873, draw_pause_cursor_record},
                           {0x788A, draw_menu_record_0},
                           {0x7892, draw_menu_record_1},
                           {0x789A, draw_menu_record_2},
                           {0x78A2, draw_menu_record_3},
                           {0x78AA, draw_menu_records_5_and_4},
                           {0x78B3, draw_menu_record_4},
                           {0x78BB, draw_prompt_cursor_record},
                           {0x78C3, draw_screen_record},
                           {0x78D1, draw_map_record}});
  expect_straight_runs(
      kBank, {{0x7873,
               {0x7878, 0x788A, 0x788D, 0x7892, 0x789A, 0x78A2, 0x78AA, 0x78B3, 0x78BB, 0x78BE, 0x78C1, 0x78C3, 0x78C6,
                0x78C8, 0x78C9, 0x78CD, 0x78CF, 0x78D1, 0x78D3, 0x78D4, 0x78D5, 0x78D7, 0x78E9, 0x78EA, 0x78F5, 0x78FA},
               {0x7875, 0x788B, 0x7893, 0x789B, 0x789E, 0x78A3, 0x78AB, 0x78C0, 0x78C5, 0x78D2}}});
  expect_fixed_operands(kBank, {{0x78D1, 0x78F2, 0xCD, 0x04CE, "the metasprite drawer"}});
  EXPECT_EQ(decode_to(kBank, 0x7873, 0x78FB), 0x78FBu);
}

// Each window stream fills the whole 32x32 map and ends where the next
// stretch begins.
TEST(Bank21RecordDrawersLayout, WindowStreamsFillTheWholeMap) {
  for (const auto& [stream, end] : {std::pair{0x78FB, 0x7A40}, std::pair{0x7A40, 0x7A9E}}) {
    const DecodedStream decoded = decode_stream(kBank, uint16_t(stream));
    EXPECT_EQ(decoded.bytes.size(), 1024u) << std::hex << stream;
    EXPECT_EQ(decoded.end, uint16_t(end)) << std::hex << stream;
  }
}

// The frame tables: how many sprites each frame has, where the frames lie and
// where the last one ends.
TEST(Bank21RecordDrawersLayout, FrameTablesAndTheirFrames) {
  struct Table {
    uint16_t address;
    std::vector<int> sprites;
    std::vector<uint16_t> frames;  // where they lie, when the game fixes it
    uint16_t end;
  };
  for (const Table& t : {Table{0x7A9E, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3}, {0x7AB6}, 0x7B4E},
                         Table{0x7B66,
                               {9, 8, 12, 12, 8, 8, 8, 8, 10},
                               {0x7B78, 0x7B9D, 0x7BBE, 0x7BEF, 0x7C20, 0x7C41, 0x7C62, 0x7C83, 0x7CA4},
                               0x7CCD},
                         Table{0x7CD1, {5, 5}, {0x7CD5, 0x7CEA}, 0x7CFF}}) {
    uint16_t end = 0;
    for (size_t frame = 0; frame < t.sprites.size(); ++frame) {
      const uint16_t at = rom_word(kBank, uint32_t(t.address + 2 * frame));
      if (frame < t.frames.size()) {
        EXPECT_EQ(at, t.frames[frame]) << std::hex << t.address << " frame " << frame;
      }
      end = uint16_t(at + 4 * t.sprites[frame]);
      EXPECT_EQ(rom_byte(kBank, end), 0x80) << std::hex << t.address << " frame " << frame;
      end = uint16_t(end + 1);
    }
    EXPECT_EQ(end, t.end) << std::hex << t.address;
  }
}

TEST(Bank21RecordDrawersLayout, TranslatedUnit) {
  expect_translated_regions(
      kBank, {{"body", 0x7873, {0x7875, 0x788A, 0x788B, 0x7892, 0x7893, 0x789A, 0x789B, 0x789E, 0x78A2, 0x78A3, 0x78AA,
                                0x78AB, 0x78B3, 0x78BB, 0x78C0, 0x78C3, 0x78C5, 0x78C6, 0x78C8, 0x78C9, 0x78CD, 0x78D1,
                                0x78D2, 0x78EA, 0x78F5, 0x78FA, 0x7921, 0x7922, 0x7928, 0x7931, 0x794E, 0x7957, 0x79C5,
                                0x79C6, 0x79C9, 0x79CD, 0x79D9, 0x79E0, 0x79E8, 0x79EA, 0x79F2, 0x7A04, 0x7A0E, 0x7A12,
                                0x7A14, 0x7A18, 0x7A1B, 0x7A20, 0x7A23, 0x7A38, 0x7A9E}}});
  // Instructions of the code that resume through entries in the data block.
  expect_dispatched_to(kBank, {{0x78BE, 0x78BE, "func_21_7931"},
                               {0x78C1, 0x78C1, "func_21_7931"},
                               {0x78CF, 0x78CF, "func_21_79f2"},
                               {0x78D7, 0x78E9, "func_21_79f2"}});
}

}  // namespace
