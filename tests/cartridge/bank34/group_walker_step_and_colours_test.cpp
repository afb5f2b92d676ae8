// The group walker's two-frame step with its footfall sound and the colours
// of its hits left in object palette 6, each called alone as its handlers
// call it, on both engines.

#include "ppu/ppu.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFootfall = 0xAC;
constexpr int kPalette6Colour1 = 6 * 8 + 2;  // object palette memory's byte

Obj group_walker(std::initializer_list<std::pair<int, int>> bytes) {
  return with(object(0x41, group_walker_step), bytes);
}

// The timer run out: reloaded with A, the odd frame with the footfall; A
// calls later the even frame without it; a running timer only counts down.
TEST(GroupWalkerStep, FlipsTheFrameWithAFootfallOnTheOddOne) {
  TranslatedUpdates u(group_walker({{kTimer, 1}, {kFrame, 0x0C}}));
  EXPECT_EQ(u.call(group_walker_step, 8), group_walker({{kTimer, 8}, {kFrame, 0x0D}}));
  EXPECT_EQ(u.sound(), kFootfall);
  for (int call = 1; call <= 8; ++call) {
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.call(group_walker_step, 8);
    EXPECT_EQ(obj[kFrame], call < 8 ? 0x0D : 0x0C) << "call " << call;
    EXPECT_EQ(obj[kTimer], call < 8 ? 8 - call : 8) << "call " << call;
    EXPECT_EQ(u.sound(), 0) << "call " << call;
  }

  TranslatedUpdates running(group_walker({{kTimer, 3}, {kFrame, 0x0C}}));
  EXPECT_EQ(running.call(group_walker_step, 8), group_walker({{kTimer, 2}, {kFrame, 0x0C}}));
  EXPECT_EQ(running.sound(), 0);
}

// Colours 1 and 2 of object palette 6 (low byte first) by the hits left, or
// for the recovery; the rest of palette memory untouched; without a colour
// of its count the routine returns at once, before any HBlank.
TEST(GroupWalkerColours, ShowTheHitsLeft) {
  struct Case {
    const char* what;
    uint16_t routine;
    uint8_t counter_flags;
    std::vector<uint8_t> written;  // empty: nothing
  };
  for (const Case& t : {Case{"3 hits", group_walker_hit_colours, 0x83, {0xFF, 0x23, 0x1F, 0x00}},
                        {"2 hits", group_walker_hit_colours, 0x02, {0x0F, 0x00, 0x07, 0x00}},
                        {"4 hits", group_walker_hit_colours, 0x04, {}},
                        {"1 hit", group_walker_hit_colours, 0xF1, {}},
                        {"the recovery", group_walker_full_colours, 0x05, {0xFF, 0x23, 0x1F, 0x00}}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(group_walker({{kCounterFlags, t.counter_flags}}), [](QVContext* c) {
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    });
    const uint64_t before = u.c()->total_cycles;
    u.call(t.routine, 0);
    const uint64_t cycles = u.c()->total_cycles - before;
    std::vector<uint8_t> expected(64, 0x5A);
    std::copy(t.written.begin(), t.written.end(), expected.begin() + kPalette6Colour1);
    const auto& palettes = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(palettes, palettes + 64), expected);
    if (t.written.empty()) {
      EXPECT_LT(cycles, 100u) << "no wait for an HBlank";
    }
  }
}

}  // namespace
