// The object strike pass of bank 08 (08:679B), translated against the
// interpreter from fixture slots: which slot strikes, which candidate it
// strikes by the two boxes' edges, the outcome codes of both objects, the end
// of the player's hold and the sound; and where its unrolled code starts the
// instructions that the update pass and the translation rely on.

#include <array>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint16_t kSlotsEnd = w_object_slots + w_object_slots.size;
constexpr uint16_t kSfxLow = h_sfx_request + 1;
constexpr uint8_t kStrikeSound = 0x17;
constexpr uint8_t kCarrying = 0x02;  // h_player_submode before the pass

// Slot bytes the pass reads: the flags, props (then the box's four offsets
// and the screen position) and the action state.
constexpr int kFlags = 0, kProps = 9, kState = 27;

uint16_t slot_byte(int slot, int byte) { return uint16_t(w_object_slots + 32 * slot + byte); }

// An object as the pass sees it: flags, props, box offsets (top, bottom,
// left, right), screen position and action state.
struct Object {
  uint8_t flags = 0x03, props = 0x00;
  std::array<uint8_t, 4> box = {0xF8, 0x08, 0xF8, 0x08};
  uint8_t y = 0x40, x = 0x40, state = 0x10;
};

constexpr uint8_t kStriking = 0x07;  // in use, inside the window, striking

Object striker(uint8_t state = 0x20, uint8_t props = 0x00) {
  Object o;
  o.flags = kStriking;
  o.state = state;
  o.props = props;
  return o;
}

Object at(uint8_t y, uint8_t x) {
  Object o;
  o.y = y;
  o.x = x;
  return o;
}

using Placement = std::vector<std::pair<int, Object>>;

// Bank 08 mapped, every slot free with its other bytes patterned, then the
// objects placed; the scratch bytes and the sound request hold values the
// pass never writes.
void place(QVContext* c, const Placement& objects) {
  map_rom_bank(c, kBank);
  for (uint16_t a = w_object_slots; a < kSlotsEnd; ++a) memory(c, a) = uint8_t(a * 7);
  for (int n = 0; n < 8; ++n) memory(c, slot_byte(n, kFlags)) = 0xFE & (n * 0x11);  // bit 0 clear
  for (const auto& [n, o] : objects) {
    put(c, slot_byte(n, kFlags), {o.flags});
    put(c, slot_byte(n, kProps), {o.props, o.box[0], o.box[1], o.box[2], o.box[3], o.y, o.x});
    put(c, slot_byte(n, kState), {o.state});
  }
  put(c, w_player_point, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A});
  memory(c, h_player_submode) = kCarrying;
  memory(c, h_sfx_request) = 0x5A;
  memory(c, kSfxLow) = 0x00;
}

// The pass called on both engines from the placement, which must end alike
// with the stack balanced and every instruction translated; returns the
// dispatched machine.
struct StrikeRun {
  QVContextPtr machine;
  std::vector<uint8_t> slots_before;
};

StrikeRun run_strike_pass(const Placement& objects) {
  Machines m(QV_TEST_COLOUR);
  StrikeRun run;
  call_on_both(
      m, object_strike_pass,
      [&](QVContext* c) {
        place(c, objects);
        run.slots_before = memory_bytes(c, w_object_slots, kSlotsEnd);
      },
      {});
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) EXPECT_EQ(c->sp, kCallerStack);
  expect_rom_code_translated(m.dispatched.get());
  run.machine = std::move(m.dispatched);
  return run;
}

// The slots as the placement left them, but for the listed bytes.
void expect_slots_but(const StrikeRun& run, std::vector<ByteAt> changed) {
  EXPECT_EQ(memory_bytes(run.machine.get(), w_object_slots, kSlotsEnd),
            bytes_but(run.slots_before, w_object_slots, changed));
}

// A hit of `struck` by `striking`: the striker's bit 2 cleared, the struck
// object's bit 3 set, both new states, the sound, and nothing else in the slots.
void expect_hit(const StrikeRun& run, int striking, int struck, uint8_t striker_state, uint8_t struck_state) {
  QVContext* c = run.machine.get();
  const uint8_t striker_flags = run.slots_before[slot_byte(striking, kFlags) - w_object_slots];
  const uint8_t struck_flags = run.slots_before[slot_byte(struck, kFlags) - w_object_slots];
  expect_slots_but(run, {{slot_byte(striking, kFlags), uint8_t(striker_flags & ~0x04)},
                         {slot_byte(striking, kState), striker_state},
                         {slot_byte(struck, kFlags), uint8_t(struck_flags | 0x08)},
                         {slot_byte(struck, kState), struck_state}});
  EXPECT_EQ(memory(c, kSfxLow), kStrikeSound);
  EXPECT_EQ(memory(c, h_sfx_request), 0x5A) << "only FFAC is written";
}

void expect_no_hit(const StrikeRun& run) {
  expect_slots_but(run, {});
  EXPECT_EQ(memory(run.machine.get(), kSfxLow), 0x00);
  EXPECT_EQ(memory(run.machine.get(), h_player_submode), kCarrying);
}

// Without a slot that has bits 0 and 2 set the pass returns after its eight
// tests and writes nothing, scratch bytes included.
TEST(ObjectStrikePass, WithoutAStrikerWritesNothing) {
  Object only_bit2 = striker();
  only_bit2.flags = 0x06;
  Object only_bit0 = striker();
  only_bit0.flags = 0x03;
  const StrikeRun run = run_strike_pass({{0, only_bit2}, {3, only_bit0}, {5, at(0x40, 0x40)}});
  expect_no_hit(run);
  EXPECT_EQ(memory_bytes(run.machine.get(), w_player_point, w_player_point + 5), std::vector<uint8_t>(5, 0x5A));
}

// The boxes overlap when the candidate reaches down at least to the
// striker's top edge St and right at least to its left edge Sl, while its own
// top and left edges lie strictly above the striker's bottom edge Sb and left
// of its right edge Sr. The striker at (40, 40) with the box -8..8 has
// St = Sl = 62 and Sb = Sr = 72.
TEST(ObjectStrikePass, StrikesByTheEdgesOfBothBoxes) {
  struct Case {
    const char* name;
    Object striker_object, candidate;
    bool struck;
  };
  Object wrapped_striker = striker();
  wrapped_striker.y = 0xE0;  // both boxes' vertical edges past 255: 02-12
  Object striker_near_bottom = striker();
  striker_near_bottom.y = 0xC4;  // St E6, Sb F6
  const Case cases[] = {
      {"the candidate's bottom edge equals St", striker(), at(0x30, 0x40), true},
      {"its bottom edge one above St", striker(), at(0x2F, 0x40), false},
      {"its top edge equals Sb", striker(), at(0x50, 0x40), false},
      {"its top edge one above Sb", striker(), at(0x4F, 0x40), true},
      {"its right edge equals Sl", striker(), at(0x40, 0x30), true},
      {"its right edge one left of Sl", striker(), at(0x40, 0x2F), false},
      {"its left edge equals Sr", striker(), at(0x40, 0x50), false},
      {"its left edge one left of Sr", striker(), at(0x40, 0x4F), true},
      {"both boxes' edges wrapped alike", wrapped_striker, at(0xE0, 0x40), true},
      {"only the candidate's bottom edge wraps to a small value", striker_near_bottom, at(0xD0, 0x40), false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const StrikeRun run = run_strike_pass({{1, t.striker_object}, {4, t.candidate}});
    if (t.struck) {
      expect_hit(run, 1, 4, 0x29, 0x28);
    } else {
      expect_no_hit(run);
    }
  }
}

// Which slot strikes and which is struck: the first of each in slot order,
// the striker needing neither the window nor clear bits 3 and 4, a candidate
// needing flags AND 1F = 03 whatever bits 5-7 hold.
TEST(ObjectStrikePass, TakesTheFirstStrikerAndTheFirstCandidate) {
  struct Case {
    const char* name;
    Placement objects;
    int striking, struck;  // -1: no hit
  };
  Object outside_window = striker();
  outside_window.flags = 0x05 | 0x08 | 0x10;
  Object high_bits = at(0x40, 0x40);
  high_bits.flags = 0xE3;
  auto flagged = [](uint8_t flags) {
    Object o = at(0x40, 0x40);
    o.flags = flags;
    return o;
  };
  const Case cases[] = {
      {"two strikers: the lower strikes, the other is no candidate", {{2, striker()}, {6, striker()}}, -1, -1},
      {"two strikers and a candidate", {{2, striker()}, {3, at(0x40, 0x40)}, {6, striker()}}, 2, 3},
      {"a striker outside the window with bits 3 and 4 set", {{0, outside_window}, {7, at(0x40, 0x40)}}, 0, 7},
      {"candidates outside the window or with bit 2, 3 or 4 set are passed over",
       {{0, striker()}, {1, flagged(0x01)}, {2, flagged(0x07)}, {3, flagged(0x0B)}, {4, flagged(0x13)}},
       -1, -1},
      {"flags bits 5-7 play no part", {{3, striker()}, {6, high_bits}}, 3, 6},
      {"two candidates: the lower one, before the striker", {{1, at(0x44, 0x3C)}, {4, striker()}, {6, at(0x40, 0x40)}},
       4, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const StrikeRun run = run_strike_pass(t.objects);
    if (t.striking < 0) {
      expect_no_hit(run);
    } else {
      expect_hit(run, t.striking, t.struck, 0x29, 0x28);
    }
  }
}

// The outcome by the striker's action state S and both props bits 7, and
// when the player's hold ends: always for a held striker (S 48-4B), else
// when the struck object was being lifted or carried (36, 37, 48, 49).
TEST(ObjectStrikePass, GivesBothObjectsTheOutcomeOfTheirStatesAndProps) {
  struct Case {
    uint8_t state;
    bool striker_heavy, struck_heavy;
    uint8_t struck_before;
    uint8_t struck_after, striker_after;
    bool hold_ends;
  };
  const Case cases[] = {
      {0x48, false, false, 0x10, 0x09, 0x08, true},
      {0x4A, true, true, 0x10, 0x09, 0x08, true},  // the target was not held, yet the hold ends
      {0x49, true, false, 0x36, 0x08, 0x09, true},
      {0x4B, false, true, 0x10, 0x08, 0x09, true},
      {0x20, false, false, 0x10, 0x28, 0x29, false},
      {0x20, false, true, 0x36, 0x09, 0x29, true},
      {0x20, true, false, 0x49, 0x28, 0x08, true},
      {0x20, true, true, 0x35, 0x28, 0x29, false},
      {0x4C, false, false, 0x37, 0x28, 0x29, true},  // not held although next to the held states
      {0x47, false, false, 0x48, 0x29, 0x28, true},
      {0x21, false, true, 0x4A, 0x08, 0x28, false},
      {0x21, true, false, 0x37, 0x29, 0x09, true},
      {0x21, true, true, 0x10, 0x29, 0x28, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "S " << int(t.state) << " props " << t.striker_heavy << "/"
                                    << t.struck_heavy << " struck " << int(t.struck_before));
    Object target = at(0x40, 0x40);
    target.state = t.struck_before;
    target.props = t.struck_heavy ? 0x80 : 0x7F;
    const StrikeRun run = run_strike_pass({{2, target}, {5, striker(t.state, t.striker_heavy ? 0x83 : 0x05)}});
    expect_hit(run, 5, 2, t.striker_after, t.struck_after);
    EXPECT_EQ(memory(run.machine.get(), h_player_submode), t.hold_ends ? 0 : kCarrying);
  }
}

// The scratch bytes: the striker's props, then the four codes by S's bit 0
// and the props bit 7; a held striker writes only the first two codes.
TEST(ObjectStrikePass, FillsTheScratchBytesByTheStrikersState) {
  struct Case {
    uint8_t state, props;
    std::vector<uint8_t> scratch;
  };
  const Case cases[] = {
      {0x48, 0x80, {0x80, 0x09, 0x08, 0x5A, 0x5A}}, {0x4B, 0x00, {0x00, 0x08, 0x09, 0x5A, 0x5A}},
      {0x00, 0x00, {0x00, 0x28, 0x29, 0x09, 0x29}}, {0x46, 0x80, {0x80, 0x28, 0x08, 0x28, 0x29}},
      {0x4D, 0x01, {0x01, 0x29, 0x28, 0x08, 0x28}}, {0xFF, 0xFF, {0xFF, 0x29, 0x09, 0x29, 0x28}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.props));
    const StrikeRun run = run_strike_pass({{0, striker(t.state, t.props)}});  // nothing to strike
    expect_no_hit(run);
    EXPECT_EQ(memory_bytes(run.machine.get(), w_player_point, w_player_point + 5), t.scratch);
  }
}

// Each unrolled copy uses its own slot's addresses: every slot struck on each
// of the three outcome paths (in the block, the held striker's tail, the
// props-bit-7 tail), by a striker in another slot.
TEST(ObjectStrikePass, EverySlotsCopiesStrikeThatSlot) {
  struct Path {
    const char* name;
    uint8_t striker_state, struck_props, striker_after, struck_after;
  };
  const Path paths[] = {{"in the block", 0x20, 0x00, 0x29, 0x28},
                        {"held striker's tail", 0x48, 0x00, 0x08, 0x09},
                        {"props bit 7 tail", 0x21, 0x80, 0x28, 0x08}};
  for (const Path& p : paths) {
    for (int struck = 0; struck < 8; ++struck) {
      const int striking = (struck + 3) % 8;
      SCOPED_TRACE(testing::Message() << p.name << ", slot " << struck << " struck by " << striking);
      Object target = at(0x40, 0x40);
      target.state = 0x48;
      target.props = p.struck_props;
      const StrikeRun run = run_strike_pass({{struck, target}, {striking, striker(p.striker_state)}});
      expect_hit(run, striking, struck, p.striker_after, p.struck_after);
      EXPECT_EQ(memory(run.machine.get(), h_player_submode), 0);
    }
  }
}

// Run freely, the pass stays in its translated body on every path, its jumps
// to the outcome tails included, until its return.
TEST(ObjectStrikePass, RunsInOneTranslatedPassOnEveryPath) {
  struct Case {
    const char* name;
    Placement objects;
    uint8_t struck_state;  // slot 2's action state afterwards
  };
  Object heavy = at(0x40, 0x40);
  heavy.props = 0x80;
  const Case cases[] = {
      {"no striker", {{2, at(0x40, 0x40)}}, 0x10},
      {"no hit", {{2, at(0x10, 0x40)}, {5, striker()}}, 0x10},
      {"in the block", {{2, at(0x40, 0x40)}, {5, striker()}}, 0x28},
      {"held striker's tail", {{2, at(0x40, 0x40)}, {5, striker(0x4A)}}, 0x09},
      {"props bit 7 tail", {{2, heavy}, {5, striker()}}, 0x09},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    QVContextPtr c = started_cartridge(QV_TEST_COLOUR);
    place(c.get(), t.objects);
    EXPECT_EQ(dispatcher_passes(c.get(), object_strike_pass), 0);
    EXPECT_EQ(memory(c.get(), slot_byte(2, kState)), t.struck_state);
  }
}

// Where the routine's instructions start: its entry and the update pass's
// call of it, the ends of the striker search, the box set-up, each slot's
// target block, hit and outcome tails, and the end without a hit.
TEST(ObjectStrikePassLayout, StartsItsInstructionsWhereTheUpdatePassAndItsTablesFixThem) {
  std::vector<FixedInstruction> fixed = {
      {object_strike_pass, 0x679B, 0x21, "the entry: LD HL,C000"},
      {object_strike_pass, 0x67A0, 0x7E, "slot 0's flag test"},
      {object_strike_pass, 0x67D4, 0xC0, "slot 7's flag test ends in RET NZ"},
      {object_strike_pass, 0x67D5, 0xE5, "the box set-up saves the striker's slot"},
      {object_strike_pass, 0x6BC8, 0xE1, "the end without a hit: POP HL"},
      {object_strike_pass, 0x6BC9, 0xC9, "and RET"},
  };
  const uint16_t hits[] = {0x6891, 0x68FE, 0x696B, 0x69D8, 0x6A45, 0x6AB2, 0x6B1F, 0x6B8C};
  for (int n = 0; n < 8; ++n) {
    fixed.push_back({object_strike_pass, uint16_t(0x6860 + 0x6D * n), 0xFA, "a target block's flags load"});
    fixed.push_back({object_strike_pass, hits[n], 0xE1, "a block's hit: POP HL"});
    fixed.push_back({object_strike_pass, uint16_t(hits[n] + 1), 0xCB, "then RES 2,(HL)"});
    fixed.push_back({object_strike_pass, uint16_t(0x6BCA + 22 * n), 0xAF, "a held striker's tail"});
    fixed.push_back({object_strike_pass, uint16_t(0x6C7A + 33 * n), 0xFA, "a props-bit-7 tail"});
  }
  expect_fixed_instructions(fixed, kBank);
  // The translations that begin on operand bytes, and the instructions that
  // the table's stretches of outcome tails resume at.
  expect_straight_runs(kBank, {{object_strike_pass,
                                {0x6BE3, 0x6BF5, 0x6BF9, 0x6BFC, 0x6C0B, 0x6C1F, 0x6C21, 0x6C25, 0x6C37, 0x6C3B,
                                 0x6C4D, 0x6C51, 0x6C63, 0x6CFB, 0x6CFD, 0x6D78, 0x6D81},
                                {0x679C, 0x679D, 0x67C7, 0x6BE2, 0x6BF8, 0x6BFA, 0x6C1E, 0x6C24, 0x6C3A, 0x6C50,
                                 0x6CFA, 0x6D76}}});
  expect_fixed_operands(0x08, {{0x5407, 0x5514, 0xCD, object_strike_pass, "the update pass's call"}});
  EXPECT_TRUE(starts_instruction(0x5407, 0x5517, kBank)) << "the call's return point";
}

// The entries of the translation's table: every instruction start of
// 679B-6D81 is dispatched to one of the 85 entry functions that forward to the
// body, the stubs on operand bytes among them falling back in step without a
// restart or an undefined opcode on the way, except the nine stretches of
// outcome tails that are translated a second time.
TEST(ObjectStrikePassLayout, EveryInstructionStartResumesInTranslatedCode) {
  const std::set<uint16_t> stubs = {
      0x679B, 0x679C, 0x67BD, 0x67BE, 0x67C6, 0x67C7, 0x67C9, 0x67CD, 0x67FA, 0x6820, 0x6821, 0x682E, 0x682F,
      0x6838, 0x683F, 0x684B, 0x684E, 0x685B, 0x688D, 0x688E, 0x68AE, 0x68CD, 0x68CE, 0x68E0, 0x690E, 0x6921,
      0x693B, 0x695A, 0x695E, 0x6960, 0x696E, 0x6989, 0x69A8, 0x69FA, 0x6A15, 0x6A2E, 0x6A4E, 0x6A6C, 0x6A82,
      0x6A85, 0x6ACD, 0x6AE0, 0x6AEF, 0x6AFA, 0x6B0E, 0x6B20, 0x6B2E, 0x6B39, 0x6B5C, 0x6B66, 0x6B7B, 0x6BC3,
      0x6BCA, 0x6BCC, 0x6BCD, 0x6BE0, 0x6BF6, 0x6C0C, 0x6C0E, 0x6C13, 0x6C22, 0x6C38, 0x6C4E, 0x6C64, 0x6C66,
      0x6C79, 0x6C7A, 0x6C7B, 0x6C9B, 0x6C9C, 0x6CBC, 0x6CBD, 0x6CCD, 0x6CD6, 0x6CDD, 0x6CDE, 0x6CFE, 0x6CFF,
      0x6D1F, 0x6D20, 0x6D40, 0x6D41, 0x6D61, 0x6D62, 0x6D75};
  struct Stretch {
    uint16_t first, last;
    const char* function;
  };
  const Stretch stretches[] = {
      {0x6BE3, 0x6BF5, "func_08_6be2"}, {0x6BF9, 0x6BF9, "func_08_6bf8"}, {0x6BFC, 0x6C0B, "func_08_6bfa"},
      {0x6C1F, 0x6C21, "func_08_6c1e"}, {0x6C25, 0x6C37, "func_08_6c24"}, {0x6C3B, 0x6C4D, "func_08_6c3a"},
      {0x6C51, 0x6C63, "func_08_6c50"}, {0x6CFB, 0x6CFD, "func_08_6cfa"}, {0x6D78, 0x6D81, "func_08_6d76"},
  };
  std::set<uint16_t> forwarders = forwarders_of_region(kBank, "body_08_679b");
  forwarders.insert(object_strike_pass);  // the body's own entry function
  EXPECT_EQ(forwarders, stubs);
  std::vector<OutOfStep> inside;
  for (uint32_t at = object_strike_pass, next; at <= 0x6D81; at = next) {
    next = decode_to(kBank, at, at + 1);
    for (uint32_t operand = at + 1; operand < next; ++operand) {
      if (stubs.count(uint16_t(operand))) inside.push_back({uint16_t(at), uint16_t(operand)});
    }
    const std::string function = dispatched_function(kBank, int(at));
    const Stretch* stretch = nullptr;
    for (const Stretch& s : stretches) {
      if (at >= s.first && at <= s.last) stretch = &s;
    }
    if (stretch) {
      EXPECT_EQ(function, stretch->function) << std::hex << "08:" << at;
    } else {
      EXPECT_TRUE(function.rfind("func_08_", 0) == 0 &&
                  stubs.count(uint16_t(std::stoi(function.substr(8), nullptr, 16))))
          << std::hex << "08:" << at << " dispatched to " << function;
    }
  }
  expect_fall_back_in_step(kBank, inside);
}

}  // namespace
