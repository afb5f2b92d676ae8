// The services of game state 16's screens from fixture states, on both
// engines: the score block written in VBlank, the tally and its BCD
// deduction, the best score kept and drawn, and the sprite records drawn and
// animated.

#include <string>
#include <vector>

#include "support/game_state_16.h"
#include "support/shadow_oam.h"
#include "tiles/tile_source.h"

namespace {

// The first tile of the play screen's image `name`.
uint8_t play_screen_tile(const std::string& name) {
  const QVTiles tiles =
      qv_read_tiles_file(std::string(QV_SOURCE_DIR) + "/cartridge/graphics/game_state_16_play_screen.tiles", {256, 0});
  EXPECT_TRUE(tiles.errors.empty());
  for (const QVTileImage& image : tiles.images) {
    if (image.name == name) return uint8_t(image.tile);
  }
  ADD_FAILURE() << name;
  return 0;
}

uint32_t bcd_counter6(QVContext* c) {
  return uint32_t(memory(c, w_bcd_counter6) << 16 | memory(c, w_bcd_counter6 + 1) << 8 | memory(c, w_bcd_counter6 + 2));
}

// The LCD off and both BG maps of VRAM bank 0 set to `fill`.
void fill_maps(QVContext* c, uint8_t fill) {
  qv_write8(c, 0xFF40, 0x00);
  for (uint32_t a = 0x9800; a < 0xA000; ++a) memory(c, uint16_t(a)) = fill;
}

void put_bcd_counter6(QVContext* c, uint32_t value) {
  put(c, w_bcd_counter6, {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}

// With a request the eight tiles go to the block's two rows in one page;
// without one the map keeps its cells.
TEST(GameState16Services, ScoreBlockWrittenOnRequest) {
  for (const uint8_t request : {1, 0}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, write_score_block, [&](QVContext* c) {
      fill_maps(c, 0x5A);
      memory(c, w_score_block_request) = request;
      put(c, w_score_block_addr, {0x98, 0x2F});
      put(c, w_score_block_tiles, {0xFF, 0xFF, 0x92, 0x81, 0xFF, 0xFF, 0x92, 0x91});
    });
    QVContext* c = ctx.get();
    const std::vector<uint8_t> untouched(4, 0x5A);
    EXPECT_EQ(memory_bytes(c, 0x982F, 0x9833), (request ? std::vector<uint8_t>{0xFF, 0xFF, 0x92, 0x81} : untouched));
    EXPECT_EQ(memory_bytes(c, 0x984F, 0x9853), (request ? std::vector<uint8_t>{0xFF, 0xFF, 0x92, 0x91} : untouched));
    EXPECT_EQ(memory(c, 0x9833), 0x5A);
    EXPECT_EQ(memory(c, 0x9853), 0x5A);
  }
}

// The deduction from w_bcd_counter6 with its borrow and its floor at 0.
TEST(GameState16Services, DeductionBorrowsAndStopsAtZero) {
  struct Case {
    uint32_t counter;
    uint16_t amount;
    uint32_t after;
  };
  for (const Case& t : {Case{0x01000, 0x0001, 0x00999}, Case{0x00050, 0x0100, 0x00000}, Case{0x00000, 0x0001, 0x00000},
                        Case{0x12345, 0x0999, 0x11346}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.counter << " - " << t.amount);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, subtract_from_total, [&](QVContext* c) {
      put_bcd_counter6(c, t.counter);
      c->b = uint8_t(t.amount >> 8), c->c = uint8_t(t.amount);
    });
    EXPECT_EQ(bcd_counter6(ctx.get()), t.after);
    EXPECT_EQ(bc(ctx.get()), t.amount);
  }
}

// A tally unit takes 1 from both counters with sound D9, also from a
// w_bcd_counter3 already at 0; the whole tally takes all of it at once,
// silently.
TEST(GameState16Services, TallyTakesUnitsOrTheWhole) {
  struct Case {
    uint16_t routine;
    uint16_t counter3;
    uint32_t counter6, counter6_after;
    uint16_t counter3_after;
    int sound;
  };
  for (const Case& t : {Case{take_fee_unit, 0x0100, 0x00500, 0x00499, 0x0099, 0xD9},
                        Case{take_fee_unit, 0x0000, 0x00500, 0x00499, 0x0000, 0xD9},
                        Case{take_whole_fee, 0x0100, 0x12345, 0x12245, 0x0000, -1}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      put(c, w_bcd_counter3, {uint8_t(t.counter3 >> 8), uint8_t(t.counter3)});
      put_bcd_counter6(c, t.counter6);
      put(c, h_sfx_request, {0xEE, 0xEE});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(bcd_counter6(c), t.counter6_after);
    EXPECT_EQ(memory_bytes(c, w_bcd_counter3, uint16_t(w_bcd_counter3 + 2)),
              (std::vector<uint8_t>{uint8_t(t.counter3_after >> 8), uint8_t(t.counter3_after)}));
    EXPECT_EQ(requested_sound_effect(c), t.sound);
  }
}

// Only a higher game score replaces the best score.
TEST(GameState16Services, BestScoreKeepsTheHigher) {
  struct Case {
    uint16_t score, best, after;
  };
  for (const Case& t : {Case{0x0200, 0x0200, 0x0200}, Case{0x0199, 0x0200, 0x0200}, Case{0x0201, 0x0200, 0x0201},
                        Case{0x0300, 0x0299, 0x0300}, Case{0x0100, 0x0299, 0x0299}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, keep_best_score, [&](QVContext* c) {
      put(c, w_game_score, {uint8_t(t.score >> 8), uint8_t(t.score)});
      put(c, w_best_score, {uint8_t(t.best >> 8), uint8_t(t.best)});
    });
    EXPECT_EQ(memory_bytes(ctx.get(), w_best_score, uint16_t(w_best_score + 2)),
              (std::vector<uint8_t>{uint8_t(t.after >> 8), uint8_t(t.after)}))
        << std::hex << t.score << " against " << t.best;
  }
}

// The best score drawn with the LCD off at the menu's cells: each digit's
// upper and lower tile, 1 with the same tile twice; C ends 3 on.
TEST(GameState16Services, BestScoreDrawnAsTwoTileDigits) {
  QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, draw_best_score, [](QVContext* c) {
    fill_maps(c, 0x5A);
    put(c, w_best_score, {0x19, 0x05});
    c->b = 0x99, c->c = 0x4F;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory_bytes(c, 0x994F, 0x9953), (std::vector<uint8_t>{0x92, 0x94, 0x80, 0x83}));
  EXPECT_EQ(memory_bytes(c, 0x996F, 0x9973), (std::vector<uint8_t>{0x92, 0x93, 0x90, 0x93}));
  EXPECT_EQ(bc(c), 0x9952);
}

// A menu record at Y 08 is drawn from the origin F8 (Y - 10, 8-bit), X + 8 -
// h_scroll_x; a play record from Y + 10, with its frame's four sprites. An
// exhausted fill index draws nothing.
TEST(GameState16Services, RecordsDrawTheirFrames) {
  struct Case {
    const char* what;
    int model;
    uint16_t routine, record;
    std::vector<uint8_t> bytes;
    uint8_t scroll_x, fill_index;
    std::vector<std::pair<uint8_t, OamEntry>> drawn;
    uint8_t fill_after;
  };
  // The play screen's frame 2, a hand pointing right, is its image mirrored
  // and in OBJ palette 1 (attributes 30); the visitors' frame 11, the snail,
  // three sprites in a row above the origin (attributes 10).
  const uint8_t hand = play_screen_tile("S16_HAND_OUT"), snail = play_screen_tile("S16_SNAIL");
  const Case cases[] = {
      {"menu record at Y 08", QV_TEST_MONOCHROME, draw_s16_menu_record_1, w_scene_sprites,
       {0, 0x08, 0, 0x40, 0, 0x00}, 0, 0x00,
       {{0x00, {0xF8, 0x48, 0x00, 0x00}}, {0x04, {0xF8, 0x50, 0x01, 0x00}},
        {0x08, {0x00, 0x48, 0x02, 0x00}}, {0x0C, {0x00, 0x50, 0x03, 0x00}}}, 0x10},
      {"play record, scrolled", QV_TEST_MONOCHROME, draw_arc_sprite_a, w_s16_arc_sprite_a,
       {0x50, 0x20, 0x02, 0x10}, 0x08, 0x20,
       {{0x20, {0x60, 0x20, uint8_t(hand + 1), 0x20}}, {0x24, {0x60, 0x28, hand, 0x20}},
        {0x28, {0x68, 0x20, uint8_t(hand + 3), 0x20}}, {0x2C, {0x68, 0x28, uint8_t(hand + 2), 0x20}}}, 0x30},
      {"colour: filled downward", QV_TEST_COLOUR, draw_visitor_mark, w_s16_visitor_mark,
       {0x40, 0x30, 11, 0x00}, 0, 0xA0,
       {{0x9C, {0x48, 0x38, snail, 0x10}}, {0x98, {0x48, 0x40, uint8_t(snail + 1), 0x10}},
        {0x94, {0x48, 0x48, uint8_t(snail + 2), 0x10}}}, 0x94},
      {"monochrome index exhausted", QV_TEST_MONOCHROME, draw_s16_menu_record_3, 0xCBD0,
       {0, 0x40, 0, 0x40, 4, 0}, 0, 0xA0, {}, 0xA0},
      {"colour index exhausted", QV_TEST_COLOUR, draw_performer_part_1, w_s16_performer,
       {0x40, 0x40, 0, 0}, 0, 0x00, {}, 0x00},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_state_16_routine(t.model, t.routine, [&](QVContext* c) {
      preset_shadow_oam(c);
      for (size_t i = 0; i < t.bytes.size(); ++i) memory(c, uint16_t(t.record + i)) = t.bytes[i];
      memory(c, h_scroll_x) = t.scroll_x;
      memory(c, h_scroll_y) = 0x40;
      memory(c, w_oam_fill_index) = t.fill_index;
    });
    expect_shadow_oam(ctx.get(), t.drawn, t.what);
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), t.fill_after);
  }
}

// Record 4 changes its palette every 8 frames, by the palette select bit 4
// on the monochrome model and by 4 palettes on the colour model.
TEST(GameState16Services, RefusalSignBlinksEveryEightFrames) {
  struct Case {
    int model;
    uint8_t frame_counter, xor_after;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0x08, 0x11}, Case{QV_TEST_COLOUR, 0x10, 0x05},
                        Case{QV_TEST_COLOUR, 0x0C, 0x01}}) {
    QVContextPtr ctx = run_state_16_routine(t.model, flash_s16_menu_record_5, [&](QVContext* c) {
      put(c, 0xCBE0, {0, 0x84, 0, 0x38, 8, 0x01});
      memory(c, w_frame_counter) = t.frame_counter;
      memory(c, w_oam_fill_index) = is_colour(t.model) ? 0xA0 : 0x00;
    });
    EXPECT_EQ(memory(ctx.get(), 0xCBE5), t.xor_after) << model_name(t.model) << " " << int(t.frame_counter);
  }
}

// The timers called once a frame: the frame byte after each call.
TEST(GameState16Services, TimersFlipTheirFrames) {
  struct Case {
    const char* what;
    uint16_t routine, counter, frame;
    uint8_t counter_start, frame_start;
    std::vector<uint8_t> frames;
  };
  const Case cases[] = {
      {"cursor from counter 0", animate_menu_cursor, 0xCBDF, 0xCBDC, 0, 6, {6, 7, 7, 7, 7, 6, 6, 7}},
      {"period 7 after the menu's count of 9", animate_tally_record_1, 0xCBC7, 0xCBC4, 9, 0, {1, 1, 1, 1, 1, 1, 1, 0}},
      {"period 15 from 0", animate_menu_record_2, 0xCBCF, 0xCBCC, 0, 2, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}},
      {"period 11", animate_tally_record_3, 0xCBD7, 0xCBD4, 0, 4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5}},
      {"period 13", idle_arc_sprite_a, w_s16_arc_sprite_a + 5, w_s16_arc_sprite_a + 2, 12, 6, {7, 7}},
      {"period 16 above its period", idle_arc_sprite_b, w_s16_arc_sprite_b + 5, w_s16_arc_sprite_b + 2, 20, 0x0A,
       {0x0B, 0x0B}},
      {"visitor up and down", animate_visitor, w_s16_visitor_anim, w_s16_visitor + 2, 0, 5,
       {5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<uint8_t> seen;
    run_state_16_frames(
        QV_TEST_COLOUR, t.routine, int(t.frames.size()),
        [&](QVContext* c) {
          memory(c, t.counter) = t.counter_start;
          memory(c, t.frame) = t.frame_start;
        },
        [&](QVContext* c, int frame) {
          if (frame == 1) seen.clear();  // the second engine's run
          seen.push_back(memory(c, t.frame));
        });
    EXPECT_EQ(seen, t.frames);
  }
}

// A step that rewrites the visitor's frame between the halves shifts the
// lowered frame with it.
TEST(GameState16Services, VisitorFrameMovesFromItsRewrittenValue) {
  QVContextPtr ctx = run_state_16_frames(
      QV_TEST_MONOCHROME, animate_visitor, 16, [](QVContext* c) { put(c, w_s16_visitor + 2, {0x05}); },
      [](QVContext* c, int frame) {
        if (frame == 10) memory(c, w_s16_visitor + 2) = 0x0C;
      });
  EXPECT_EQ(memory(ctx.get(), w_s16_visitor + 2), 0x0B);
}

// The performer's third part flips in frames whose counter is a multiple of 16.
TEST(GameState16Services, PerformerPartBlinksWithTheFrameCounter) {
  for (const auto& [frame_counter, frame_after] : {std::pair{0x20, 0x0F}, std::pair{0x28, 0x0E}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, blink_performer_part_3, [&](QVContext* c) {
      memory(c, w_frame_counter) = uint8_t(frame_counter);
      memory(c, w_s16_performer + 10) = 0x0E;
    });
    EXPECT_EQ(memory(ctx.get(), w_s16_performer + 10), frame_after);
  }
}

}  // namespace
