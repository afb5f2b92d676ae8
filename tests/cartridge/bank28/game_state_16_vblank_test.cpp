// The play screen's VBlank work from fixture states: one request a VBlank,
// the priority queue first, the score digits before it; the routines of both
// queues with their cycle counts; the guards of the translated program on
// full queues and unknown codes.

#include <vector>

#include "support/code_layout.h"
#include "support/game_state_16.h"

namespace {

// The LCD off, so that every VRAM write lands; both queues as given.
void vblank_fixture(QVContext* c, std::vector<uint8_t> requests, std::vector<uint8_t> priority) {
  qv_write8(c, 0xFF40, 0x00);
  qv_write8(c, 0xFF4F, 0);
  requests.resize(8);
  priority.resize(8);
  for (int i = 0; i < 8; ++i) {
    memory(c, uint16_t(w_s16_request_queue + i)) = requests[size_t(i)];
    memory(c, uint16_t(w_s16_priority_queue + i)) = priority[size_t(i)];
  }
  memory(c, w_s16_score_redraw) = 0;
}

std::vector<uint8_t> queue(QVContext* c, uint16_t at) { return memory_bytes(c, at, uint16_t(at + 8)); }

// Two requests added in one frame take two VBlanks: the priority queue's
// first, the request queue standing still meanwhile.
TEST(GameState16VBlank, OneRequestAVBlankPriorityFirst) {
  QVContextPtr ctx = run_state_16_frames(QV_TEST_COLOUR, play_vblank_work, 2, [](QVContext* c) {
    vblank_fixture(c, {11}, {14});
    put(c, 0x9E8D, {0, 0, 0, 0, 0});
    put(c, 0x9824, {0, 0, 0});
  }, [](QVContext* c, int frame) {
    EXPECT_EQ(memory_bytes(c, 0x9E8D, 0x9E92), (std::vector<uint8_t>{0x8D, 0, 0x8E, 0, 0x8F})) << frame;
    EXPECT_EQ(queue(c, w_s16_priority_queue), std::vector<uint8_t>(8, 0)) << frame;
    if (frame == 1) {
      EXPECT_EQ(memory_bytes(c, 0x9824, 0x9827), (std::vector<uint8_t>{0, 0, 0}));
      EXPECT_EQ(memory(c, w_s16_request_queue), 11) << "unmoved";
    }
  });
  EXPECT_EQ(memory_bytes(ctx.get(), 0x9824, 0x9827), (std::vector<uint8_t>{0xC0, 0xFF, 0xFF}));
  EXPECT_EQ(queue(ctx.get(), w_s16_request_queue), std::vector<uint8_t>(8, 0));
}

// The digits first, then the request, in one VBlank; the redraw made once;
// slots 2-8 move down and slot 8 is cleared.
TEST(GameState16VBlank, DigitsThenRequestAndTheQueueMoves) {
  QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, play_vblank_work, [](QVContext* c) {
    vblank_fixture(c, {7, 8, 1, 2, 3, 4, 5, 6}, {});
    memory(c, w_s16_score_redraw) = 1;
    put(c, w_s16_digits_vram, {0x98, 0x2F});
    put(c, w_s16_score_tiles, {0xFF, 0xFF, 0x92, 0x81, 0xFF, 0xFF, 0x92, 0x91});
    for (uint16_t a = 0x8D30; a < 0x8D40; ++a) memory(c, a) = uint8_t(a);
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory_bytes(c, 0x982F, 0x9833), (std::vector<uint8_t>{0xFF, 0xFF, 0x92, 0x81}));
  EXPECT_EQ(memory_bytes(c, 0x984F, 0x9853), (std::vector<uint8_t>{0xFF, 0xFF, 0x92, 0x91}));
  EXPECT_EQ(memory_bytes(c, 0x8D10, 0x8D20), memory_bytes(c, 0x8D30, 0x8D40)) << "code 7: tile D3 over D1";
  EXPECT_EQ(queue(c, w_s16_request_queue), (std::vector<uint8_t>{8, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(memory(c, w_s16_score_redraw), 0);
}

// Codes 1-6: the top k - 1 segments of the gauge empty, the others filled,
// all twenty cells written; the cycles the game counts for each routine.
TEST(GameState16VBlank, GaugeCodesWriteAllTwentyCells) {
  const int cycles[6] = {396, 428, 428, 428, 428, 396};
  for (int code = 1; code <= 6; ++code) {
    SCOPED_TRACE(code);
    uint64_t before = 0;
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, rom_word(kGameState16Bank, 0x5243u + 2 * (code - 1)),
                                            [&](QVContext* c) {
                                              vblank_fixture(c, {}, {});
                                              before = cpu_cycles(c);
                                            });
    QVContext* c = ctx.get();
    EXPECT_EQ(cpu_cycles(c) - before, uint64_t(cycles[code - 1]));
    const uint8_t tiles[4] = {0x4F, 0x6F, 0x5F, 0x7F};
    const uint16_t columns[4] = {0x9881, 0x9882, 0x98A1, 0x98A2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int segment = 0; segment < 5; ++segment) {
        const uint16_t cell = uint16_t(columns[pass] + 0x40 * segment);
        EXPECT_EQ(memory(c, cell), segment < code - 1 ? 0xFF : tiles[pass]) << std::hex << cell;
      }
    }
  }
}

// The miss marks, left to right; the tile pictures, one tile of 16 bytes.
TEST(GameState16VBlank, MarkAndTileCodes) {
  struct Case {
    int code;
    std::vector<uint8_t> marks;
    uint16_t from, to;
    int cycles;
  };
  const Case cases[] = {{11, {0xC0, 0xFF, 0xFF}, 0, 0, 68},       {12, {0xC0, 0xC0, 0xFF}, 0, 0, 68},
                        {13, {0xC0, 0xC0, 0xC0}, 0, 0, 60},       {7, {}, 0x8D30, 0x8D10, 416},
                        {8, {}, 0x8D40, 0x8D20, 428},             {9, {}, 0x8D50, 0x8D10, 428},
                        {10, {}, 0x8D60, 0x8D20, 428}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.code);
    uint64_t before = 0;
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, rom_word(kGameState16Bank, 0x5243u + 2 * (t.code - 1)),
                                            [&](QVContext* c) {
                                              vblank_fixture(c, {}, {});
                                              put(c, 0x9824, {0xC0, 0xC0, 0xC0});
                                              for (uint16_t a = 0x8D10; a < 0x8D70; ++a) memory(c, a) = uint8_t(a * 7);
                                              before = cpu_cycles(c);
                                            });
    QVContext* c = ctx.get();
    EXPECT_EQ(cpu_cycles(c) - before, uint64_t(t.cycles));
    if (!t.marks.empty()) {
      EXPECT_EQ(memory_bytes(c, 0x9824, 0x9827), t.marks);
    }
    if (t.from) {
      for (int i = 0; i < 16; ++i) EXPECT_EQ(memory(c, uint16_t(t.to + i)), uint8_t((t.from + i) * 7)) << i;
    }
  }
}

// Plane clear then plane copy: colours 0 and 3 only; copy then clear: 0 and
// 1. Each with the game's cycle count, over the tiles each names.
TEST(GameState16VBlank, PlaneCodesChangeTheLinesLooks) {
  struct Case {
    int clear, copy;
    std::vector<uint16_t> tiles;
    int clear_cycles, copy_cycles;
  };
  const Case cases[] = {{1, 4, {0x8440, 0x8450, 0x8540, 0x8550}, 628, 624},
                        {3, 2, {0x8B00, 0x8B10, 0x8B20, 0x8B30, 0x8B40, 0x8B50, 0x8B60}, 1044, 1040},
                        {9, 8, {0x8960, 0x8970, 0x89A0, 0x8BA0}, 604, 600}};
  for (const Case& t : cases) {
    for (const bool copy_last : {true, false}) {
      SCOPED_TRACE(testing::Message() << t.clear << (copy_last ? " then copy" : " after copy"));
      const int first = copy_last ? t.clear : t.copy;
      const int second = copy_last ? t.copy : t.clear;
      QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, rom_word(kGameState16Bank, 0x5454u + 2 * (first - 1)),
                                              [&](QVContext* c) {
                                                vblank_fixture(c, {}, {});
                                                for (uint16_t a = 0x8400; a < 0x8C00; ++a) memory(c, a) = uint8_t(a * 13 + 5);
                                              });
      uint64_t before = cpu_cycles(ctx.get());
      QVContext* c = ctx.get();
      push_word(c, kReturnMarker);
      run_until(c, rom_word(kGameState16Bank, 0x5454u + 2 * (second - 1)), kReturnMarker, Engine::dispatcher);
      EXPECT_EQ(cpu_cycles(c) - before, uint64_t(copy_last ? t.copy_cycles : t.clear_cycles));
      for (const uint16_t tile : t.tiles) {
        for (int row = 0; row < 8; ++row) {
          const uint8_t plane0 = memory(c, uint16_t(tile + 2 * row));
          EXPECT_EQ(memory(c, uint16_t(tile + 2 * row + 1)), copy_last ? plane0 : 0) << std::hex << tile << " " << row;
        }
      }
    }
  }
}

// The cursor codes read the choice when served: frame tile at the chosen
// line, blank at the other; code 13 blanks both; the rotation codes.
TEST(GameState16VBlank, CursorAndRotationCodes) {
  struct Case {
    int code;
    uint8_t choice;
    uint16_t cells[3];
    uint8_t tiles[3];
    int cycles;
  };
  const Case cases[] = {{5, 0, {0x9C6A, 0x9C8A, 0}, {0x8D, 0xFF}, 96},      {5, 1, {0x9C6A, 0x9C8A, 0}, {0xFF, 0x8D}, 100},
                        {7, 0, {0x9C6A, 0x9C8A, 0}, {0x8F, 0xFF}, 108},     {6, 2, {0x9C6A, 0x9C8A, 0}, {0xFF, 0x8E}, 112},
                        {11, 0, {0x9D6A, 0x9D8A, 0}, {0x8E, 0xFF}, 108},    {10, 1, {0x9D6A, 0x9D8A, 0}, {0xFF, 0x8D}, 100},
                        {13, 0, {0x9D6A, 0x9D8A, 0}, {0xFF, 0xFF}, 108},    {13, 1, {0x9D6A, 0x9D8A, 0}, {0xFF, 0xFF}, 112},
                        {14, 0, {0x9E8D, 0x9E8F, 0x9E91}, {0x8D, 0x8E, 0x8F}, 88},
                        {15, 0, {0x9E8D, 0x9E8F, 0x9E91}, {0x8E, 0x8F, 0x8D}, 100},
                        {16, 0, {0x9E8D, 0x9E8F, 0x9E91}, {0x8F, 0x8D, 0x8E}, 100}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.code << " choice " << int(t.choice));
    uint64_t before = 0;
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, rom_word(kGameState16Bank, 0x5454u + 2 * (t.code - 1)),
                                            [&](QVContext* c) {
                                              vblank_fixture(c, {}, {});
                                              memory(c, w_s16_pause_choice) = t.choice;
                                              before = cpu_cycles(c);
                                            });
    QVContext* c = ctx.get();
    EXPECT_EQ(cpu_cycles(c) - before, uint64_t(t.cycles));
    for (int i = 0; i < 3 && t.cells[i]; ++i) EXPECT_EQ(memory(c, t.cells[i]), t.tiles[i]) << i;
  }
}

// A RAM routine that adds `codes` to a queue through `find_slot`, each add
// the call and the store of its code.
void adds_in_ram(QVContext* c, uint16_t find_slot, int codes) {
  uint16_t at = 0xC000;
  for (int code = 1; code <= codes; ++code) {
    put(c, at, {0xCD, uint8_t(find_slot), uint8_t(find_slot >> 8), 0x36, uint8_t(code)});
    at = uint16_t(at + 5);
  }
  memory(c, at) = 0xC9;
}

// Translated only (the interpreter runs the cartridge's unbounded scan):
// nine adds keep the first eight codes and leave the next byte alone.
TEST(GameState16Guards, FullQueueDropsTheAdd) {
  const std::vector<uint8_t> first_eight = {1, 2, 3, 4, 5, 6, 7, 8};
  using Queue = std::pair<uint16_t, uint16_t>;  // the slot finder, the queue
  for (const auto& [find_slot, at] : {Queue{find_request_slot, w_s16_request_queue},
                                      Queue{find_priority_slot, w_s16_priority_queue}}) {
    QVContextPtr ctx = run_translated_state_16_routine(QV_TEST_COLOUR, 0xC000, [&](QVContext* c) {
      vblank_fixture(c, {}, {});
      memory(c, uint16_t(at + 8)) = 0x5A;
      adds_in_ram(c, find_slot, 9);
    });
    EXPECT_EQ(queue(ctx.get(), at), first_eight) << std::hex << at;
    EXPECT_EQ(memory(ctx.get(), uint16_t(at + 8)), 0x5A) << "the byte past the queue";
  }
}

// Translated only: code 14 at the head of the request queue runs nothing and
// is shifted out; 17 at the priority queue's head likewise.
TEST(GameState16Guards, UnknownCodeIsShiftedOut) {
  QVContextPtr ctx = run_translated_state_16_routine(QV_TEST_MONOCHROME, play_vblank_work, [](QVContext* c) {
    vblank_fixture(c, {14, 11}, {});
    put(c, 0x9824, {0, 0, 0});
  });
  EXPECT_EQ(queue(ctx.get(), w_s16_request_queue), (std::vector<uint8_t>{11, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(memory_bytes(ctx.get(), 0x9824, 0x9827), (std::vector<uint8_t>{0, 0, 0}));
  ctx = run_translated_state_16_routine(QV_TEST_MONOCHROME, play_vblank_work, [](QVContext* c) {
    vblank_fixture(c, {11}, {17, 14});
  });
  EXPECT_EQ(queue(ctx.get(), w_s16_priority_queue), (std::vector<uint8_t>{14, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(memory(ctx.get(), w_s16_request_queue), 11) << "the request queue waits";
}

}  // namespace
