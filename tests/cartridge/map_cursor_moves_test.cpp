// The level-selection map's cursor moves, run through the dispatch of
// w_level at 6B53 on both engines: each site's values with nothing pressed,
// every move of the graph granted and refused, the order of the direction
// tests, the way out, and the level-open test on its own.

#include <vector>

#include "support/fixtures.h"
#include "support/map_sites.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint8_t kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;
constexpr uint8_t kMoveSound = 0xC6, kRefusalSound = 0x03;
constexpr uint8_t kBefore = 0x5A;  // in every byte a routine may write, before it runs
constexpr int kWayOut = 51;

struct Move {
  uint8_t direction;
  int to;
};

// The moves of each site in the order its routine tests them.
const std::vector<Move> kMoves[] = {
    {{kDown, 1}, {kRight, 25}},                           // 0
    {{kUp, 0}, {kDown, 2}},                               // 1
    {{kUp, 1}, {kDown, 3}},                               // 2
    {{kUp, 2}, {kDown, 4}},                               // 3
    {{kUp, 3}, {kRight, 5}, {kLeft, 30}},                 // 4
    {{kLeft, 4}, {kUp, 4}, {kDown, 6}},                   // 5
    {{kUp, 5}, {kDown, 7}},                               // 6
    {{kUp, 6}, {kDown, 8}},                               // 7
    {{kUp, 7}, {kLeft, 9}, {kDown, 35}},                  // 8
    {{kRight, 8}, {kUp, 8}, {kDown, 10}},                 // 9
    {{kUp, 9}, {kDown, 11}, {kLeft, 34}},                 // 10
    {{kUp, 10}, {kDown, 12}},                             // 11
    {{kUp, 11}, {kLeft, 13}, {kDown, 13}},                // 12
    {{kRight, 12}, {kUp, 12}, {kDown, 14}},               // 13
    {{kUp, 13}, {kDown, 15}},                             // 14
    {{kLeft, 14}, {kDown, 16}, {kRight, 38}},             // 15
    {{kUp, 15}, {kRight, 17}, {kDown, 17}},               // 16
    {{kLeft, 16}, {kUp, 16}, {kDown, 18}},                // 17
    {{kUp, 17}, {kDown, 19}, {kRight, 45}},               // 18
    {{kUp, 18}, {kDown, 20}, {kLeft, 40}},                // 19
    {{kUp, 19}, {kDown, 21}},                             // 20
    {{kUp, 20}, {kLeft, 22}, {kDown, 22}},                // 21
    {{kRight, 21}, {kUp, 21}, {kDown, 23}},               // 22
    {{kUp, 22}, {kDown, 24}},                             // 23
    {{kUp, 23}, {kRight, 50}, {kLeft, kWayOut}},          // 24
    {{kLeft, 0}, {kUp, 0}, {kRight, 26}},                 // 25
    {{kLeft, 25}, {kUp, 25}, {kRight, 27}},               // 26
    {{kLeft, 26}, {kUp, 26}, {kDown, 28}, {kRight, 28}},  // 27
    {{kUp, 27}, {kDown, 29}, {kRight, 29}},               // 28
    {{kUp, 28}},                                          // 29
    {{kRight, 4}, {kUp, 4}, {kLeft, 31}},                 // 30
    {{kRight, 30}, {kUp, 30}, {kDown, 32}},               // 31
    {{kUp, 31}, {kDown, 33}},                             // 32
    {{kUp, 32}, {kDown, 34}},                             // 33
    {{kUp, 33}, {kDown, 10}},                             // 34
    {{kUp, 8}, {kDown, 36}},                              // 35
    {{kUp, 35}, {kDown, 37}},                             // 36
    {{kUp, 36}, {kDown, 38}},                             // 37
    {{kUp, 37}, {kDown, 15}, {kRight, 39}},               // 38
    {{kLeft, 38}},                                        // 39
    {{kRight, 19}, {kUp, 19}, {kLeft, 41}},               // 40
    {{kRight, 40}, {kUp, 40}, {kLeft, 42}},               // 41
    {{kRight, 41}, {kUp, 41}, {kDown, 43}, {kLeft, 43}},  // 42
    {{kUp, 42}, {kDown, 44}, {kLeft, 44}},                // 43
    {{kUp, 43}},                                          // 44
    {{kLeft, 18}, {kUp, 18}, {kRight, 46}},               // 45
    {{kLeft, 45}, {kUp, 45}, {kDown, 47}, {kRight, 47}},  // 46
    {{kUp, 46}, {kDown, 48}, {kRight, 48}},               // 47
    {{kUp, 47}, {kDown, 49}, {kRight, 49}},               // 48
    {{kUp, 48}},                                          // 49
    {{kLeft, 24}},                                        // 50
    {{kRight, 24}},                                       // 51
};

// Every byte the routines write, and the sound they request (-1: none).
struct MapValues {
  uint8_t level, stage, lcdc, scroll_high, scroll, wy, y, x;
  int sound;
  bool operator==(const MapValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MapValues& v) {
  return out << std::hex << "level " << int(v.level) << " stage " << int(v.stage) << " lcdc " << int(v.lcdc) << " view "
             << int(v.scroll_high) << ":" << int(v.scroll) << " wy " << int(v.wy) << " cursor " << int(v.y) << ","
             << int(v.x) << " sound " << v.sound;
}

uint8_t bcd(int n) { return uint8_t(n / 10 << 4 | n % 10); }

// The values of `level` as the map's rules give them; a view of 100 or more
// leaves WY as it was.
MapValues values_of(int level, int sound) {
  const Site& site = kSites[level];
  const bool upper = site.view < 0x100;
  return {uint8_t(level),
          bcd(level + 1),
          uint8_t(upper ? 0xE7 : 0xCF),
          uint8_t(site.view >> 8),
          uint8_t(site.view),
          uint8_t(upper ? std::min(0x100 - site.view, 0x90) : kBefore),
          site.y,
          site.x,
          sound};
}

constexpr MapValues kUnchanged{kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kRefusalSound};

// The map's state around one frame's cursor routine.
struct MapFrame {
  int model = QV_TEST_MONOCHROME;
  int level;
  uint8_t pressed;
  std::vector<int> open;  // levels open in w_level_bits3
  uint8_t progress_mode = 1;
};

MapValues run_cursor_routine(const MapFrame& frame) {
  QVContextPtr ctx = run_on_both_engines(frame.model, run_level_cursor, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    for (uint16_t a : Addresses{w_stage_code, w_lcdc_value, w_wy_value, h_scroll_y_high, h_scroll_y,
                                w_scene_sprites + 1, w_scene_sprites + 3, h_sfx_request, h_sfx_request + 1}) {
      memory(c, a) = kBefore;
    }
    memory(c, w_level) = uint8_t(frame.level);
    memory(c, w_joy_pressed) = frame.pressed;
    memory(c, w_progress_mode) = frame.progress_mode;
    for (int i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits3 + i)) = 0;
    for (int level : frame.open) memory(c, uint16_t(w_level_bits3 + level / 8)) |= uint8_t(1 << level % 8);
  });
  QVContext* c = ctx.get();
  return {memory(c, w_level),
          memory(c, w_stage_code),
          memory(c, w_lcdc_value),
          memory(c, h_scroll_y_high),
          memory(c, h_scroll_y),
          memory(c, w_wy_value),
          memory(c, uint16_t(w_scene_sprites + 1)),
          memory(c, uint16_t(w_scene_sprites + 3)),
          memory(c, h_sfx_request) == kBefore ? -1 : requested_sound_effect(c)};
}

std::vector<int> all_levels_but(int closed) {
  std::vector<int> open;
  for (int level = 0; level <= kWayOut; ++level) {
    if (level != closed) open.push_back(level);
  }
  return open;
}

// With nothing pressed, or only directions the site does not list, each
// site writes its own values again and requests no sound; the colour model
// runs every other site.
TEST(MapCursorMoves, SitesWriteTheirOwnValues) {
  for (int level = 0; level <= kWayOut; ++level) {
    uint8_t unlisted = kRight | kLeft | kUp | kDown;
    for (const Move& move : kMoves[level]) unlisted &= uint8_t(~move.direction);
    for (uint8_t pressed : {uint8_t(0), uint8_t(unlisted | 0x0F)}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " pressed " << std::hex << int(pressed));
      const int model = level % 2 ? QV_TEST_COLOUR : QV_TEST_MONOCHROME;
      MapValues expected = values_of(level, -1);
      EXPECT_EQ(run_cursor_routine({model, level, pressed, all_levels_but(-1)}), expected);
    }
  }
}

// Every move of the graph: to an open level the destination's values and the
// move sound; to a closed one the refusal sound and nothing else written.
TEST(MapCursorMoves, EveryMoveIsGrantedOrRefused) {
  for (int level = 0; level <= kWayOut; ++level) {
    for (const Move& move : kMoves[level]) {
      if (move.to == kWayOut) continue;  // opened by the progress mode, below
      SCOPED_TRACE(testing::Message() << "level " << level << " to " << move.to);
      EXPECT_EQ(run_cursor_routine({QV_TEST_MONOCHROME, level, move.direction, all_levels_but(-1)}),
                values_of(move.to, kMoveSound));
      MapValues refused = kUnchanged;
      refused.level = uint8_t(level);
      EXPECT_EQ(run_cursor_routine({QV_TEST_MONOCHROME, level, move.direction, all_levels_but(move.to)}), refused);
    }
  }
}

// Of two listed directions pressed together only the first in the site's
// order is tried, even when it is refused and the other would be granted.
TEST(MapCursorMoves, TheFirstListedDirectionDecides) {
  struct Case {
    int level;
    uint8_t pressed;
    std::vector<int> open;
    MapValues after;
  };
  MapValues refused_at_0 = kUnchanged, refused_at_15 = kUnchanged;
  refused_at_0.level = 0;
  refused_at_15.level = 15;
  for (const Case& t :
       {Case{0, kDown | kRight, {0, 25}, refused_at_0}, Case{0, kDown | kRight, {0, 1, 25}, values_of(1, kMoveSound)},
        Case{4, kLeft | kRight, {4, 5, 30}, values_of(5, kMoveSound)},
        Case{15, kDown | kRight, {15, 38}, refused_at_15}}) {
    SCOPED_TRACE(testing::Message() << "level " << t.level << " pressed " << std::hex << int(t.pressed));
    EXPECT_EQ(run_cursor_routine({QV_TEST_COLOUR, t.level, t.pressed, t.open}), t.after);
  }
}

// From level 15 to 16 the map's lower half: LCDC E7 to CF with WY left at
// 10, and back the upper half's E7 and 10 again.
TEST(MapCursorMoves, CrossingIntoTheLowerHalfKeepsTheWindowLine) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, run_level_cursor, [](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_level) = 15;
      memory(c, w_lcdc_value) = 0xE7;
      memory(c, w_wy_value) = 0x10;
      memory(c, w_joy_pressed) = kDown;
      memory(c, uint16_t(w_level_bits3 + 2)) = 0x01;  // level 16
    });
    EXPECT_EQ(memory(ctx.get(), w_level), 16);
    EXPECT_EQ(memory(ctx.get(), w_lcdc_value), 0xCF);
    EXPECT_EQ(memory(ctx.get(), w_wy_value), 0x10);
  }
  MapValues back = values_of(15, kMoveSound);
  EXPECT_EQ(back.lcdc, 0xE7);
  EXPECT_EQ(back.wy, 0x10);
  EXPECT_EQ(run_cursor_routine({QV_TEST_MONOCHROME, 16, kUp, {15}}), back);
}

// Left on level 24 reaches entry 51 whenever the progress mode is 2,
// whatever its bit, and is refused otherwise even with the bit set.
TEST(MapCursorMoves, TheWayOutOpensWithProgressModeTwo) {
  MapValues refused = kUnchanged;
  refused.level = 24;
  MapValues way_out = values_of(kWayOut, kMoveSound);
  EXPECT_EQ(way_out.stage, 0x52);
  struct Case {
    uint8_t progress_mode;
    std::vector<int> open;
    MapValues after;
  };
  for (const Case& t : {Case{2, {}, way_out}, Case{1, {kWayOut}, refused}, Case{0, all_levels_but(-1), refused}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(t.progress_mode));
    EXPECT_EQ(run_cursor_routine({QV_TEST_COLOUR, 24, kLeft, t.open, t.progress_mode}), t.after);
  }
}

// The level-open test alone: the level's own bit of its byte decides the
// carry and the sound; the neighbouring bits do not count.
TEST(MapCursorMoves, LevelOpenTestReadsTheLevelsOwnBit) {
  struct Case {
    uint8_t level;
    std::vector<uint8_t> bits;  // w_level_bits3
    bool open;
  };
  for (const Case& t : {Case{0, {0x01}, true}, Case{0, {0xFE, 0xFF}, false}, Case{7, {0x80}, true},
                        Case{8, {0xFF, 0x00}, false}, Case{8, {0x00, 0x01}, true}, Case{15, {0, 0x7F}, false},
                        Case{34, {0, 0, 0, 0, 0x04}, true}, Case{34, {0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF}, false},
                        Case{50, {0, 0, 0, 0, 0, 0, 0x04}, true}, Case{50, {0, 0, 0, 0, 0, 0xFF, 0xFB}, false}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, level_is_open, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      for (int i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits3 + i)) = i < int(t.bits.size()) ? t.bits[i] : 0;
      c->a = t.level;
    });
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    EXPECT_EQ(ctx->f_c != 0, !t.open);
    EXPECT_EQ(requested_sound_effect(ctx.get()), t.open ? kMoveSound : kRefusalSound);
  }
}

}  // namespace
