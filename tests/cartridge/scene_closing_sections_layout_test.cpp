// Where the closing sections shared by scenes 1, 3, 5 and 6 stand: the steps
// and tails that step lists and other scenes' steps enter, the scripts' state
// tables, the mover commands, and the call sites other code names.

#include "support/code_layout.h"

namespace {

// The bank all addresses below are read in. The $5xxx entries lie in the switchable $4000-$7FFF
// window, so the number means nothing without it; a call target below $4000, such as $3CD7, is in
// the fixed bank and is reachable whatever is mapped.
constexpr int kBank = 0x16;

TEST(SceneClosingSectionsLayout, EntriesStandWhereStepListsAndScriptsReachThem) {
  // Several entries lie inside a longer routine: section 1 opens with three 3-byte calls, so $50D2
  // + 9 gives the figures' tail at $50DB, and two more calls give the movers' tail at $50E1. A
  // byte added to section 1 shifts both tails and everything after them.
  expect_labels_at(kBank, {{0x50D2, closing_section_1},
                           {0x50DB, closing_section_figures},
                           {0x50E1, closing_section_movers},
                           {0x50E7, closing_section_2},
                           {0x50FC, scene1_closing_section_3},
                           {0x5104, closing_section_4},
                           {0x5112, run_closing_movers},
                           {0x511B, run_scene6_closing_walker},
                           {0x5127, run_closing_walk_script},
                           {0x51A4, run_closing_carrier_script},
                           {0x52F1, run_closing_last_script},
                           {0x5224, closing_carrier_descend_steps},
                           {0x5264, closing_carrier_rise_steps},
                           {0x52B8, closing_carrier_last_steps},
                           {0x5725, start_both_movers_1},
                           {0x5730, start_mover_a_11},
                           {0x5734, start_both_movers_11},
                           {0x5738, start_both_movers_14},
                           {0x573C, wait_mover_a_idle},
                           {0x5744, wait_mover_b_idle}});
  // Each row gives a script head, its state table and the targets in state order. The table starts
  // 8 bytes after the head, and the first state's code follows its last entry: $512F + 8 entries *
  // 2 = $513F. The order is the script's sequence, so a target such as $6601 recurs wherever that
  // step is needed again.
  expect_dispatch_tables(kBank, 0x5381,
                         {{0x5127, 0x512F, {0x513F, 0x662F, 0x5151, 0x5174, 0x6638, 0x517D, 0x5198, 0x42DD}},
                          {0x51A4, 0x51AC,
                           {0x51C2, 0x6626, 0x6601, 0x51D2, 0x51EE, 0x51FC, 0x523C, 0x5294, 0x52A2, 0x52E8, 0x42DD}},
                          {0x52F1, 0x52F9, {0x5321, 0x6626, 0x65F7, 0x6601, 0x5725, 0x6641, 0x6601, 0x5725, 0x665C,
                                            0x6601, 0x5734, 0x664A, 0x5333, 0x5349, 0x5355, 0x5361, 0x5369, 0x6638,
                                            0x5738, 0x42DD}}});
}

// The steps' calls, their shared tails and the Super Quorvel commands.
TEST(SceneClosingSectionsLayout, NamedCallSitesCallTheirTargets) {
  // Each row gives the routine, the instruction's address, its opcode, its operand and a note. For
  // the relative jump $18 the operand is the resolved target, not the displacement byte: from
  // $5102 to $50D8 that byte is $50D8 - $5104 = -$2C. The table ends loaded by $11 must match the
  // step counts: $5224 + $18 = $523C, which is also where the next state's code begins.
  expect_fixed_operands(kBank, {
      {0x50D2, 0x50D2, 0xCD, 0x721C, "section 1 timeline"},
      {0x50D2, 0x50D5, 0xCD, 0x6C4F, "section 1 raster machine"},
      {0x50D2, 0x50D8, 0xCD, 0x5127, "section 1 script"},
      {0x50D2, 0x50DB, 0xCD, 0x3CD7, "the player figure"},
      {0x50D2, 0x50DE, 0xCD, 0x47E6, "actor 3 by the player figure"},
      {0x50D2, 0x50E1, 0xCD, 0x5112, "the movers"},
      {0x50D2, 0x50E4, 0xC3, 0x6665, "section end"},
      {0x50E7, 0x50E7, 0xCD, 0x73DC, "section 2 timeline"},
      {0x50E7, 0x50EA, 0xCD, 0x6CF1, "section 2 drift"},
      {0x50E7, 0x50ED, 0xCD, 0x51A4, "section 2 script"},
      {0x50E7, 0x50F0, 0xCD, 0x463A, "actor 2"},
      {0x50E7, 0x50F3, 0xCD, 0x486B, "the player figure on actor 2"},
      {0x50E7, 0x50F6, 0xCD, 0x4891, "actor 3 on actor 2"},
      {0x50E7, 0x50F9, 0xC3, 0x6665, "section end"},
      {0x50FC, 0x50FC, 0xCD, 0x74D9, "section 3 timeline"},
      {0x50FC, 0x50FF, 0xCD, 0x6C4F, "section 3 raster machine"},
      {0x50FC, 0x5102, 0x18, 0x50D8, "on to section 1's script"},
      {0x5104, 0x5104, 0xCD, 0x75F1, "section 4 timeline"},
      {0x5104, 0x5107, 0xCD, 0x6BFC, "section 4 raster machine"},
      {0x5104, 0x510A, 0xCD, 0x52F1, "section 4 script"},
      {0x5104, 0x510D, 0xCD, 0x511B, "scene 6's walker"},
      {0x5104, 0x5110, 0x18, 0x50DB, "on to the figures"},
      {0x5112, 0x5112, 0xCD, w_farcall_snippets, "far call of the movers in RAM"},
      {0x5112, 0x5115, 0xCD, 0x46B5, "actor 4"},
      {0x5112, 0x5118, 0xC3, 0x4706, "actor 5"},
      {0x511B, 0x5121, 0xCD, 0x657F, "the walker"},
      {0x511B, 0x5124, 0xC3, 0x4768, "actor 6"},
      {0x513F, 0x5149, 0x0E, 0x17, "Super Quorvel command $17 of set two"},
      {0x513F, 0x514B, 0xCD, 0x7AB4, "sent from C"},
      {0x51C2, 0x51CA, 0x06, 0x03, "Super Quorvel command 3 of set one"},
      {0x51C2, 0x51CC, 0xCD, 0x7AAC, "sent from B"},
      {0x5321, 0x532B, 0x0E, 0x18, "Super Quorvel command $18 of set two"},
      {0x5321, 0x532D, 0xCD, 0x7AB4, "sent from C"},
      {0x51FC, 0x5205, 0x11, 0x523C, "descent table's end"},
      {0x523C, 0x5245, 0x11, 0x5294, "rise table's end"},
      {0x52A2, 0x52AB, 0x11, 0x52E8, "last descent table's end"},
  });
}

// The translations that start on an operand byte before a script head or
// scene 6's walker call fall back in step before it.
TEST(SceneClosingSectionsLayout, OperandByteStartsFallBackInStep) {
  // Each pair is a routine and a start inside one of its instructions. The jump at $5118 is C3 06
  // 47, so a start at $5119 reads 06 47 as a two-byte load of B and meets the real code again at
  // $511B.
  expect_fall_back_in_step(kBank, {{0x5112, 0x5119}, {0x5127, 0x5128}, {0x5198, 0x51A2}, {0x51A4, 0x51A5},
                                   {0x52E8, 0x52EF}, {0x52F1, 0x52F2}});
}

}  // namespace
