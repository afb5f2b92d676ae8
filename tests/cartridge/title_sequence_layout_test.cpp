// Where game state 0's routines and templates stand in bank 21: the addresses
// that other banks' calls, returns and patches rely on, the templates'
// lengths as their installers copy them, and the translated units.

#include <map>
#include <vector>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// The switchable bank every row below is checked in, seen at 0x4000-0x7FFF. Targets below 0x4000,
// such as 0x084F or 0x1ACD, lie in fixed bank 0 and can be reached whichever bank is mapped.
constexpr uint8_t kBank = 0x21;
// First bytes of the Game Boy CPU's instructions. CALL, JP, JP_Z, LD_A_NN, LD_NN_A, LD_HL and
// LD_DE take a two-byte operand, low byte first; LD_B_N, LD_A_N, LD_HL_N and LDH_A_N take one
// byte; LD_HL_A, RST_28 and RET stand alone. These sizes decide where the next instruction, or a
// table behind it, starts.
constexpr uint8_t CALL = 0xCD, JP = 0xC3, JP_Z = 0xCA, LD_A_NN = 0xFA, LD_NN_A = 0xEA, LD_HL = 0x21, LD_DE = 0x11,
                  LD_B_N = 0x06, LD_A_N = 0x3E, LD_HL_N = 0x36, LD_HL_A = 0x77, LDH_A_N = 0xF0, RST_28 = 0xEF,
                  RET = 0xC9;

// Some gaps between these labels are data with a size of its own. From panel_pictures at 0x41DF to
// draw_first_panel at 0x42B7 there are 0xD8 bytes: six pictures of 36 tiles, one for each of the
// menu states 0-5. A picture added or dropped would move every label after it.
TEST(TitleSequenceLayout, RoutinesAtTheirAddresses) {
  expect_labels_at(kBank, {
                              {0x4000, run_title_sequence},
                              {0x4032, title_step_to_intro},
                              {0x4038, set_up_title_screen},
                              {0x40B9, start_title_menu},
                              {0x40E0, run_title_menu},
                              {0x4181, request_move_sound},
                              {0x418A, move_to_erase_confirmation},
                              {0x419D, count_down_to_attract},
                              {0x41D7, start_of_play},
                              {0x41DF, panel_pictures},
                              {0x42B7, draw_first_panel},
                              {0x42ED, queue_panel_picture},
                              {0x42FA, five_times},
                              {0x4305, scene_screen_of_level},
                              {0x431E, erase_cartridge_ram},
                              {0x438B, set_up_intro_screen},
                              {0x497D, step_title_sprite_palettes},
                              {0x4A09, start_play},
                              {0x6968, wait_to_leave_map},
                              {0x696E, leave_for_scenes},
                              {0x6B0B, confirm_map_level},
                              {0x6B2A, leave_map},
                              {0x6B53, run_level_cursor},
                              {0x6B57, level_cursor_routines},
                              {0x67F1, blink_record_7},
                              {0x780D, run_map_prompt},
                              {0x6245, re_arm_intro_bands},
                              {0x6490, re_arm_title_split},
                          });
}

// The step table behind the dispatch's rst, step by step.
TEST(TitleSequenceLayout, StepTable) {
  // The index is the value of w_game_substate: entry 6 is run_title_menu, entry 8
  // erase_cartridge_ram and entry 22 start_play. When the menu sets sub-state 0x15 to start play
  // it therefore selects entry 21, 0x2BB6, in the fixed bank.
  const uint16_t steps[] = {0x3C23, 0x4032, 0x1B06, 0x4038, 0x1DA1, 0x40B9, 0x40E0, 0x1B06, 0x431E, 0x1B13, 0x438B, 0x4495,
                            0x44B0, 0x44F4, 0x4562, 0x4633, 0x46B8, 0x47C1, 0x4846, 0x4888, 0x4931, 0x2BB6, 0x4A09};
  // The rst is one byte long, so the address it pushes, 0x4004, is the table's base. The 23 words
  // end at 0x4004 + 46 = 0x4032, exactly where title_step_to_intro begins, so an added step would
  // overwrite that routine.
  expect_fixed_instructions({{0x4000, 0x4003, RST_28, "the dispatch"}}, kBank);
  for (size_t step = 0; step < std::size(steps); ++step) {
    EXPECT_EQ(rom_word(kBank, uint32_t(0x4004 + 2 * step)), steps[step]) << "step " << step;
  }
}

// Calls, jumps and stores that other pieces name by their addresses.
TEST(TitleSequenceLayout, InstructionsOtherBanksName) {
  // Each row gives a starting address, the instruction's address, its opcode, its operand and a
  // label for the failure message; where both addresses are equal, the instruction is its own
  // starting point. The rows at 0x6219 and 0x63EA lie inside templates that run from RAM copies:
  // their calls name absolute addresses in bank 0, so they still reach their targets after the
  // copy.
  expect_fixed_operands(kBank, {
                                   {0x4038, 0x4041, CALL, 0x084F, "the title screen's loader"},
                                   {0x4038, 0x4084, LD_A_N, 0xE4, "the fade target of BGP"},
                                   {0x4038, 0x40B1, LD_HL_N, 0x01, "the title mode set"},
                                   {0x41D7, 0x41DC, JP, 0x2BA9, "the start of play's wait"},
                                   {0x418A, 0x4195, JP, 0x2BAD, "the erasure question's sound"},
                                   {0x419D, 0x41AD, LD_NN_A, w_title_saved_level, "the level kept for the attract scene"},
                                   {0x438B, 0x4394, CALL, 0x083B, "the intro's loader"},
                                   {0x438B, 0x4458, LD_NN_A, w_title_mode, "the title mode set"},
                                   {0x438B, 0x4489, CALL, 0x1D40, "the fade start without the hook"},
                                   {0x49B1, 0x49B1, LDH_A_N, 0xA9, "the colour palette steps"},
                                   {0x4A3B, 0x4A3B, JP, 0x696E, "the new game's scenes"},
                                   {0x6B0B, 0x6B10, JP_Z, 0x6B53, "the cursor routine"},
                                   {0x6B2A, 0x6B31, JP, 0x696E, "the confirmed level's scenes"},
                                   {0x7850, 0x785D, JP, 0x6B2A, "the prompt's second choice"},
                                   {0x7860, 0x7860, LD_A_NN, w_kept_level, "the prompt's kept level"},
                                   {0x7860, 0x7866, JP, 0x28E0, "the prompt's first choice"},
                                   {0x6219, 0x621D, CALL, 0x0813, "the intro bands' re-arm"},
                                   {0x6219, 0x622D, CALL, 0x2D79, "the intro's BG palette upload"},
                                   {0x63EA, 0x63EE, CALL, 0x0827, "the title split's re-arm"},
                                   {0x63EA, 0x6478, CALL, 0x2D79, "the title scene's BG palette upload"},
                                   {0x67F1, 0x680F, CALL, 0x0AD8, "record 7's drawing"},
                               });
  // These instructions have no operand to compare, only a place and an opcode. The rst at 0x6B56
  // has its table directly behind it, at level_cursor_routines, 0x6B57.
  expect_fixed_instructions({{0x4A09, 0x4A13, LD_HL_A, "the title mode cleared"},
                             {0x6B53, 0x6B56, RST_28, "the cursor routines' table"},
                             {0x4305, 0x4313, RET, "the return no path reaches"}},
                            kBank);
  // The byte is a real RET in the ROM, yet the dispatcher has to name no function for it; an empty
  // name is the expected answer here.
  EXPECT_EQ(dispatched_function(kBank, 0x4313), "") << "untranslated";
}

// Each installer copies its template, of the fixed length, to its place; each
// template opens with the pushes of AF, BC, DE and HL.
TEST(TitleSequenceLayout, TemplatesOfTheirLengths) {
  // The installer is the routine that is called, the template its source in ROM, and the
  // destination the RAM address the copy runs from.
  struct Template {
    uint16_t installer, template_address, destination;
    uint8_t length;
  };
  // Lengths follow from the layout: 0x61BE + 31 = 0x61DD, the next installer, and 0x63EA + 166 =
  // 0x6490, re_arm_title_split. In RAM the pieces stand 0x40 apart, so 50 bytes at 0xCA40 end at
  // 0xCA72, short of 0xCA80. Three templates share 0xCA80, so the one installed last is the one
  // that runs.
  const Template templates[] = {
      {0x600E, 0x601A, w_vblank_handler, 150}, {0x61B2, 0x61BE, w_stat_handler, 31}, {0x61DD, 0x61E9, 0xCA80, 31},
      {0x6208, 0x6219, w_vblank_handler, 44},  {0x62E0, 0x62F1, w_stat_handler, 50}, {0x6323, 0x6334, 0xCA40, 50},
      {0x6366, 0x6377, 0xCA80, 50},  {0x63A9, 0x63BA, 0xCAC0, 18}, {0x63CC, 0x63EA, w_vblank_handler, 166},
      {0x64F6, 0x6502, 0xCA80, 22},  {0x6518, 0x652D, 0xCB40, 20}, {0x6541, 0x6556, 0xCB00, 42},
  };
  for (const Template& t : templates) {
    SCOPED_TRACE(testing::Message() << std::hex << t.installer);
    // The sizes are 3 + 3 + 2 + 3 + 1 = 12 bytes. For 0x601A this gives 0x600E, the installer
    // itself; for 0x6219 it gives 0x620D, five bytes after the installer at 0x6208, which does
    // other work first.
    const uint16_t copy = uint16_t(t.template_address - 12);  // ld hl, ld de, ld b, call, ret before it
    // Decoding starts at the installer, not at the copy, so any instructions before it must also
    // lead exactly to the ld hl. The length is loaded into B alone and has to fit one byte; the
    // longest is 166.
    expect_fixed_operands(kBank, {
                                     {t.installer, copy, LD_HL, t.template_address, "template"},
                                     {t.installer, uint16_t(copy + 3), LD_DE, t.destination, "destination"},
                                     {t.installer, uint16_t(copy + 6), LD_B_N, t.length, "length"},
                                     {t.installer, uint16_t(copy + 8), CALL, 0x1ACD, "copy"},
                                 });
    // An interrupt saves only the program counter, so a handler must keep the registers of the
    // code it breaks into.
    EXPECT_EQ(rom_bytes_of(kBank, t.template_address, 4), (std::vector<uint8_t>{0xF5, 0xC5, 0xD5, 0xE5}));
  }
}

TEST(TitleSequenceLayout, TranslatedUnits) {
  // Overlapping starts are intended: 0x4001 lies one byte into the routine at 0x4000 and has a
  // unit of its own. The body at 0x497D also lists far-off routines, among them start_play,
  // confirm_map_level and run_map_prompt, whose jumps meet at leave_for_scenes, 0x696E.
  expect_translated_regions(
      kBank, {
                 {"body", 0x4000, {0x4003}},
                 {"body", 0x4001, {0x4006, 0x4008, 0x4009}},
                 {"body", 0x401F, {0x4032}},
                 {"body", 0x4038, {0x40B9, 0x4042, 0x4089}},
                 {"body", 0x40E0, {0x41D7, 0x4195}},
                 {"func", 0x4184, {}},
                 {"func", 0x4186, {}},
                 {"body", 0x42B6, {0x42B7}},
                 {"body", 0x42EA, {0x42ED}},
                 {"body", 0x42FA, {0x42FE}},
                 {"body", 0x4305, {0x4316}},
                 {"body", 0x431E, {0x4321}},
                 {"body", 0x438B, {0x446E}},
                 {"body", 0x497D, {0x497E, 0x4A09, 0x4A3B, 0x6968, 0x696E, 0x6B0B, 0x6B53, 0x780D}},
                 {"body", 0x600E, {0x6018}},
                 {"body", 0x601A, {0x6022}},
                 {"body", 0x61BE, {0x61E9, 0x6219}},
                 {"func", 0x61DE, {}},
                 {"body", 0x6245, {0x6323, 0x67F1, 0x67FA, 0x680E}},
                 {"body", 0x63E7, {0x63EA}},
                 {"body", 0x6490, {0x6491}},
                 {"body", 0x6556, {0x655B}},
                 {"func", 0x7861, {}},
             });
  // A row names the unit that resumes an address, not the routine it belongs to. The jump at
  // 0x7866 is reached through the unit at 0x7861, an operand byte of the load at 0x7860.
  EXPECT_EQ(dispatched_function(kBank, 0x7866), "func_21_7861");
  EXPECT_EQ(dispatched_function(kBank, 0x4185), "func_21_4184");
  EXPECT_EQ(dispatched_function(kBank, 0x4189), "func_21_4186");
}

// Units that begin on an operand byte of a routine and fall into step with
// its instructions: decoded from that byte they meet the routine's
// instructions where the dispatcher resumes the routine through them.
TEST(TitleSequenceLayout, ResumePointsThroughUnitsOnOperandBytes) {
  struct Resumed {
    uint16_t unit;         // the operand byte it begins on
    uint16_t from;         // the routine's start
    uint16_t first, last;  // the resume addresses
    const char* row;       // the unit's function that their dispatch rows name
  };
  // The call at 0x4546 fills 0x4546-0x4548, so the unit at 0x4547 starts inside its operand and
  // meets the routine again at 0x454D. Units may interleave: 0x4818 is an operand byte within the
  // range that the unit at 0x4813 resumes.
  const Resumed units[] = {
      {0x44D9, 0x44B0, 0x44DC, 0x44DC, "func_21_44d9"}, {0x4547, 0x44F4, 0x454D, 0x454D, "func_21_4547"},
      {0x45FA, 0x45EC, 0x45FC, 0x45FD, "func_21_45fa"}, {0x45FF, 0x45EC, 0x4602, 0x4606, "func_21_45ff"},
      {0x4627, 0x4607, 0x462A, 0x4632, "func_21_4628"},  // the body's stub nearest below them
      {0x4813, 0x47F0, 0x4816, 0x4819, "func_21_4813"}, {0x4818, 0x47F0, 0x481A, 0x481E, "func_21_4818"},
  };
  for (const Resumed& r : units) {
    SCOPED_TRACE(testing::Message() << std::hex << r.unit);
    // Decoded from the routine's start, the first resume address must be an instruction's start
    // and the unit's own address must not be.
    expect_straight_runs(kBank, {{r.from, {r.first}, {r.unit}}});
    EXPECT_EQ(decode_to(kBank, r.unit, r.first), r.first) << "out of step";
    // Steps one instruction at a time from the first resume address to the last, inclusive, so
    // operand bytes between them are not looked up.
    for (uint32_t at = r.first; at <= r.last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_EQ(dispatched_function(kBank, int(at)), r.row) << std::hex << at;
    }
  }
  expect_translated_regions(kBank, {{"func", 0x44D9, {}}, {"func", 0x4547, {}}, {"func", 0x45FA, {}},
                                    {"func", 0x45FF, {}}, {"body", 0x4627, {0x4628}}, {"func", 0x4813, {}},
                                    {"func", 0x4818, {}}});
  // The steps' advances end on their returns, and the motion routines'
  // other entries lie on operand bytes that fall back in step.
  expect_fixed_instructions({{0x44B0, 0x44DC, RET, "step 12's return"}, {0x44F4, 0x454D, RET, "step 13's return"},
                             {0x44F4, 0x4546, CALL, "step 13's end of the split"}},
                            kBank);
  // In each row the first list holds addresses where instructions start and the second holds
  // addresses inside instructions. 0x4549 is the instruction right after the three-byte call at
  // 0x4546.
  expect_straight_runs(kBank, {{0x44B0, {0x44D8}, {0x44B1, 0x44C2, 0x44CD}},
                               {0x44F4, {0x4517, 0x4521, 0x4549}, {0x44F5, 0x44F8, 0x4528, 0x453E}},
                               {0x47F0, {0x4809}, {0x47F1, 0x47FA}}});
  // Each pair is a routine's start and an entry on one of its operand bytes, whose decoding has to
  // rejoin the routine's own instructions.
  expect_fall_back_in_step(kBank, {{0x44B0, 0x44B1}, {0x44B0, 0x44C2}, {0x44B0, 0x44CD}, {0x44F4, 0x44F5},
                                   {0x44F4, 0x44F8}, {0x44F4, 0x4528}, {0x44F4, 0x453E}, {0x45EC, 0x45ED},
                                   {0x47F0, 0x47F1}, {0x47F0, 0x47FA}});
}

}  // namespace
