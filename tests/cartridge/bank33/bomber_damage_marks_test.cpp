// Object type 0x3F, the bomber, showing its damage: the flash step (out of
// the contact pass, the attribute changed every fourth frame) and the mark
// writers of its two phases, which draw one or two sprites of tile 0xEC
// beside it: into the shadow OAM on the monochrome model, into the deferred
// sprite pair (C134-C13B and its flag C13C) on the colour model.

#include <tuple>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// In the fight, at HANDLER, with the strength in COUNTER_FLAGS; at Y 0180
// and X 0134 with the camera at (0x20, 0x10).
Obj bomber(uint16_t handler, uint8_t counter_flags, uint8_t attr = 0x06) {
  return with(object(0x3F, handler), {{kSubstate, 1}, {kProps, 0x9E}, {kFrame, 4}, {kAttr, attr},
                                      {kFrameTable, 0x00}, {kFrameTable + 1, 0x6C}, {kCounterFlags, counter_flags},
                                      {kState, 0}, {kPrestep, 0}, {kY, 0x80}, {kY + 1, 0x01}, {kX, 0x34}});
}

constexpr uint8_t kScrollY = 0x20, kScrollX = 0x10;
constexpr uint8_t kMarkX = 0x34 + 6 - kScrollX;

std::function<void(QVContext*)> on_model(int model, uint8_t tick = 0) {
  return [model, tick](QVContext* c) {
    memory(c, h_kqv_flag) = model == QV_TEST_COLOUR ? 0x11 : 0;
    memory(c, h_frame_tick) = tick;
    memory(c, h_scroll_y) = kScrollY;
    memory(c, h_scroll_x) = kScrollX;
    memory(c, w_oam_fill_index) = 0x28;
    for (int i = 0; i < 9; ++i) memory(c, uint16_t(w_deferred_sprites + i)) = 0x77;
    for (int i = 0; i < 16; ++i) memory(c, uint16_t(w_shadow_oam + 0x28 + i)) = 0x55;
  };
}

// Out of the contact pass at every call; on ticks whose low two bits are 0
// the colour model swaps attributes 0x06 and 0x10 (any other becomes 0x06),
// the monochrome model flips bit 4.
TEST(BomberFlash, ChangesTheAttributeEveryFourthFrame) {
  struct Case {
    int model;
    uint8_t tick, attr, after;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 4, 0x06, 0x10}, Case{QV_TEST_COLOUR, 8, 0x10, 0x06},
                        Case{QV_TEST_COLOUR, 0, 0x05, 0x06}, Case{QV_TEST_COLOUR, 5, 0x06, 0x06},
                        Case{QV_TEST_COLOUR, 2, 0x10, 0x10}, Case{QV_TEST_MONOCHROME, 4, 0x06, 0x16},
                        Case{QV_TEST_MONOCHROME, 0, 0x16, 0x06}, Case{QV_TEST_MONOCHROME, 3, 0x06, 0x06}}) {
    SCOPED_TRACE(testing::Message() << t.model << " tick " << int(t.tick) << " attr " << int(t.attr));
    const Obj before = bomber(bomber_flash_step, 0x16, t.attr);
    TranslatedUpdates u(before, on_model(t.model, t.tick), t.model);
    EXPECT_EQ(u.run(), with(before, {{kPrestep, 0x81}, {kAttr, t.after}}));
  }
}

// The marks' rows: none at the phase's first strength, one at its second,
// two at any other; each writer's height above the object's Y.
struct Marks {
  uint16_t writer;
  uint8_t strength;
  int marks;
  uint8_t y;
};

const std::vector<Marks>& marks_cases() {
  static const std::vector<Marks> cases = {
      {bomber_first_phase_marks, 7, 0, 0}, {bomber_first_phase_marks, 6, 1, 0x80 - 0x10 - kScrollY},
      {bomber_first_phase_marks, 5, 2, 0x80 - 0x10 - kScrollY}, {bomber_first_phase_marks, 4, 2, 0x80 - 0x10 - kScrollY},
      {bomber_second_phase_marks, 4, 0, 0}, {bomber_second_phase_marks, 3, 1, 0x80 - kScrollY},
      {bomber_second_phase_marks, 2, 2, 0x80 - kScrollY}, {bomber_second_phase_marks, 7, 2, 0x80 - kScrollY}};
  return cases;
}

// Monochrome: the entries (Y, X, 0xEC, 0x06) and (Y, X - 8, 0xEC, 0x06) from
// the fill index on, the index 4 or 8 on; the deferred pair untouched.
TEST(BomberMarks, MonochromeWritesTheShadowOamFromTheFillIndex) {
  for (const Marks& t : marks_cases()) {
    SCOPED_TRACE(testing::Message() << std::hex << t.writer << " strength " << int(t.strength));
    const Obj before = bomber(t.writer, uint8_t(0x90 | t.strength));
    TranslatedUpdates u(before, on_model(QV_TEST_MONOCHROME), QV_TEST_MONOCHROME);
    EXPECT_EQ(u.run(), before);
    std::vector<uint8_t> expected(16, 0x55);
    for (int mark = 0; mark < t.marks; ++mark) {
      const uint8_t entry[] = {t.y, uint8_t(kMarkX - 8 * mark), 0xEC, 0x06};
      std::copy(std::begin(entry), std::end(entry), expected.begin() + 4 * mark);
    }
    std::vector<uint8_t> oam;
    for (int i = 0; i < 16; ++i) oam.push_back(u.byte(uint16_t(w_shadow_oam + 0x28 + i)));
    EXPECT_EQ(oam, expected);
    EXPECT_EQ(u.byte(w_oam_fill_index), 0x28 + 4 * t.marks);
    EXPECT_EQ(u.byte(w_deferred_sprites_flag), 0x77);
  }
}

// Colour: the pair back to front (attribute, tile, X, Y) with the flag = the
// first mark's Y; one mark leaves the second entry and the flag 0xC0; the
// shadow OAM and its index untouched.
TEST(BomberMarks, ColourFillsTheDeferredSpritePair) {
  for (const Marks& t : marks_cases()) {
    SCOPED_TRACE(testing::Message() << std::hex << t.writer << " strength " << int(t.strength));
    const Obj before = bomber(t.writer, uint8_t(0x10 | t.strength));
    TranslatedUpdates u(before, on_model(QV_TEST_COLOUR));
    EXPECT_EQ(u.run(), before);
    std::vector<uint8_t> expected(9, 0x77);
    if (t.marks == 1) expected = {0x06, 0xEC, kMarkX, t.y, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0};
    if (t.marks == 2) expected = {0x06, 0xEC, kMarkX, t.y, 0x06, 0xEC, uint8_t(kMarkX - 8), t.y, t.y};
    std::vector<uint8_t> pair;
    for (int i = 0; i < 9; ++i) pair.push_back(u.byte(uint16_t(w_deferred_sprites + i)));
    EXPECT_EQ(pair, expected);
    EXPECT_EQ(u.byte(w_oam_fill_index), 0x28);
    EXPECT_EQ(u.byte(w_shadow_oam + 0x28), 0x55);
  }
}

// A pair whose Y is 0 (far above the view) leaves the flag 0: nothing drawn.
TEST(BomberMarks, APairAtLineZeroLeavesTheFlagClear) {
  const Obj before = with(bomber(bomber_second_phase_marks, 0x12), {{kY, kScrollY}});
  TranslatedUpdates u(before, on_model(QV_TEST_COLOUR));
  u.run();
  EXPECT_EQ(u.byte(w_deferred_sprites + 3), 0);
  EXPECT_EQ(u.byte(w_deferred_sprites_flag), 0);
}

}  // namespace
