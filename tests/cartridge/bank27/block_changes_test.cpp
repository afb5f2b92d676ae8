// One pending block change into four cells of the BG update queue, and the
// whole-view fill's copies of its columns.

#include <map>

#include "support/level_state.h"

namespace {

// The queue holding 3 cells already; the block table's entry of code k holds
// tiles 4k..4k+3, the attribute table's 0x80 + 4k...
void block_tables(QVContext* c) {
  for (int i = 0; i < 0x200; ++i) {
    memory(c, uint16_t(w_block_table + i)) = uint8_t(i);
    wram_byte(c, 4, uint16_t(w_block_attr_table + i)) = uint8_t(0x80 | i);
  }
  memory(c, w_bg_map_updates) = 3;
  memory(c, w_bg_update_addr_len) = 6;
  memory(c, h_sram_bank) = 0;
}

struct Change {
  uint8_t unfolded_page, column;
  int bank;
  uint8_t page;
  uint8_t code;
  uint16_t top_left;
};

void expect_four_cells(QVContext* c, int first, const Change& t, bool colour) {
  const uint16_t right = uint16_t((t.top_left & ~0x1F) | ((t.top_left + 1) & 0x1F));
  const uint16_t below = uint16_t((t.top_left + 0x20) & ~0x0400);
  const uint16_t addresses[4] = {t.top_left, right, below, uint16_t(below + 1)};
  const int offset = 4 * (t.code & 0x7F);
  for (int i = 0; i < 4; ++i) {
    const int cell = first + i;
    EXPECT_EQ(memory(c, uint16_t(w_bg_update_addrs + 2 * cell)) << 8 | memory(c, uint16_t(0xC38B + 2 * cell)),
              addresses[i]) << cell;
    EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + cell)), uint8_t(offset + i)) << cell;
    if (colour) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + cell)), uint8_t(0x80 | (offset + i))) << cell;
    }
  }
}

TEST(BlockChange, FourCellsOfTheQueuedBlock) {
  const Change changes[] = {
      {0xA5, 0x10, 1, 0xA5, 0x23, 0x9940},
      {0xE5, 0x21, 3, 0xA5, 0x05, 0x9942},  // bank 3, page 0xA5
      {0xB0, 0x21, 1, 0xB0, 0x05, 0x9802},  // row 16 maps like row 0
      {0xCA, 0x07, 2, 0xAA, 0x85, 0x9A8E},  // the marker bit does not count
  };
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Change& t : changes) {
      QVContextPtr ctx = run_level_routine(model, apply_block_change, [&](QVContext* c) {
        block_tables(c);
        map_cell(c, t.bank, t.page, t.column) = t.code;
        memory(c, w_block_change_read_index) = 0x06;
        put(c, 0xC306, {t.unfolded_page, t.column});
        qv_write8(c, 0xFF70, 2);
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << model_name(model) << " " << std::hex << int(t.unfolded_page));
      expect_four_cells(c, 3, t, is_colour(model));
      EXPECT_EQ(memory(c, w_bg_map_updates), 7);
      EXPECT_EQ(memory(c, w_bg_update_addr_len), 14);
      EXPECT_EQ(memory(c, 0xC306), 0) << "the slot freed";
      EXPECT_EQ(memory(c, 0xC307), 0);
      EXPECT_EQ(memory(c, w_block_change_read_index), 0x08);
      EXPECT_EQ(memory(c, w_query_sram_bank), t.bank);
      EXPECT_EQ(memory(c, h_sram_bank), t.bank) << "the cell's bank stays mapped";
      EXPECT_EQ(memory(c, w_stream_vram_addr) << 8 | memory(c, 0xC63E), t.top_left);
      if (is_colour(model)) {
        EXPECT_EQ(c->wram_bank, 1);
      }
    }
  }
}

TEST(BlockChange, FreeSlotAndTheRingsEnd) {
  // A free slot at the read index leaves everything, though later slots wait.
  QVContextPtr idle = run_level_routine(QV_TEST_COLOUR, apply_block_change, [](QVContext* c) {
    block_tables(c);
    memory(c, w_block_change_read_index) = 0x04;
    put(c, 0xC304, {0x00, 0x00, 0xA1, 0x02});
  });
  EXPECT_EQ(memory(idle.get(), w_block_change_read_index), 0x04);
  EXPECT_EQ(memory(idle.get(), w_bg_map_updates), 3);
  EXPECT_EQ(memory(idle.get(), h_sram_bank), 0);
  EXPECT_EQ(memory(idle.get(), 0xC306), 0xA1);

  // The last slot wraps the read index to 0; two changes of one cell give
  // the cell's final code twice.
  QVContextPtr twice = run_level_routine(QV_TEST_MONOCHROME, apply_block_change, [](QVContext* c) {
    block_tables(c);
    map_cell(c, 1, 0xA3, 0x04) = 0x11;
    memory(c, w_block_change_read_index) = 0x0E;
    put(c, 0xC30E, {0xA3, 0x04});
    put(c, w_block_change_ring, {0xA3, 0x04});
    call_routine(c, apply_block_change, Engine::interpreter);
  });
  QVContext* c = twice.get();
  EXPECT_EQ(memory(c, w_block_change_read_index), 0x02);
  const Change cell{0xA3, 0x04, 1, 0xA3, 0x11, 0x98C8};
  expect_four_cells(c, 3, cell, false);
  expect_four_cells(c, 7, cell, false);
}

// The fill copies each of the 32 columns that 0B:406F leaves in the queue,
// the stream camera 8 pixels further right each time, downwards from
// w_stream_vram_addr, 9C00 wrapping to 9800; it empties the queue and leaves
// the stream camera as it found it.
constexpr int kViewColumns = 32;

void view_fixture(QVContext* c, int columns_on) {
  qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
  const uint16_t x = uint16_t(0x02F8 + 8 * columns_on);
  put(c, w_stream_cam_y, {0x01, 0x23, uint8_t(x >> 8), uint8_t(x)});
  put(c, w_stream_vram_addr, {0x9B, 0xE3});
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
}

// The VRAM cells of both banks that the columns of 0B:406F give, each
// column run on its own from its camera position; a later column's cell wins.
std::map<std::pair<int, uint16_t>, uint8_t> expected_view(int model) {
  std::map<std::pair<int, uint16_t>, uint8_t> cells;
  for (int column = 0; column < kViewColumns; ++column) {
    QVContextPtr one =
        run_level_routine(model, queue_stream_column, [&](QVContext* c) { view_fixture(c, column); });
    uint16_t at = word_at(one.get(), w_stream_vram_addr);
    for (int i = 0; i < 23; ++i) {
      cells[{0, at}] = memory(one.get(), uint16_t(w_bg_update_tiles + i));
      if (is_colour(model)) cells[{1, at}] = memory(one.get(), uint16_t(w_bg_update_attrs + i));
      at = uint16_t(at + 0x20);
      if (at >= 0x9C00) at = uint16_t(at - 0x400);
    }
  }
  return cells;
}

TEST(WholeViewFill, CopiesColumnsAndRestoresTheStreamCamera) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, fill_whole_view, [](QVContext* c) { view_fixture(c, 0); });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model_name(model));
    for (const auto& [cell, tile] : expected_view(model)) {
      EXPECT_EQ(vram_bank_byte(c, cell.first, cell.second), tile) << cell.first << ":" << std::hex << cell.second;
    }
    if (is_colour(model)) {
      EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0);
      EXPECT_EQ(c->wram_bank, 1);
    }
    EXPECT_EQ(memory(c, w_bg_map_updates), 0);
    EXPECT_EQ(memory(c, w_bg_update_addr_len), 0);
    EXPECT_EQ(memory(c, w_stream_fill_count), 0) << "32 columns";
    expect_bytes(c, {{w_stream_cam_y, 0x01}, {0xC639, 0x23}, {w_stream_cam_x, 0x02}, {0xC63B, 0xF8}});
    expect_bytes(c, {{w_stream_saved_cam, 0x01}, {0xC652, 0x23}, {0xC653, 0x02}, {0xC654, 0xF8}});
  }
}

}  // namespace
