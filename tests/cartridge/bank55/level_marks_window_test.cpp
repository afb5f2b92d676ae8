// The level-marks window screen (bank 55, both models): which of its two
// actors starts and where, the marks drawn for the level bits, the tiles and
// attribute bits of each model, and the display it leaves, on both engines
// from fixture state.

#include <array>
#include <map>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/marks_board.h"
#include "support/screens.h"

namespace {

constexpr uint8_t kBank = 0x55;
constexpr uint8_t kUntouched = 0xA5;  // no mark tile
using LevelBits = std::array<uint8_t, 7>;

LevelBits bits_of(const std::vector<int>& levels) {
  LevelBits bits{};
  for (const int n : levels) bits[n / 8] |= uint8_t(1 << (n % 8));
  return bits;
}

constexpr LevelBits kAllMarks = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03};

struct WindowScreen {
  LevelBits bits{};
  uint8_t level = 3, scene_select = 0, scroll_y = 0, scroll_x = 0, xqv = 0, lcdc = 0x91;
};

// The caller's state: bank 55 mapped, the actor records, quiet flags, the
// first snippet slot and the window map preset to kUntouched, the selectors
// left by another screen.
void window_fixture(QVContext* c, const WindowScreen& s) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  qv_write8(c, 0xFF4F, 0);
  qv_write8(c, 0xFF40, s.lcdc);
  for (int i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits2 + i)) = s.bits[i];
  memory(c, w_level) = s.level;
  memory(c, w_scene_select) = s.scene_select;
  memory(c, h_scroll_y) = s.scroll_y;
  memory(c, h_scroll_x) = s.scroll_x;
  memory(c, h_xqv_flag) = s.xqv;
  for (uint16_t at = w_mark_actor; at < w_complete_actor + 7; ++at) memory(c, at) = kUntouched;
  for (uint16_t at = w_farcall_snippets; at < w_farcall_snippets + 20; ++at) memory(c, at) = kUntouched;
  memory(c, w_complete_actor_quiet) = memory(c, w_mark_actor_quiet) = kUntouched;
  memory(c, w_screen_alt_tiles) = 1;
  memory(c, w_screen_family) = 0;
  memory(c, w_fade_active) = 0;
}

StoppedCall set_up(Machines& m, const WindowScreen& s, const std::vector<uint16_t>& stops = {}) {
  const StoppedCall call = call_on_both(m, set_up_level_marks_window, [&](QVContext* c) { window_fixture(c, s); }, stops);
  expect_rom_code_translated(m.dispatched.get());
  return call;
}

// An actor record as the set-up leaves it: Y, X, then timer, sequence
// position, state; the frame byte is not written.
struct Actor {
  uint8_t y, x, timer, position, state;
};
constexpr Actor kIdle = {kUntouched, kUntouched, 0, 0, 0};

void expect_actor(QVContext* c, uint16_t record, const Actor& a, const char* what) {
  EXPECT_EQ(memory_bytes(c, record, uint16_t(record + 7)),
            (std::vector<uint8_t>{a.y, a.x, kUntouched, 0, a.timer, a.position, a.state}))
      << what;
}

const std::vector<uint8_t> kSnippet = stub_bytes({0x4221, Form::plain, 0x13, 0x5A33});

// At most one actor starts: w_complete_actor once all 50 marks are set, else
// w_mark_actor on the current level's mark when its bit is set and no scene
// is selected; their origins come out the same whatever the scroll.
TEST(LevelMarksWindow, ActorThatStarts) {
  struct Case {
    const char* what;
    WindowScreen screen;
    Actor mark, complete;
  };
  LevelBits all_but_level_0 = kAllMarks;
  all_but_level_0[0] = 0xFE;
  const Case cases[] = {
      {"no mark", {}, kIdle, kIdle},
      {"all marks", {kAllMarks, 3, 0, 0x20, 0x10}, kIdle, {0x68, 0x88, 1, 0x10, 1}},
      {"all marks, scroll Y F0", {kAllMarks, 49, 0, 0xF0}, kIdle, {0x38, 0x78, 1, 0x10, 1}},
      {"all marks and bits 50-55", {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, kIdle, {0x48, 0x78, 1, 0x10, 1}},
      {"level 3", {bits_of({3})}, {0x40, 0x50, 1, 8, 1}, kIdle},
      {"49 marks, level 49", {all_but_level_0, 49, 0, 0x20, 0x08}, {0xA0, 0x88, 1, 8, 1}, kIdle},
      {"level 49, scroll 0", {bits_of({49}), 49}, {0x80, 0x80, 1, 8, 1}, kIdle},
      {"level 3's bit, a scene selected", {bits_of({3}), 3, 2}, kIdle, kIdle},
      {"another level's bit", {bits_of({4}), 3}, kIdle, kIdle},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Machines m(QV_TEST_MONOCHROME);
    set_up(m, k.screen);
    QVContext* c = m.dispatched.get();
    expect_actor(c, w_mark_actor, k.mark, "w_mark_actor");
    expect_actor(c, w_complete_actor, k.complete, "w_complete_actor");
    const bool snippet = k.mark.state == 1;
    EXPECT_EQ(memory_bytes(c, w_farcall_snippets, uint16_t(w_farcall_snippets + 20)),
              snippet ? kSnippet : std::vector<uint8_t>(20, kUntouched))
        << "the snippet slot";
    EXPECT_EQ(memory_bytes(c, w_level_bits2, uint16_t(w_level_bits2 + 7)),
              std::vector<uint8_t>(k.screen.bits.begin(), k.screen.bits.end()))
        << "the level bits stay";
  }
}

// What every set-up leaves, with the LCD on or already off before the call.
TEST(LevelMarksWindow, LeavesTheWindowOnAndTheFadeStarted) {
  for (const uint8_t lcdc : {uint8_t(0x91), uint8_t(0x00)}) {
    SCOPED_TRACE(testing::Message() << "LCDC before " << std::hex << int(lcdc));
    WindowScreen s;
    s.bits = bits_of({3});
    s.lcdc = lcdc;
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = set_up(m, s, {0x1D1E, 0x128F});
    QVContext* c = m.dispatched.get();
    expect_bytes(c, {{w_complete_actor_quiet, 0},
                     {w_mark_actor_quiet, 0},
                     {w_screen_alt_tiles, 0},
                     {w_screen_family, 4},
                     {w_fade_active, 1}});
    EXPECT_EQ(qv_read8(c, 0xFF4B), 7) << "WX";
    EXPECT_EQ(qv_read8(c, 0xFF4A), 0) << "WY";
    EXPECT_EQ(qv_read8(c, 0xFF40), 0xE7) << "LCDC";
    EXPECT_TRUE(reached(call, 0x128F)) << "the song resumed";
    EXPECT_TRUE(reached(call, 0x1D1E)) << "the fade started";
    expect_actor(c, w_mark_actor, {0x40, 0x50, 1, 8, 1}, "w_mark_actor");
  }
}

std::map<uint16_t, uint8_t> expected_marks(const std::vector<int>& marks) {
  return level_marks_at(kWindowFirstPlace, marks);
}

// The mark drawer alone, on a window map of kUntouched: the cells it writes.
std::map<uint16_t, uint8_t> marks_drawn(const LevelBits& bits) {
  Machines m(QV_TEST_MONOCHROME);
  call_on_both(m, draw_window_level_marks, [&](QVContext* c) {
        WindowScreen s;
        s.bits = bits;
        s.lcdc = 0;
        window_fixture(c, s);
        for (uint32_t at = 0x9800; at < 0xA000; ++at) vram_bank_byte(c, 0, uint16_t(at)) = kUntouched;
      },
               {});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory_bytes(c, w_level_bits2, uint16_t(w_level_bits2 + 7)), std::vector<uint8_t>(bits.begin(), bits.end()))
      << "the level bits stay";
  std::map<uint16_t, uint8_t> drawn;
  for (uint32_t at = 0x9800; at < 0xA000; ++at) {
    const uint8_t tile = vram_bank_byte(c, 0, uint16_t(at));
    if (tile != kUntouched) drawn[uint16_t(at)] = tile;
  }
  return drawn;
}

TEST(LevelMarksWindow, MarksForTheBitsSet) {
  std::vector<int> all;
  for (int n = 0; n < 50; ++n) all.push_back(n);
  EXPECT_TRUE(marks_drawn({}).empty());
  EXPECT_EQ(marks_drawn(bits_of({0, 9, 10, 49})), expected_marks({0, 9, 10, 49}));
  EXPECT_EQ(marks_drawn(bits_of({50, 51, 52, 53, 54, 55})), expected_marks({})) << "bits 50-55 draw nothing";
  EXPECT_EQ(marks_drawn({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), expected_marks(all));
}

// Through the whole set-up the marks land on the window map the map loader
// wrote: the colour model's map of bank 12 keeps its cells elsewhere.
TEST(LevelMarksWindow, MarksOverTheWindowMap) {
  WindowScreen none, all;
  all.bits = kAllMarks;
  Machines plain(QV_TEST_COLOUR), marked(QV_TEST_COLOUR);
  set_up(plain, none);
  set_up(marked, all);
  std::map<uint16_t, uint8_t> changed;
  for (uint32_t at = 0x9C00; at < 0xA000; ++at) {
    const uint8_t before = vram_bank_byte(plain.dispatched.get(), 0, uint16_t(at));
    const uint8_t after = vram_bank_byte(marked.dispatched.get(), 0, uint16_t(at));
    if (before != after) changed[uint16_t(at)] = after;
  }
  std::vector<int> marks;
  for (int n = 0; n < 50; ++n) marks.push_back(n);
  for (const auto& [at, tile] : expected_marks(marks)) {
    EXPECT_EQ(vram_bank_byte(marked.dispatched.get(), 0, at), tile) << std::hex << at;
    changed.erase(at);
  }
  EXPECT_TRUE(changed.empty()) << "only the marks' cells differ";
}

// The window map's board: the frame around the fifty places, each empty
// place holding its tiles until its level's mark is drawn over it.
TEST(LevelMarksWindow, BoardUnderTheMarks) {
  const std::vector<int> some = {0, 9, 10, 27, 49};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const std::vector<int>& won : {std::vector<int>{}, some}) {
      SCOPED_TRACE(testing::Message() << won.size() << " marks, model " << model);
      WindowScreen s;
      s.bits = bits_of(won);
      Machines m(model);
      set_up(m, s);
      expect_marks_board(m.dispatched.get(), kWindowFirstPlace, won);
    }
  }
}

// The colour model decodes its tiles from bank 15 with w_load_bank 15 and
// gives the actors other sprite palettes; the monochrome model decodes bank
// 55's two-plane stream and sends the layout palette 7 only to an adapter.
TEST(LevelMarksWindow, TilesAndAttributesByModel) {
  WindowScreen level_3;
  level_3.bits = bits_of({3});
  {
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = set_up(m, level_3, {0x1783, 0x3144});
    QVContext* c = m.dispatched.get();
    const std::vector<uint8_t> tiles = decode_stream(0x15, 0x5D35).bytes;
    ASSERT_EQ(tiles.size(), 6144u);
    for (uint16_t i = 0; i < 6144; ++i) ASSERT_EQ(vram_bank_byte(c, 0, uint16_t(0x8000 + i)), tiles[i]) << std::hex << i;
    expect_bytes(c, {{w_load_bank, 0x15}, {uint16_t(w_mark_actor + 3), 2}, {uint16_t(w_complete_actor + 3), 1}});
    EXPECT_FALSE(reached(call, 0x1783));
    EXPECT_FALSE(reached(call, 0x3144));
  }
  for (const uint8_t xqv : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "h_xqv_flag " << int(xqv));
    WindowScreen s = level_3;
    s.xqv = xqv;
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = set_up(m, s, {0x1783, 0x3144});
    const Stop& tiles = call.at(0x1783);
    EXPECT_EQ(tiles.hl, 0x5E09);
    EXPECT_EQ(tiles.rom_bank, kBank);
    EXPECT_EQ(reached(call, 0x3144), xqv == 1);
    if (xqv) {
      EXPECT_EQ(call.at(0x3144).a, 7);
      EXPECT_GT(call.at(0x3144).cycles, tiles.cycles) << "after the tiles";
    }
    expect_bytes(m.dispatched.get(), {{uint16_t(w_mark_actor + 3), 0}, {uint16_t(w_complete_actor + 3), 0}});
  }
}

}  // namespace
