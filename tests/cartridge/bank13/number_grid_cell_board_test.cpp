// The number grid's board from fixture states on both engines: a cell
// uncovered and covered again (cell 9 is bit 0 of the mask's second byte),
// the cover figure placed on a cell, and the shuffle of the cell pictures.

#include "support/card_game.h"
#include "support/code_layout.h"

namespace {

constexpr uint16_t kCellPictures = 0x6871;
const std::vector<uint8_t> kRevealOrder{5, 9, 8, 1, 2, 3, 4, 6, 7};
const std::vector<uint8_t> kShuffleOrder{3, 1, 4, 9, 5, 2, 6, 8, 7};

void put_bytes(QVContext* c, uint16_t address, const std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) memory(c, uint16_t(address + i)) = bytes[i];
}

std::vector<uint8_t> cell_mask(QVContext* c) { return memory_bytes(c, w_cell_mask, uint16_t(w_cell_mask + 2)); }

// The figure's Y and X on cell n.
std::vector<uint8_t> cell_position(int cell) {
  return {uint8_t(0x38 + 0x10 * ((cell - 1) / 3)), uint8_t(0x28 + 0x10 * ((cell - 1) % 3))};
}

// The next cell of the order loses its bit, the index steps (the ninth to
// $80), and the cover figure opens on the cell.
TEST(NumberGridCellBoard, UncoverTheNextCell) {
  struct Case {
    uint8_t index, cell;
    std::vector<uint8_t> mask;
    uint8_t next_index;
  };
  for (const Case& t : {Case{0, 5, {0xEF, 0x01}, 1}, Case{1, 9, {0xFF, 0x00}, 2}, Case{2, 8, {0x7F, 0x01}, 3},
                        Case{3, 1, {0xFE, 0x01}, 4}, Case{8, 7, {0xBF, 0x01}, 0x80}}) {
    SCOPED_TRACE(testing::Message() << "index " << int(t.index));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, uncover_next_cell, [&](QVContext* c) {
      put_bytes(c, w_reveal_order, kRevealOrder);
      memory(c, w_reveal_index) = t.index;
      put(c, w_cell_mask, {0xFF, 0x01});
      memory(c, w_reveal_tick) = 5;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_cell_current), t.cell);
    EXPECT_EQ(cell_mask(c), t.mask);
    EXPECT_EQ(memory(c, w_reveal_index), t.next_index);
    EXPECT_EQ(memory(c, w_reveal_tick), 0);
    EXPECT_EQ(memory_bytes(c, w_actor3, uint16_t(w_actor3 + 2)), cell_position(t.cell));
    EXPECT_EQ(actor_set(c, w_actor3), (ActorSet{2, 6, 1}));
  }
}

// The cell's bit set again and the figure hidden; with no current cell
// nothing changes, the figure included.
TEST(NumberGridCellBoard, CoverTheCurrentCellAgain) {
  struct Case {
    uint8_t cell;
    std::vector<uint8_t> mask;
    ActorSet figure;
  };
  for (const Case& t : {Case{0, {0x00, 0x00}, {3, 6, 5}}, Case{9, {0x00, 0x01}, {0, 0, 0}},
                        Case{3, {0x04, 0x00}, {0, 0, 0}}, Case{8, {0x80, 0x00}, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "cell " << int(t.cell));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, close_current_cell, [&](QVContext* c) {
      memory(c, w_cell_current) = t.cell;
      put(c, w_cell_mask, {0x00, 0x00});
      put(c, uint16_t(w_actor3 + 4), {5, 6, 3});
    });
    EXPECT_EQ(cell_mask(ctx.get()), t.mask);
    EXPECT_EQ(actor_set(ctx.get(), w_actor3), t.figure);
  }
}

TEST(NumberGridCellBoard, CoverFigureCoversACellWithASound) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, cover_current_cell,
                                           [](QVContext* c) { memory(c, w_cell_current) = 6; });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory_bytes(c, w_actor3, uint16_t(w_actor3 + 2)), cell_position(6));
  EXPECT_EQ(actor_set(c, w_actor3), (ActorSet{3, 6, 1}));
  EXPECT_EQ(requested_sound_effect(c), 0xD3);
}

// The four tiles of cell picture `picture`.
std::vector<uint8_t> picture_tiles(int picture) {
  return rom_bytes_of(kCounterScreensBank, uint16_t(kCellPictures + 4 * picture), 4);
}

// The list of a shuffle tick: the cell's 2x2 tiles, high byte first, top row
// first, then the end byte.
std::vector<uint8_t> shuffle_list(int cell, const std::vector<uint8_t>& tiles) {
  const uint16_t top_left = uint16_t(0x9863 + 0x40 * ((cell - 1) / 3) + 2 * ((cell - 1) % 3));
  std::vector<uint8_t> list{1};
  int i = 0;
  for (const uint16_t at : {top_left, uint16_t(top_left + 1), uint16_t(top_left + 0x20), uint16_t(top_left + 0x21)}) {
    for (const uint8_t byte : {uint8_t(at >> 8), uint8_t(at), tiles[i++]}) list.push_back(byte);
  }
  list.push_back(0x80);
  return list;
}

// Nine ticks of four frames: each cell once, in the shuffle order, one D3 a
// tick, each list one of the pictures 0-8; the index back at 0.
TEST(NumberGridCellBoard, NineTicksChangeEachCellOnce) {
  std::vector<int> sound_frames[2], cells[2];
  int run = 0;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, shuffle_cell_pictures, 36,
      [](QVContext* c) {
        put_bytes(c, w_shuffle_order, kShuffleOrder);
        memory(c, w_shuffle_index) = 0;
        memory(c, w_state10_substep_timer) = 0;
      },
      [&](QVContext* c, int frame) {
        if (take_sound_effect(c) == 0xD3) sound_frames[run].push_back(frame);
        if (memory(c, w_vram_queue) == 1) {
          const int cell = memory(c, w_shuffle_cell);
          cells[run].push_back(cell);
          const std::vector<uint8_t> list = memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + 14));
          bool a_picture = false;
          for (int picture = 0; picture < 9; ++picture) a_picture |= list == shuffle_list(cell, picture_tiles(picture));
          EXPECT_TRUE(a_picture) << "frame " << frame;
        }
        if (frame == 36) ++run;
      });
  const std::vector<int> ticks{4, 8, 12, 16, 20, 24, 28, 32, 36};
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(sound_frames[r], ticks);
    EXPECT_EQ(cells[r], std::vector<int>(kShuffleOrder.begin(), kShuffleOrder.end()));
  }
  EXPECT_EQ(memory(ctx.get(), w_shuffle_index), 0);
}

// The picture is (DIV AND $0F) + 1 taken mod 9, from one read of the divider.
TEST(NumberGridCellBoard, PictureFollowsTheDivider) {
  const struct {
    uint8_t div, picture;
  } cases[] = {{0x08, 0}, {0x0F, 7}, {0xF8, 0}, {0x00, 1}, {0x37, 8}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "DIV " << int(k.div));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, shuffle_cell_pictures, [&](QVContext* c) {
      put_bytes(c, w_shuffle_order, kShuffleOrder);
      memory(c, w_shuffle_index) = 8;
      memory(c, w_state10_substep_timer) = 3;
      // Half a divider step early: the routine reads it some 250 cycles on.
      c->div_counter = uint16_t((k.div << 8) - 0x80);
    });
    EXPECT_EQ(memory_bytes(ctx.get(), w_vram_queue, uint16_t(w_vram_queue + 14)), shuffle_list(7, picture_tiles(k.picture)));
    EXPECT_EQ(memory(ctx.get(), w_shuffle_index), 0);
  }
}

// The figure w_actor6 drawn on each open cell at the cell's place, with
// w_cell_loop naming the cell, and nothing while its state is 0.
TEST(NumberGridCellBoard, OpenCellFiguresDrawnOnTheOpenCells) {
  struct Case {
    uint8_t state;
    std::vector<uint8_t> mask;
    std::vector<int> drawn;
  };
  for (const Case& t : {Case{0, {0x00, 0x00}, {}}, Case{1, {0xFF, 0x01}, {}}, Case{1, {0x5A, 0x00}, {1, 3, 6, 8, 9}},
                        Case{1, {0x00, 0x00}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
    SCOPED_TRACE(testing::Message() << "mask " << int(t.mask[0]) << " " << int(t.mask[1]));
    std::vector<int> drawn[2];
    int run = 0;
    QVContextPtr ctx = run_card_game_frames(
        QV_TEST_COLOUR, 1,
        [&](QVContext* c) {
          memory(c, uint16_t(w_actor6 + 6)) = t.state;
          put(c, w_cell_mask, {t.mask[0], t.mask[1]});
          memory(c, w_cell_loop) = 0x33;
        },
        [&](QVContext*, int, const CallRoutine& call) {
          call(draw_open_cell_figures);
          ++run;
        },
        [&](QVContext* c) {
          if (c->pc != draw_grid_actor6.address) return;
          const int cell = memory(c, w_cell_loop);
          drawn[run].push_back(cell);
          EXPECT_EQ(memory_bytes(c, w_actor6, uint16_t(w_actor6 + 2)), cell_position(cell));
        });
    EXPECT_EQ(drawn[0], t.drawn);
    EXPECT_EQ(drawn[1], t.drawn);
    EXPECT_EQ(memory(ctx.get(), w_cell_loop), t.state == 0 ? 0x33 : 0);
  }
}

}  // namespace
