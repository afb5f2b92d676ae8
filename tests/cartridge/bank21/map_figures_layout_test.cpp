// Where the map's figure routines stand in bank 21: their entries, the calls
// that other code relies on by their addresses, and the translated units.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Pins one stretch of bank 21's machine code, from 0x671E up to 0x684B, from three sides. The
// labels are tied to their entry addresses, the calls inside those routines are checked with the
// point where decoding ends, and the same stretch is then checked as straight runs and translated
// regions. The tables share addresses, so a routine that moves has to be followed through each of
// them.
constexpr uint8_t kBank = 0x21;
constexpr uint8_t CALL = 0xCD;

TEST(MapFiguresLayout, RoutinesAtTheirAddresses) {
  expect_labels_at(kBank, {{0x671E, animate_map_figures},
                           {0x6725, animate_map_records_1_and_2},
                           {0x6750, blink_map_figures},
                           {0x676C, blink_record_3},
                           {0x678D, blink_record_4},
                           {0x67AE, blink_record_5},
                           {0x67CF, blink_record_6},
                           {0x67F1, blink_record_7},
                           {0x6813, blink_scene2_record_0},
                           {0x682F, blink_scene2_record_1}});
}

// The drawers' calls and record 2's step, each from the routine's start.
TEST(MapFiguresLayout, CallsAtTheirAddresses) {
  // A row holds the routine's start, the instruction's address, its opcode, its 16-bit operand and
  // a name. CALL takes three bytes, hence 0x6746, 0x6749 and 0x674C in a row. The call at 0x6762
  // targets 0x67F1, the entry of blink_record_7 in the label table.
  expect_fixed_operands(kBank, {
                                   {0x6725, 0x6746, CALL, 0x0A74, "record 1's drawer"},
                                   {0x6725, 0x6749, CALL, 0x5206, "record 2's step"},
                                   {0x6725, 0x674C, CALL, 0x0E21, "record 2's drawer"},
                                   {0x6750, 0x6762, CALL, 0x67F1, "record 7's blink"},
                                   {0x676C, 0x6789, CALL, 0x0A88, "record 3's drawer"},
                                   {0x678D, 0x67AA, CALL, 0x0A9C, "record 4's drawer"},
                                   {0x67AE, 0x67CB, CALL, 0x0AB0, "record 5's drawer"},
                                   {0x67CF, 0x67ED, CALL, 0x0AC4, "record 6's drawer"},
                                   {0x67F1, 0x680F, CALL, 0x0AD8, "record 7's drawer"},
                                   {0x6813, 0x682B, CALL, 0x0AEC, "the second records' first drawer"},
                                   {0x682F, 0x6847, CALL, 0x0B00, "the second records' second drawer"},
                               });
  // Decoding from the first entry must reach an instruction boundary exactly at 0x684B. The last
  // call, at 0x6847, ends before 0x684A, which leaves one byte.
  EXPECT_EQ(decode_to(kBank, 0x671E, 0x684B), 0x684Bu);
}

TEST(MapFiguresLayout, TranslatedUnits) {
  expect_straight_runs(
      kBank, {{0x671E,
               {0x6721, 0x6724, 0x6728, 0x6753, 0x676E, 0x6780, 0x678C, 0x67BE, 0x67C7, 0x67CB, 0x67CE, 0x681B, 0x683E},
               {0x671F, 0x6726, 0x6751, 0x676D, 0x6787, 0x678E, 0x679C, 0x67A2, 0x67A8, 0x67AF,
                0x67BD, 0x67C6, 0x67CA, 0x67CD, 0x67D0, 0x6814, 0x681D, 0x6821, 0x6830, 0x6845}}});
  // Each row starts at a labelled entry, and its first inner address is one byte further on. The
  // inner addresses all occur in the lists above too, and blink_record_7 at 0x67F1 is the one
  // entry without a row.
  expect_translated_regions(kBank, {{"body", 0x671E, {0x671F}},
                                    {"body", 0x6725, {0x6726}},
                                    {"body", 0x6750, {0x6751}},
                                    {"body", 0x676C, {0x676D, 0x676E, 0x6780, 0x6787}},
                                    {"body", 0x678D, {0x678E, 0x679C, 0x67A2, 0x67A8}},
                                    {"body", 0x67AE, {0x67AF, 0x67BD, 0x67BE, 0x67C6, 0x67C7, 0x67CA, 0x67CB, 0x67CD}},
                                    {"body", 0x67CF, {0x67D0}},
                                    {"body", 0x6813, {0x6814, 0x681B, 0x681D, 0x6821}},
                                    {"body", 0x682F, {0x6830, 0x683E, 0x6845}}});
}

}  // namespace
