// The side routines that bank 20's tile handlers call: the break effect of a
// broken cell (20:4DDA), the carried states (20:5084), the drift-floor mark
// (20:5173) and the form-ending state 0xC3 (20:53CF). Their layout (the
// instruction counts, the calls other code names, the entries of their
// translations and the rows that dispatch to them), and each run on both
// engines from fixture state.

#include <string>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr uint8_t kBank20 = 0x20;

// --- Layout ---------------------------------------------------------------

TEST(TileHandlerSideRoutinesLayout, EachRoutineHasItsInstructionCount) {
  struct Count {
    uint16_t first, last;
    int instructions;
  };
  for (const Count& c : {Count{0x4DDA, 0x4E28, 36}, Count{0x5084, 0x50B7, 27}, Count{0x5173, 0x517D, 6},
                         Count{0x53CF, 0x53FF, 21}}) {
    EXPECT_EQ(instructions_in(kBank20, c.first, c.last), c.instructions) << std::hex << c.first;
  }
}

// The calls into and out of the routines, and the reads and loads that other
// pieces of the cartridge name.
TEST(TileHandlerSideRoutinesLayout, CallsAndOperandsStandWhereOtherCodeNamesThem) {
  expect_fixed_operands(kBank20, {
      {0x4B36, 0x4B5C, 0xCD, break_effect, "the compound breakables' walk hit"},
      {0x4C83, 0x4CAE, 0xCD, break_effect, "a first hit and the other breaking cases"},
      {0x4CBB, 0x4CE1, 0xCD, break_effect, "the passable breaking cases"},
      {0x4DAA, 0x4DC9, 0xCD, break_effect, "the object-breakables"},
      {0x503A, 0x5052, 0xCD, enter_carried_state, "the carrying cells of kind 1"},
      {0x505F, 0x5077, 0xCD, enter_carried_state, "the carrying cells of kind 2"},
      {0x513F, 0x5153, 0xCD, mark_drift_floor, "the drift floor of kind 2"},
      {0x5159, 0x516D, 0xCD, mark_drift_floor, "the drift floor of kind 1"},
      {0x53BB, 0x53C9, 0xCD, enter_form_end_state, "the form-ending cells"},
      {0x4DDA, 0x4DF0, 0xCD, 0x10C2, "the effect start, returning to 4DF3"},
      {0x4DDA, 0x4DF9, 0xF0, 0x04, "the read of DIV"},
      {0x4DDA, 0x4DFF, 0x01, 0x4B67, "the pickup's child template"},
      {0x4DDA, 0x4E11, 0xCD, 0x37D5, "the child spawn, returning to 4E14"},
      {0x5084, 0x50A2, 0xCD, 0x0904, "state 0x2C"},
      {0x5084, 0x50A6, 0xCD, 0x0918, "state 0x30"},
      {0x5084, 0x50B0, 0xCD, 0x0940, "state 0x2D"},
      {0x5084, 0x50B4, 0xCD, 0x092C, "state 0x2F"},
      {0x53CC, 0x53CC, 0xC3, 0x47AB, "the form block's jump to the passable exit"},
  });
  // The returns that the dispatcher resumes at after each far call.
  expect_fixed_instructions({{0x5084, 0x50A5, 0xC9, "return"}, {0x5084, 0x50A9, 0xC9, "return"},
                             {0x5084, 0x50B3, 0xC9, "return"}, {0x5084, 0x50B7, 0xC9, "return"},
                             {0x53CF, 0x53F9, 0xC9, "return"}, {0x53CF, 0x53FF, 0xC9, "return"},
                             {0x4DDA, 0x4E28, 0xC9, "return"}},
                            kBank20);
}

// The dropped pickup's child template 3E:4B67, which the break effect names:
// type 0, sub-state 0, kind 2, box -12, 0, -4, 3; frame 0, attribute 1, frame
// table 4003, timer 3, work bytes 4, 4, 0, 2, 0, counter flags 0, state 0x19;
// handler 08:74C5.
TEST(TileHandlerSideRoutinesLayout, ThePickupsTemplateHoldsItsTwentyOneBytes) {
  const uint8_t expected[] = {0x00, 0x00, 0x02, 0xF4, 0x00, 0xFC, 0x03, 0x00, 0x01, 0x03, 0x40,
                              0x03, 0x04, 0x04, 0x00, 0x02, 0x00, 0x00, 0x19, 0xC5, 0x74};
  for (int i = 0; i < 21; ++i) EXPECT_EQ(rom_byte(0x3E, 0x4B67 + i), expected[i]) << "byte " << i;
}

// The translations' entries on the routines' own instructions and inside them,
// and the decodes from inside that fall back in step.
TEST(TileHandlerSideRoutinesLayout, EntriesLieOnInstructionsOrInsideThem) {
  expect_straight_runs(kBank20, {
      {0x4DDA, {0x4DF0, 0x4DF3, 0x4E05, 0x4E06, 0x4E0B, 0x4E14, 0x4E23, 0x4E26},
       {0x4DDB, 0x4DE0, 0x4DEA, 0x4DF1, 0x4DF4, 0x4DF5, 0x4E20}},
      {0x5084, {0x509C, 0x50A5, 0x50A6, 0x50AA}, {0x5085, 0x5086, 0x50AB, 0x50AC, 0x50B5, 0x50B6}},
      {0x5173, {0x5176, 0x5177}, {0x5174, 0x5175}},
      {0x53CC, {0x53CF, 0x53D4, 0x53D6, 0x53D9, 0x53DE, 0x53FA, 0x53FC},
       {0x53CD, 0x53CE, 0x53D5, 0x53D8, 0x53DD, 0x53FB}},
  });
  expect_fall_back_in_step(kBank20, {{0x4DDA, 0x4DDB}, {0x4DDF, 0x4DE0}, {0x4DE9, 0x4DEA}, {0x4DF0, 0x4DF1},
                                     {0x4E1E, 0x4E20}, {0x5084, 0x5085}, {0x50AA, 0x50AB}, {0x50B4, 0x50B5},
                                     {0x5173, 0x5174}, {0x53CC, 0x53CD}, {0x53D4, 0x53D5}, {0x53FA, 0x53FB}});
  // The two operand bytes 0xC7 that run as RST 00 on the decode from 53D8 and
  // 53DD.
  EXPECT_EQ(rom_byte(kBank20, 0x53D8), 0xC7);
  EXPECT_EQ(rom_byte(kBank20, 0x53DD), 0xC7);
}

// Each instruction start of a routine in first-last (decoded from the
// routine's start) is dispatched to `function`.
struct Rows {
  const char* function;
  uint16_t from, first, last;
};

TEST(TileHandlerSideRoutinesLayout, DispatchRowsNameTheirEntryFunctions) {
  const Rows rows[] = {
      {"func_20_4dda", 0x4DDA, 0x4DDA, 0x4DDA}, {"func_20_4ddb", 0x4DDA, 0x4DDC, 0x4DDF},
      {"func_20_4de0", 0x4DDA, 0x4DE1, 0x4DE9}, {"func_20_4dea", 0x4DDA, 0x4DEB, 0x4DEE},
      {"func_20_4df0", 0x4DDA, 0x4DF0, 0x4DF6}, {"func_20_4df1", 0x4DDA, 0x4DF7, 0x4E02},
      {"func_20_4e05", 0x4DDA, 0x4E05, 0x4E05}, {"func_20_4e06", 0x4DDA, 0x4E06, 0x4E09},
      {"func_20_4e0b", 0x4DDA, 0x4E0B, 0x4E21}, {"func_20_4e20", 0x4DDA, 0x4E23, 0x4E28},
      {"func_20_5084", 0x5084, 0x5084, 0x5087}, {"func_20_5085", 0x5084, 0x5088, 0x509A},
      {"func_20_509c", 0x5084, 0x509C, 0x50A2}, {"func_20_50a5", 0x5084, 0x50A5, 0x50A5},
      {"func_20_50a6", 0x5084, 0x50A6, 0x50A9}, {"func_20_5085", 0x5084, 0x50AA, 0x50AD},
      {"func_20_50ab", 0x5084, 0x50AE, 0x50B4}, {"func_20_50b5", 0x5084, 0x50B7, 0x50B7},
      {"func_20_5173", 0x5173, 0x5173, 0x5176}, {"func_20_5174", 0x5173, 0x5177, 0x517D},
      {"func_20_53cd", 0x53CD, 0x53CD, 0x53CE}, {"func_20_53cf", 0x53CF, 0x53CF, 0x53D4},
      {"func_20_53d5", 0x53CF, 0x53D6, 0x53D6}, {"func_20_53d8", 0x53CF, 0x53D9, 0x53DB},
      {"func_20_53dd", 0x53CF, 0x53DE, 0x53FA}, {"func_20_53fb", 0x53CF, 0x53FC, 0x53FF},
  };
  for (const Rows& r : rows) {
    for (uint32_t at = r.from; at <= r.last; at = decode_to(kBank20, at, at + 1)) {
      if (at < r.first) continue;
      EXPECT_EQ(dispatched_function(kBank20, int(at)), r.function) << std::hex << at;
    }
  }
  const std::set<uint16_t> break_effect = {0x4DDA, 0x4DDB, 0x4DE0, 0x4DEA, 0x4DF0, 0x4DF1, 0x4E05, 0x4E06, 0x4E0B};
  EXPECT_EQ(forwarders_of_region(kBank20, "body_20_4dda"), break_effect);
  const std::set<uint16_t> carried = {0x5084, 0x5085, 0x509C, 0x50A5, 0x50A6, 0x50AB, 0x50B5};
  EXPECT_EQ(forwarders_of_region(kBank20, "body_20_5084"), carried);
  const std::set<uint16_t> form_end = {0x53CD, 0x53CF, 0x53D5, 0x53D8, 0x53DD};
  EXPECT_EQ(forwarders_of_region(kBank20, "body_20_53cd"), form_end);
}

// --- Runs -------------------------------------------------------------------

// A caller in bank 20, as the tile handlers run.
void in_bank20(QVContext* c) {
  far_call_caller(c);
  map_rom_bank(c, kBank20);
}

// Back with bank 20 mapped and the stack as the call found it, all of it run
// translated.
void expect_back_in_bank20(const QVContext* c) {
  EXPECT_EQ(c->rom_bank, kBank20);
  EXPECT_EQ(c->hram[h_rom_bank - 0xFF80], kBank20);
  EXPECT_EQ(c->sp, kCallerStack);
  expect_rom_code_translated(c);
}

// The broken cell: page A5 of cartridge-RAM bank 2, column 13, so row 37:
// Y = 16 x 37 + 16, X = 16 x 0x13 + 8.
constexpr uint8_t kCellPage = 0xA5, kCellColumn = 0x13, kCellBank = 2;
constexpr uint16_t kCellY = 0x0260, kCellX = 0x0138;
constexpr uint16_t kEntryY = 0x0123, kEntryX = 0x0456;

struct BreakCase {
  const char* what;
  uint8_t compound_block;
  uint8_t div_low_bits;  // of DIV when 4DF9 reads it
  int slots_in_use;      // the first ones
  bool dropped;          // the cell's position handed to the child spawn
  bool pickup;
};

// The divider's counter that makes the read at 4DF9, `cycles` after the
// call, see DIV with these low bits (in the middle of its 256 cycles).
uint16_t divider_for(uint64_t cycles_to_read, uint8_t low_bits) {
  return uint16_t((0x40 + low_bits) * 0x100 + 0x80 - cycles_to_read);
}

void break_fixture(QVContext* c, const BreakCase& t, uint16_t divider) {
  in_bank20(c);
  c->h = kCellPage;
  c->l = kCellColumn;
  memory(c, w_query_sram_bank) = kCellBank;
  memory(c, w_chain_state) = t.compound_block;
  put(c, h_query_y, {kEntryY >> 8, kEntryY & 0xFF, kEntryX >> 8, kEntryX & 0xFF});
  put(c, h_obj_y, {0x11, 0x22, 0x33, 0x44});
  put(c, w_saved_query_pos, {0x5A, 0x5A, 0x5A, 0x5A});
  for (uint16_t a = w_effect_records; a < w_effect_records + 32; ++a) memory(c, a) = 0;
  memory(c, w_effect_count) = 0;
  memory(c, w_effect_next) = 2;
  for (int slot = 0; slot < 8; ++slot) {
    for (int i = 0; i < 32; ++i) memory(c, uint16_t(w_object_slots + 32 * slot + i)) = 0x5A;
    memory(c, uint16_t(w_object_slots + 32 * slot)) = slot < t.slots_in_use ? 0x03 : 0xFE;  // bit 0: in use
  }
  c->div_counter = divider;
}

TEST(BreakEffect, StartsTheEffectAndDropsAPickupOneTimeInFour) {
  const BreakCase cases[] = {
      {"a single cell, divider's low bits 0: the pickup", 0, 0, 2, true, true},
      {"low bits 1", 0, 1, 2, false, false},
      {"low bits 2", 0, 2, 2, false, false},
      {"a compound block's part", 0x21, 0, 2, false, false},
      {"all eight slots in use", 0, 0, 8, true, false},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const BreakCase& t : cases) {
      SCOPED_TRACE(t.what);
      Machines m(model);
      // Where the divider is read: measured on a first run, the same on both engines.
      const uint64_t to_read = call_on_both(m, break_effect,
                                            [&](QVContext* c) {
                                              break_fixture(c, BreakCase{"", 0, 0, 0, false, false}, 0);
                                            },
                                            {0x4DF9})
                                   .at(0x4DF9)
                                   .cycles +
                               11;
      const StoppedCall call = call_on_both(
          m, break_effect, [&](QVContext* c) { break_fixture(c, t, divider_for(to_read, t.div_low_bits)); },
          {0x4DFB});
      QVContext* c = m.dispatched.get();
      const Stop& after_read = call.stops[0];
      EXPECT_EQ(after_read.reached, t.compound_block == 0) << "DIV is read only without a compound block";
      if (after_read.reached) {
        EXPECT_EQ(after_read.a & 3, t.div_low_bits);
      }

      // The effect: record 2 of type 1 at the cell, counted.
      expect_bytes(c, {{w_effect_records + 16, 1}, {w_effect_records + 17, 0}, {w_effect_records + 18, kCellY >> 8},
                       {w_effect_records + 19, kCellY & 0xFF}, {w_effect_records + 20, kCellX >> 8},
                       {w_effect_records + 21, kCellX & 0xFF}, {w_effect_count, 1}, {w_effect_next, 3}});
      // The caller's query position back, and kept in w_saved_query_pos.
      for (const uint16_t at : {h_query_y, w_saved_query_pos}) {
        expect_bytes(c, {{at, kEntryY >> 8}, {uint16_t(at + 1), kEntryY & 0xFF}, {uint16_t(at + 2), kEntryX >> 8},
                         {uint16_t(at + 3), kEntryX & 0xFF}});
      }
      // The object position becomes the cell's, low bytes first, whether or
      // not a slot is free.
      if (t.dropped) {
        expect_bytes(c, {{h_obj_y, kCellY & 0xFF}, {h_obj_y + 1, kCellY >> 8}, {h_obj_y + 2, kCellX & 0xFF},
                         {h_obj_y + 3, kCellX >> 8}});
      } else {
        expect_bytes(c, {{h_obj_y, 0x11}, {h_obj_y + 1, 0x22}, {h_obj_y + 2, 0x33}, {h_obj_y + 3, 0x44}});
      }
      const uint16_t slot = uint16_t(w_object_slots + 32 * t.slots_in_use);
      if (t.pickup) {
        // The child: the template's type 0, kind 2, box, frame table, state 0x19
        // and handler 08:74C5 at the cell.
        expect_bytes(c, {{slot, 0x41}, {uint16_t(slot + 1), 0}, {uint16_t(slot + 2), 0},
                         {uint16_t(slot + 3), kCellY & 0xFF}, {uint16_t(slot + 4), kCellY >> 8},
                         {uint16_t(slot + 5), kCellX & 0xFF}, {uint16_t(slot + 6), kCellX >> 8},
                         {uint16_t(slot + 7), 0x00}, {uint16_t(slot + 9), 0x02}, {uint16_t(slot + 10), 0xF4},
                         {uint16_t(slot + 11), 0}, {uint16_t(slot + 12), 0xFC}, {uint16_t(slot + 13), 3},
                         {uint16_t(slot + 14), 0x5A}, {uint16_t(slot + 15), 0x5A}, {uint16_t(slot + 18), 0x03},
                         {uint16_t(slot + 19), 0x40}, {uint16_t(slot + 27), 0x19}, {uint16_t(slot + 28), 0},
                         {uint16_t(slot + 29), 0x5A}, {uint16_t(slot + 30), 0xC5}, {uint16_t(slot + 31), 0x74}});
      } else {
        for (int s = 0; s < 8; ++s) {
          const uint16_t at = uint16_t(w_object_slots + 32 * s);
          EXPECT_EQ(memory(c, at), s < t.slots_in_use ? 0x03 : 0xFE) << "slot " << s;
          EXPECT_EQ(memory(c, uint16_t(at + 27)), 0x5A) << "slot " << s;
        }
      }
      expect_back_in_bank20(c);
    }
  }
}

// An object's query that breaks an object-breakable cell in view (20:4D9C)
// drops the pickup at the cell, and the object's working position stays the
// cell's: the object goes on from there.
TEST(BreakEffect, AnObjectThatBreaksACellGoesOnFromTheCell) {
  const BreakCase pickup{"", 0, 0, 1, true, true};
  Machines m(QV_TEST_COLOUR);
  auto fixture = [&](QVContext* c, uint16_t divider) {
    break_fixture(c, pickup, divider);
    qv_write8(c, 0x0000, 0x0A);
    memory(c, h_sram_bank) = kCellBank;
    qv_write8(c, 0x4100, kCellBank);
    put(c, w_query_map_addr, {kCellPage, kCellColumn});
    cartridge_ram(c, kCellBank, uint16_t(kCellPage << 8 | kCellColumn)) = 0x8A;
    memory(c, w_query_breaks_blocks) = 1;
    memory(c, h_obj) = 0x03;  // in use, in view
  };
  const uint64_t to_read =
      call_on_both(m, object_breakable_block_78, [&](QVContext* c) { fixture(c, 0); }, {0x4DF9}).at(0x4DF9).cycles;
  const StoppedCall call = call_on_both(
      m, object_breakable_block_78, [&](QVContext* c) { fixture(c, divider_for(to_read + 11, 0)); }, {break_effect});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(break_effect).hl, kCellPage << 8 | kCellColumn) << "the caller hands over the cell's map address";
  EXPECT_EQ(cartridge_ram(c, kCellBank, uint16_t(kCellPage << 8 | kCellColumn)), 0xF8) << "broken, bit 7 kept";
  expect_bytes(c, {{h_obj_y, kCellY & 0xFF}, {h_obj_y + 1, kCellY >> 8}, {h_obj_y + 2, kCellX & 0xFF},
                   {h_obj_y + 3, kCellX >> 8}, {h_query_y, kEntryY >> 8}, {h_query_y + 1, kEntryY & 0xFF}});
  EXPECT_EQ(memory(c, w_object_slots + 32), 0x41) << "the pickup in the first free slot";
  EXPECT_EQ(c->a, 0) << "passable";
  expect_rom_code_translated(c);
}

struct CarriedCase {
  const char* what;
  uint8_t knockback, carried, action, charge;
  int state;  // -1: unchanged
};

TEST(CarriedStates, EnterTheCarriedVariantOfThePlayersState) {
  const CarriedCase cases[] = {
      {"in the air", 0, 0, 1, 0, 0x2C},
      {"charging in the air", 0, 0, 1, 0x20, 0x30},
      {"on the ground", 0, 0, 0, 0, 0x2D},
      {"charging on the ground", 0, 0, 0, 0x20, 0x2F},
      {"knocked back", 1, 0, 0, 0, -1},
      {"knocked back while carried", 1, 1, 0, 0, -1},
      {"carried already", 0, 1, 1, 0, -1},
  };
  for (const CarriedCase& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(
        m, enter_carried_state,
        [&](QVContext* c) {
          in_bank20(c);
          put(c, w_current_entry_off, {t.knockback});
          put(c, w_player_carried, {t.carried});
          put(c, w_player_action, {t.action});
          put(c, w_player_charge_timer, {t.charge});
          put(c, h_player_submode, {0x22});
          put(c, w_player_state, {0x5A});
          put(c, w_ground_drift, {1});
          put(c, w_ground_drift_seen, {1});
        },
        {});
    QVContext* c = m.dispatched.get();
    expect_back_in_bank20(c);
    if (t.state < 0) {
      expect_bytes(c, {{w_player_state, 0x5A},
                       {h_player_submode, 0x22},
                       {w_player_carried, t.carried},
                       {w_player_action, t.action}});
      continue;
    }
    expect_bytes(c, {{w_player_state, uint8_t(t.state)},
                     {h_player_submode, 0},
                     {w_player_carried, 1},
                     {w_player_charge_timer, t.charge}});
    if (t.state == 0x30) expect_bytes(c, {{w_player_action, 2}});
    if (t.state == 0x2D || t.state == 0x2F) expect_bytes(c, {{w_player_action, 0}});
    // The charge state's set-up clears the drift floor; the other changes keep it.
    const uint8_t drift = t.state == 0x2F ? 0 : 1;
    expect_bytes(c, {{w_ground_drift, drift}, {w_ground_drift_seen, drift}});
  }
}

TEST(DriftFloorMark, SetsTheMarkOnlyWhenClear) {
  for (const uint8_t before : {0, 1, 7}) {
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(
        m, mark_drift_floor,
        [&](QVContext* c) {
          in_bank20(c);
          put(c, w_ground_drift_seen, {before});
          put(c, w_ground_drift, {2});
        },
        {});
    expect_bytes(m.dispatched.get(), {{w_ground_drift_seen, before == 0 ? uint8_t(1) : before}, {w_ground_drift, 2}});
    expect_back_in_bank20(m.dispatched.get());
  }
}

TEST(FormEnd, EntersStateC3WithTheFrameOfTheFacing) {
  struct Case {
    uint8_t facing, frame;
  };
  for (const Case& t : {Case{1, 3}, Case{0, 0}, Case{2, 0}}) {
    Machines m(QV_TEST_COLOUR);
    const std::vector<ByteAt> kept = {{w_player_attr, 0x16},         {w_player_hitbox, 0xE5},
                                      {w_player_hitbox + 1, 0xFF},   {w_player_hitbox + 2, 0xF7},
                                      {w_player_hitbox + 3, 0x09},   {w_player_action, 3},
                                      {w_player_action_timer, 0x18}, {h_player_submode, 0x02}};
    call_on_both(
        m, enter_form_end_state,
        [&](QVContext* c) {
          in_bank20(c);
          for (const ByteAt& b : kept) memory(c, b.address) = b.value;
          for (const uint16_t a :
               Addresses{w_player_state, w_player_anim_table, w_player_anim_table + 1, w_player_anim_counter,
                         w_player_anim_counter + 1, w_player_state_counter, w_object_pass_hold, w_player_frame}) {
            memory(c, a) = 0x5A;
          }
          wram_byte(c, 1, w_player_facing) = t.facing;
        },
        {});
    QVContext* c = m.dispatched.get();
    expect_bytes(c, {{w_player_state, 0xC3}, {w_player_anim_table, 0x62}, {w_player_anim_table + 1, 0x93},
                     {w_player_anim_counter, 0},
                     {w_player_anim_counter + 1, 0}, {w_player_state_counter, 0}, {w_object_pass_hold, 1},
                     {w_player_frame, t.frame}});
    expect_bytes(c, kept);
    expect_back_in_bank20(c);
  }
}

}  // namespace
