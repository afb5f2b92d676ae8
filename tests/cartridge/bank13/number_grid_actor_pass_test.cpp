// Game state 10's actor pass from fixture states on both engines: the order
// in which the figures are drawn on each model, and the nine cells, each of
// which shows either its cover or its mark.

#include "support/card_game.h"
#include "support/level_state.h"

namespace {

// The routines the pass runs, by address.
constexpr uint16_t kPresenter = 0x624B, kFigure4 = 0x6350, kCovers = 0x5571, kLight = 0x6326, kFigure5 = 0x639F,
                   kMarks = 0x55D2, kFigure9 = 0x63F9, kFigure8 = 0x642A, kBlankRest = 0x1A1D;
constexpr uint16_t kCoverRunner = 0x62C8, kCoverDrawer = 0x630C, kMarkDrawer = 0x63D3;

// The machine at `address` of bank 13 (or of the home bank).
bool at(const QVContext* c, uint16_t address) {
  return c->pc == address && (address < 0x4000 || c->rom_bank == kCounterScreensBank);
}

// Every figure of the screen in a state it draws.
void every_figure_shown(QVContext* c) {
  for (const uint16_t record : {uint16_t(w_actor1), uint16_t(w_actor2), uint16_t(w_actor3), uint16_t(w_actor4),
                                uint16_t(w_actor5), uint16_t(w_actor6), uint16_t(w_actor7), uint16_t(w_actor8)}) {
    memory(c, uint16_t(record + 6)) = 1;
  }
  put(c, w_cell_mask, {0x5A, 0x01});
}

// The colour model draws w_actor4 before the presenter, the monochrome model
// after it; the rest follow in one order, the unfilled sprites blanked last.
TEST(NumberGridActorPass, FiguresInTheModelsOrder) {
  const uint16_t watched[] = {kPresenter, kFigure4, kCovers, kLight, kFigure5, kMarks, kFigure9, kFigure8, kBlankRest};
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model_name(model));
    std::vector<uint16_t> order[2];
    int run = -1;
    run_card_game_frames(
        model, 1, every_figure_shown,
        [&](QVContext*, int, const CallRoutine& call) {
          ++run;
          call(draw_number_grid_figures);
        },
        [&](QVContext* c) {
          for (const uint16_t routine : watched) {
            if (at(c, routine)) order[run].push_back(routine);
          }
        });
    const std::vector<uint16_t> first_two =
        model == QV_TEST_COLOUR ? std::vector<uint16_t>{kFigure4, kPresenter} : std::vector<uint16_t>{kPresenter, kFigure4};
    std::vector<uint16_t> expected = first_two;
    expected.insert(expected.end(), {kCovers, kLight, kFigure5, kMarks, kFigure9, kFigure8, kBlankRest});
    EXPECT_EQ(order[0], expected);
    EXPECT_EQ(order[1], expected);
  }
}

// What one frame's pass drew on the cells: the cover runner's call (cell
// number and place), then each cover and mark with the cell number it saw.
struct CellDrawing {
  std::vector<std::vector<uint8_t>> runner;
  std::vector<int> covers, marks;
  bool operator==(const CellDrawing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellDrawing& d) {
  out << "runner calls " << d.runner.size() << ", covers";
  for (const int cell : d.covers) out << ' ' << cell;
  out << ", marks";
  for (const int cell : d.marks) out << ' ' << cell;
  return out;
}

// The figure's Y and X on cell n.
std::vector<uint8_t> cell_position(int cell) {
  return {uint8_t(0x38 + 0x10 * ((cell - 1) / 3)), uint8_t(0x28 + 0x10 * ((cell - 1) % 3))};
}

// One frame a case, the mask and the two figures' states set before it, so
// each frame also shows the change from the frame before. A set bit shows the
// cell's cover, a clear one its mark (cell 9: bit 0 of the second byte only);
// a figure in state 0 shows on no cell, and the cover runner runs once at the
// first place with the cell number 0.
TEST(NumberGridActorPass, EachCellShowsItsCoverOrItsMark) {
  struct Case {
    uint8_t covers_state, marks_state, mask_low, mask_high;
    std::vector<int> covers, marks;
  };
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {1, 1, 0xFF, 0x01, all, {}},
      {1, 1, 0xEF, 0x01, {1, 2, 3, 4, 6, 7, 8, 9}, {5}},
      {1, 1, 0x5A, 0x01, {2, 4, 5, 7, 9}, {1, 3, 6, 8}},
      {1, 1, 0x00, 0xFE, {}, all},
      {1, 1, 0x01, 0x00, {1}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {0, 1, 0xFF, 0x00, {}, {9}},
      {1, 0, 0x00, 0x01, {9}, {}},
  };
  const int frames = int(std::size(cases));
  std::vector<CellDrawing> drawn[2];
  int run = -1;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, frames, [](QVContext* c) { memory(c, w_cell_loop) = 0x33; },
      [&](QVContext* c, int frame, const CallRoutine& call) {
        if (frame == 1) ++run;
        const Case& t = cases[frame - 1];
        memory(c, uint16_t(w_actor2 + 6)) = t.covers_state;
        memory(c, uint16_t(w_actor6 + 6)) = t.marks_state;
        put(c, w_cell_mask, {t.mask_low, t.mask_high});
        drawn[run].emplace_back();
        call(draw_number_grid_figures);
        EXPECT_EQ(memory(c, w_cell_loop), 0) << "frame " << frame;
      },
      [&](QVContext* c) {
        if (run < 0 || drawn[run].empty()) return;
        CellDrawing& d = drawn[run].back();
        const int cell = memory(c, w_cell_loop);
        if (at(c, kCoverRunner)) {
          d.runner.push_back({uint8_t(cell), memory(c, w_actor2), memory(c, uint16_t(w_actor2 + 1))});
        } else if (at(c, kCoverDrawer)) {
          d.covers.push_back(cell);
          EXPECT_EQ(memory_bytes(c, w_actor2, uint16_t(w_actor2 + 2)), cell_position(cell));
        } else if (at(c, kMarkDrawer)) {
          d.marks.push_back(cell);
          EXPECT_EQ(memory_bytes(c, w_actor6, uint16_t(w_actor6 + 2)), cell_position(cell));
        }
      });
  for (int frame = 0; frame < frames; ++frame) {
    const Case& t = cases[frame];
    CellDrawing expected{{}, t.covers, t.marks};
    if (t.covers_state) expected.runner.push_back({0, 0x28, 0x00});
    for (const auto& run_drawn : drawn) EXPECT_EQ(run_drawn[size_t(frame)], expected) << "frame " << frame + 1;
  }
}

}  // namespace
