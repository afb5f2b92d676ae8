// The counter loss of a damage or a catch, its falling effects, and the damage
// state change into state 0x23 that takes the loss first.

#include "support/contact.h"

namespace {

using namespace contact;

constexpr uint16_t kCounterTiles = 0x9C01;
constexpr uint8_t kDigit0 = 0xAC;

struct Effect {
  uint8_t type;
  uint16_t y, x;
};

void counter_fixture(QVContext* c, uint16_t counter, uint16_t player_y, uint16_t player_x, uint8_t special) {
  put_player(c, kLeft);
  put(c, w_bcd_counter3, {uint8_t(counter >> 8), uint8_t(counter)});
  put(c, w_player_y, {uint8_t(player_y >> 8), uint8_t(player_y), uint8_t(player_x >> 8), uint8_t(player_x)});
  put(c, h_query_y, {0x09, 0x08, 0x07, 0x06});
  put(c, w_saved_query_pos, {0x5A, 0x5A, 0x5A, 0x5A});
  memory(c, w_alt_entry_flag) = special;
  memory(c, w_stage_code) = 0;
  memory(c, w_effect_next) = 3;
  memory(c, w_effect_count) = 0;
  for (uint16_t a = w_effect_records; a < w_effect_records + 32; ++a) memory(c, a) = 0;
  put(c, kCounterTiles, {0x5A, 0x5A, 0x5A});
}

// Two units, or the last one; each flies out as a falling effect; the
// caller's query position comes back.
TEST(CounterLoss, TakesTwoUnitsOrTheLastWithTheirEffects) {
  struct Case {
    uint16_t before, after;
    uint16_t player_y, player_x;
    std::vector<Effect> effects;  // from the next record on, in turn
    std::vector<uint16_t> routes;
    uint8_t special = 0;
  };
  const Case cases[] = {
      {0x000, 0x000, 0x0140, 0x0130, {}, {}},
      {0x001, 0x000, 0x0140, 0x0130, {{6, 0x0120, 0x0130}}, {spawn_effect, draw_status_counter}},
      {0x002, 0x000, 0x0140, 0x0130, {{5, 0x0128, 0x0120}, {6, 0x0120, 0x0130}},
       {draw_status_counter, spawn_effect, spawn_effect}},
      {0x100, 0x098, 0x0140, 0x0130, {{5, 0x0128, 0x0120}, {6, 0x0120, 0x0130}},
       {draw_status_counter, spawn_effect, spawn_effect}},
      {0x101, 0x099, 0x0140, 0x0130, {{5, 0x0128, 0x0120}, {6, 0x0120, 0x0130}},
       {draw_status_counter, spawn_effect, spawn_effect}},
      {0x110, 0x108, 0x0140, 0x0130, {{5, 0x0128, 0x0120}, {6, 0x0120, 0x0130}},
       {draw_status_counter, spawn_effect, spawn_effect}},
      // Near the level's top and left edges the positions wrap.
      {0x005, 0x003, 0x0010, 0x0008, {{5, 0xFFF8, 0xFFF8}, {6, 0xFFF0, 0x0008}},
       {draw_status_counter, spawn_effect, spawn_effect}},
      // In the special section nothing at all.
      {0x100, 0x100, 0x0140, 0x0130, {}, {}, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.before << " special " << int(t.special));
    const ContactRun run = run_on_both(QV_TEST_COLOUR, take_counter_units, [&](QVContext* c) {
      counter_fixture(c, t.before, t.player_y, t.player_x, t.special);
    });
    QVContext* c = run.machine.get();
    EXPECT_EQ(memory(c, w_bcd_counter3) << 8 | memory(c, 0xD50F), t.after);
    EXPECT_EQ(run.routes, t.routes);
    expect_bytes(c, {{h_query_y, 0x09}, {0xFFA6, 0x08}, {h_query_x, 0x07}, {0xFFA8, 0x06}});
    const bool taken = t.before != t.after;
    EXPECT_EQ(memory(c, 0xFFAC), taken ? 0x0A : 0x5A) << "sound effect";
    EXPECT_EQ(memory(c, kCounterTiles + 2), taken ? kDigit0 + (t.after & 0x0F) : 0x5A) << "redrawn";
    EXPECT_EQ(memory(c, w_saved_query_pos), t.special ? 0x5A : 0x09) << "query position kept";
    EXPECT_EQ(memory(c, w_effect_count), int(t.effects.size()));
    EXPECT_EQ(memory(c, w_effect_next), int((3 + t.effects.size()) % 4));
    for (size_t i = 0; i < t.effects.size(); ++i) {
      const Effect& e = t.effects[i];
      const uint16_t record = uint16_t(w_effect_records + 8 * ((3 + i) % 4));
      expect_bytes(c, {{record, e.type}, {uint16_t(record + 1), 0}, {uint16_t(record + 2), uint8_t(e.y >> 8)},
                       {uint16_t(record + 3), uint8_t(e.y)}, {uint16_t(record + 4), uint8_t(e.x >> 8)},
                       {uint16_t(record + 5), uint8_t(e.x)}});
    }
  }
}

// State 0x23: the loss first (through 00:0C4A, which leaves w_hold_loss_timer
// at 0xC0 in any case), then the damage phase, the contact pass off, the
// standing box and the damage frame by the facing.
TEST(DamageStateSwim, EntersStateAfterTheCounterLoss) {
  struct Case {
    int model;
    uint8_t facing;
    uint16_t counter;
    uint8_t special;
    uint8_t table_low, frame;
  };
  const Case cases[] = {
      {QV_TEST_COLOUR, 1, 0x000, 0, 0xFD, 0x1B},
      {QV_TEST_MONOCHROME, 0, 0x100, 1, 0xBD, 0x1D},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << int(t.facing));
    const std::vector<ByteAt> writes = {
        {w_player_flash_timer, 1}, {w_player_state, 0x23}, {w_player_anim_table, 0x42}, {0xC74F, t.table_low},
                                        {w_swim_dash_count, 0}, {w_player_anim_counter, 0}, {0xC74D, 0},
        {w_player_action, 0}, {w_object_pass_hold, 1}, {w_player_hitbox, 0xE5}, {0xC65C, 0xFF}, {0xC65D, 0xF7},
                                        {0xC65E, 0x09}, {w_player_frame, t.frame},
        {w_drain_timer, 0xC0}, {0xFFAC, 0x14}};
    const ContactRun run = run_on_both(t.model, damage_state_swim, [&](QVContext* c) {
      counter_fixture(c, t.counter, 0x0140, 0x0130, t.special);
      preset_bytes(c, writes);
      memory(c, w_player_facing) = t.facing;
    });
    expect_bytes(run.machine.get(), writes);
    EXPECT_EQ(run.routes, std::vector<uint16_t>{0x0C4A});
    EXPECT_EQ(memory(run.machine.get(), 0xD50F), t.counter & 0xFF) << "nothing to take, or the special section";
  }
}

// The flat form's first state 0x84, entered once through 00:0C36 when the
// transition ends.
TEST(FlatFormEntry, EntersStateEightyFour) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    const std::vector<ByteAt> writes = {
        {w_player_action_timer, 0}, {w_player_action, 0}, {w_player_state, 0x84}, {w_player_anim_table, 0x53},
                                        {0xC74F, 0xD2}, {0xC65C, 0xFF}, {w_player_hitbox, 0xF8},
        {0xC65D, 0xF5}, {0xC65E, 0x0B}, {w_player_anim_counter, 0}, {0xC74D, 0}, {w_player_frame, 0},
        {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}, {0xFFAC, 0x1C}};
    const ContactRun run = run_on_both(model, 0x46EE, [&](QVContext* c) {
      put_player(c, kLeft);
      preset_bytes(c, writes);
    });
    expect_bytes(run.machine.get(), writes);
  }
}

}  // namespace
