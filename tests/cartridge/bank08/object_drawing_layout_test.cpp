// Where the objects' drawing passes of bank 08 keep their instructions: the
// slot blocks, calls and return points the rest of the cartridge relies on,
// the entries that lie on operand bytes, and the dispatch rows that send each
// resume point of the passes to its entry in the update pass's function.

#include <set>
#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;

TEST(ObjectDrawingLayout, SlotBlocksCallsAndReturnsLieWhereTheCartridgeFixesThem) {
  std::vector<FixedOperand> fixed = {
      {draw_objects_colour, 0x71CE, 0x21, w_object_draw_list, "colour pass: the draw list's pointer"},
      {draw_object_record, 0x73B7, 0xC3, 0x378F, "draw record: the jump to the metasprite far call"},
  };
  for (uint16_t n = 0; n < 8; ++n) {
    fixed.push_back(
        {draw_objects_monochrome, uint16_t(0x6460 + 0x20 * n), 0xCD, 0x378F, "monochrome pass: a slot's draw"});
    fixed.push_back(
        {draw_objects_colour, uint16_t(0x72BF + 0x16 * n), 0xCD, draw_object_record, "first sweep: a type-0 draw"});
    fixed.push_back({draw_objects_colour, uint16_t(0x7367 + 8 * n), 0xC4, draw_object_record, "second sweep: a draw"});
  }
  expect_fixed_operands(kBank, fixed);
  expect_fixed_instructions({{draw_objects_monochrome, 0x6548, 0xC9, "monochrome pass: its return"},
                             {draw_deferred_sprites, 0x654D, 0xC8, "deferred copy: no sprites"},
                             {draw_deferred_sprites, 0x6575, 0xC9, "deferred copy: its return"},
                             {draw_objects_colour, 0x73A7, 0xC9, "colour pass: its return"}},
                            kBank);
  // Slot blocks and return points; the entries that begin on operand bytes
  // lie inside instructions, and so do the addresses no resume point names.
  StraightRun monochrome{draw_objects_monochrome,
                         {0x645D, 0x64EC, 0x64FE, 0x6543},
                         {0x645C, 0x6484, 0x6485, 0x648F, 0x6490, 0x64CA, 0x64E4, 0x64E5}};
  StraightRun colour{draw_objects_colour, {0x71D1, 0x72B4, 0x73A2}, {0x72EA, 0x732C, 0x737B, 0x737C}};
  for (uint16_t n = 0; n < 8; ++n) {
    monochrome.starts.push_back(uint16_t(0x6443 + 0x20 * n));
    monochrome.starts.push_back(uint16_t(0x6463 + 0x20 * n));
    colour.starts.push_back(uint16_t(0x71D1 + 0x1C * n));
    colour.starts.push_back(uint16_t(0x72C2 + 0x16 * n));
    if (n > 0) colour.starts.push_back(uint16_t(0x72C8 + 0x16 * (n - 1)));
    colour.starts.push_back(uint16_t(0x7362 + 8 * n));
    colour.starts.push_back(uint16_t(0x736A + 8 * n));
  }
  expect_straight_runs(kBank, {monochrome, colour, {draw_deferred_sprites, {0x654C}, {0x654A, 0x654B}}});
}

// The entries on operand bytes, with the resume points decoded from them.
struct OperandEntry {
  uint16_t from, address;
  std::vector<uint16_t> decoded;
};

const OperandEntry kOperandEntries[] = {
    {0x6483, 0x6485, {0x6485}},         {0x648E, 0x6490, {0x6490}}, {0x64C3, 0x64CA, {0x64CA}},
    {0x64E3, 0x64E4, {0x64E4, 0x64E5}}, {0x6549, 0x654A, {0x654A, 0x654B}},
    {0x72DE, 0x72EA, {0x72EA}},         {0x7320, 0x732C, {0x732C}}, {0x737A, 0x737B, {0x737B, 0x737C}},
};

TEST(ObjectDrawingLayout, EntriesOnOperandBytesFallBackInStep) {
  std::vector<OutOfStep> translations;
  for (const OperandEntry& e : kOperandEntries) {
    translations.push_back({e.from, e.address});
    expect_instruction_starts(kBank, e.address, e.decoded);
  }
  expect_fall_back_in_step(kBank, translations);
}

// The sixteen entries forward to the update pass's function; each resume point
// of the passes has the row of the entry with the highest address not above
// it, the deferred copy's that of its guard, and no other address has a row.
TEST(ObjectDrawingLayout, EveryResumePointHasTheRowOfItsEntry) {
  const std::vector<uint16_t> entries = {0x643E, 0x645D, 0x6485, 0x6490, 0x64CA, 0x64E4, 0x64EC, 0x64FE,
                                         0x6549, 0x654A, 0x71C9, 0x72EA, 0x72EE, 0x732C, 0x7336, 0x737B};
  const std::set<uint16_t> forwarders = forwarders_of_region(kBank, "body_08_53eb");
  for (const uint16_t entry : entries) EXPECT_EQ(forwarders.count(entry), 1u) << std::hex << entry;

  std::set<uint16_t> resume_points;
  for (const auto& [first, last] : {std::pair<uint16_t, uint16_t>{0x643E, 0x6575}, {0x71C9, 0x73A7}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) resume_points.insert(uint16_t(at));
  }
  for (const OperandEntry& e : kOperandEntries) resume_points.insert(e.decoded.begin(), e.decoded.end());
  for (const auto& [first, last] : {std::pair<uint16_t, uint16_t>{0x643E, 0x6575}, {0x71C9, 0x73A7}}) {
    for (uint32_t at = first; at <= last; ++at) {
      std::string expected;
      if (at == draw_deferred_sprites) {
        expected = "guard_deferred_sprites_fit";
      } else if (resume_points.count(uint16_t(at))) {
        uint16_t entry = 0;
        for (const uint16_t e : entries) entry = e <= at ? e : entry;
        expected = "func_08_" + generated_hex2(entry >> 8) + generated_hex2(entry & 0xFF);
      }
      EXPECT_EQ(dispatched_function(kBank, int(at)), expected) << std::hex << "08:" << at;
    }
  }
}

}  // namespace
