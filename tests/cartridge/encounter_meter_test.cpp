// The encounter's meter (type 0x36): the markers of each column by the hit
// count and the carries, upward on the monochrome model and downward on the
// colour model, the registers it leaves, nothing while hidden, and on the
// translation the guard that writes only the markers that fit whole; the
// rise and fall steps with their end marks and carries.

#include "support/object_kind_updates.h"
#include "support/shadow_oam.h"

namespace {

using namespace kinds;

Obj encounter(uint8_t counter_flags) {
  return with(object(0x36, encounter_main), {{kCounterFlags, counter_flags}, {kY, 0x03}, {kY + 1, 0x02}});
}

void put_meter(QVContext* c, uint8_t hud_off, uint8_t carries, uint8_t index) {
  memory(c, w_encounter_hud_off) = hud_off;
  memory(c, w_encounter_carries) = carries;
  memory(c, w_oam_fill_index) = index;
  preset_shadow_oam(c);
  c->c = 0x55;
}

std::vector<std::pair<uint8_t, OamEntry>> markers(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right,
                                                  uint8_t right_tile, uint8_t index, bool downward) {
  std::vector<std::pair<uint8_t, OamEntry>> list;
  auto add = [&](uint8_t y, uint8_t x, uint8_t tile) {
    if (downward) index = uint8_t(index - 4);
    list.push_back({index, {y, x, tile, 0x07}});
    if (!downward) index = uint8_t(index + 4);
  };
  for (const uint8_t y : left) add(y, 0x0C, 0xEC);
  for (const uint8_t y : right) add(y, 0x9C, right_tile);
  return list;
}

// Left: 4 hits to go none, 3 the lowest, 2 two, 1, 0 and 5-15 three; right:
// 0 carries none, 1 one, 2 two, 3 and more three; the entries follow one
// another from the fill index, the index left past the last.
TEST(EncounterMeter, DrawsAMarkerForEachHitAndCarry) {
  struct Case {
    uint8_t hit_count, carries;
    std::vector<uint8_t> left, right;
  };
  const std::vector<uint8_t> none, one = {0x34}, two = {0x24, 0x34}, three = {0x14, 0x24, 0x34};
  const Case cases[] = {{4, 0, none, none}, {3, 1, one, one},    {2, 2, two, two},    {1, 3, three, three},
                        {0, 0, three, none}, {5, 7, three, three}, {0x0F, 2, three, two}, {4, 1, none, one}};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const bool colour = model == QV_TEST_COLOUR;
    const uint8_t index = colour ? 0x80 : 0x20;
    for (const Case& t : cases) {
      const std::string name = (colour ? "colour" : "monochrome") + std::string(", hits ") +
                               std::to_string(t.hit_count) + ", carries " + std::to_string(t.carries);
      Updates u(encounter(uint8_t(0x10 | t.hit_count)), [&](QVContext* c) { put_meter(c, 0, t.carries, index); },
                model);
      u.call(encounter_meter, 0);
      const auto written = markers(t.left, t.right, colour ? 0xFC : 0xEC, index, colour);
      expect_shadow_oam(u.c(), written, name);
      const int moved = int(4 * written.size());
      const uint8_t after = uint8_t(colour ? index - moved : index + moved);
      EXPECT_EQ(u.byte(w_oam_fill_index), after) << name;
      EXPECT_EQ(u.c()->b, 0x9C) << name;
      EXPECT_EQ(u.c()->c, colour ? 0xFC : 0xEC) << name;
      EXPECT_EQ(u.c()->d, 0x07) << name;
      EXPECT_EQ(u.c()->h << 8 | u.c()->l, w_shadow_oam + after) << name;
    }
  }
}

// Hidden, it writes nothing and leaves the index and C as they were.
TEST(EncounterMeter, IsNotDrawnWhileHidden) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    Updates u(encounter(0x11), [](QVContext* c) { put_meter(c, 1, 3, 0x40); }, model);
    u.call(encounter_meter, 0);
    expect_shadow_oam(u.c(), {}, "hidden");
    EXPECT_EQ(u.byte(w_oam_fill_index), 0x40);
    EXPECT_EQ(u.c()->c, 0x55);
  }
}

// On the colour model from index 8 only the first two of six markers fit,
// from index 0 none: nothing goes below the list, the index does not wrap.
// The cartridge itself would write all six.
TEST(EncounterMeter, TranslationWritesOnlyTheMarkersThatFitWhole) {
  struct Case {
    uint8_t index;
    std::vector<std::pair<uint8_t, OamEntry>> written;
    uint8_t index_after;
  };
  const Case cases[] = {{0x08, {{0x04, {0x14, 0x0C, 0xEC, 0x07}}, {0x00, {0x24, 0x0C, 0xEC, 0x07}}}, 0x00},
                        {0x00, {}, 0x00}};
  for (const Case& t : cases) {
    const std::string name = "index " + std::to_string(t.index);
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, encounter_meter, Engine::dispatcher, [&](QVContext* c) {
      put_meter(c, 0, 3, t.index);
      memory(c, h_obj + kCounterFlags) = 0x11;
      for (uint16_t below = 0xCBE8; below < w_shadow_oam; ++below) memory(c, below) = kUntouched;
      map_rom_bank(c, 0x33);
    });
    QVContext* c = ctx.get();
    expect_shadow_oam(c, t.written, name);
    EXPECT_EQ(memory(c, w_oam_fill_index), t.index_after) << name;
    for (uint16_t below = 0xCBE8; below < w_shadow_oam; ++below) {
      EXPECT_EQ(memory(c, below), kUntouched) << name << ": nothing below the list at " << std::hex << below;
    }
    EXPECT_EQ(c->b, 0x9C) << name;
    EXPECT_EQ(c->c, 0xFC) << name;
    EXPECT_EQ(c->d, 0x07) << name;
    EXPECT_EQ(c->h << 8 | c->l, w_shadow_oam + t.index_after) << name;
  }
}

// The rise: the table at BC from w4; an entry of 0 keeps Y but advances w4;
// at the end mark the step before it again and w4 stays. A rise of -7 from a
// low byte of 03 borrows: 0203 becomes 01FC.
TEST(EncounterSteps, RiseByTheTableInBc) {
  Updates u(with(encounter(0x14), {{slot_offset(h_obj_motion_index), 0}}));
  auto rise = [&](uint16_t table) {
    u.on_both([&](QVContext* c) {
      c->b = uint8_t(table >> 8);
      c->c = uint8_t(table);
    });
    return u.call(encounter_rise_step, 0);
  };
  EXPECT_EQ(y_of(rise(encounter_jump)), 0x01FC);
  std::vector<int> ys;
  for (int call = 2; call <= 17; ++call) ys.push_back(y_of(rise(encounter_jump)));
  EXPECT_EQ(ys.front(), 0x01FC - 6);
  EXPECT_EQ(ys[12], 0x01FC - 45 + 7) << "the 14th step rises its last pixel";
  EXPECT_EQ(ys[13], ys[12]) << "the 15th entry is 0";
  EXPECT_EQ(ys.back(), ys[12]) << "the end mark repeats the 0";
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 15);
}

// The fall: 1, 1, 2, 2, 2, 3, 3, 3 and seven 4s, 45 pixels in 15 calls, then
// 4 a call with w4 kept at 15; a low byte of FE carries into the high byte.
TEST(EncounterSteps, FallByTheFallTable) {
  Updates u(with(encounter(0x14), {{slot_offset(h_obj_motion_index), 0}, {kY, 0x00}, {kY + 1, 0x00}}));
  std::vector<int> ys;
  for (int call = 1; call <= 17; ++call) ys.push_back(y_of(u.call(encounter_fall_step, 0)));
  EXPECT_EQ((std::vector<int>(ys.begin(), ys.begin() + 8)), (std::vector<int>{1, 2, 4, 6, 8, 11, 14, 17}));
  EXPECT_EQ(ys[14], 45);
  EXPECT_EQ(ys[15], 49);
  EXPECT_EQ(ys[16], 53);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 15);
  u.on_both([](QVContext* c) { put(c, h_obj + kY, {0xFE, 0x01}); });
  EXPECT_EQ(y_of(u.call(encounter_fall_step, 0)), 0x0202);
}

}  // namespace
