// Where the pre-step's routines and the animation step of bank 08 begin, as
// the object system and the shared behaviours fix them, the operand bytes on
// which second translations begin, and the bytes of their tables.

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

// The pre-step table's entries, codes 0-10, and where each routine starts.
constexpr uint16_t kReactionRoutines[17] = {0x65AA, 0x65AB, 0x65C4, 0x65DD, 0x65F4, 0x660B, 0x661B, 0x6644, 0x66BA,
                                            0x664D, 0x6657, 0x6660, 0x6675, 0x668A, 0x669E, 0x66A7, 0x66B0};

TEST(PreStepLayout, TheRstTableAndItsRoutines) {
  expect_straight_runs(0x08, {
                                 {0x6576, {0x6576, 0x6587}, {0x6577}},
                                 {0x6591, {0x65AA}, {}},  // the table's bytes decode up to code 0's return
                                 {0x65AB, {0x65AB}, {0x65C1}},
                                 {0x65C4, {0x65C4}, {0x65DA}},
                                 {0x65DD, {0x65DD}, {0x65F1}},
                                 {0x65F4, {0x65F4}, {}},
                                 {0x660B, {0x660B}, {0x660F}},
                                 {0x661B, {0x661B}, {0x663A}},
                                 {0x6644, {0x6644}, {}},
                                 {0x664D, {0x664D}, {0x6653}},
                                 {0x6657, {0x6657}, {}},
                                 {0x6660, {0x6660}, {0x6671}},
                                 {0x6675, {0x6675}, {0x6686}},
                                 {0x668A, {0x668A}, {0x669A}},
                                 {0x669E, {0x669E}, {0x669F}},
                                 {0x66A7, {0x66A7}, {}},
                                 {0x66B0, {0x66B0}, {0x66B4}},
                                 {0x66BA, {0x66BA, 0x66E8}, {}},  // code 8, then the vanish handler
                             });
  EXPECT_EQ(rom_byte(0x08, 0x6587), 0xEF) << "rst $28";
  EXPECT_EQ(rom_byte(0x08, 0x65AA), 0xC9) << "code 0 returns";
  for (int code = 0; code < 17; ++code) {
    EXPECT_EQ(rom_byte(0x08, 0x6588 + 2 * code) | rom_byte(0x08, 0x6589 + 2 * code) << 8, kReactionRoutines[code])
        << "code " << code;
  }
  expect_fall_back_in_step(0x08, {{0x6576, 0x6577},
                                  {0x65AB, 0x65C1},
                                  {0x65C4, 0x65DA},
                                  {0x65DD, 0x65F1},
                                  {0x660B, 0x660F},
                                  {0x661B, 0x663A},
                                  {0x664D, 0x6653},
                                  {0x6660, 0x6671},
                                  {0x6675, 0x6686},
                                  {0x668A, 0x669A},
                                  {0x669E, 0x669F},
                                  {0x66B0, 0x66B4}});
}

struct Translation {
  uint16_t address;
  const char* body;  // the region its entry function forwards to; "": its own
};

// Each reaction's entry function, named by the dispatch rows of its address
// (the grab's by its guard), and the translations that begin on operand
// bytes and nothing enters.
TEST(PreStepLayout, EntryFunctionsAndTheirBodies) {
  const Translation entries[] = {
      {0x6576, "body_08_6576"}, {0x65AA, "body_08_6591"}, {0x65AB, "body_08_65ab"}, {0x65C4, "body_08_65c4"},
      {0x65DD, "body_08_65dd"}, {0x65F4, "body_08_65ab"}, {0x660B, ""},             {0x661B, "body_08_661b"},
      {0x6644, ""},             {0x66BA, "body_08_6675"}, {0x664D, ""},             {0x6657, "body_08_6657"},
      {0x6660, "body_08_6660"}, {0x6675, "body_08_6675"}, {0x668A, "body_08_668a"}, {0x669E, ""},
      {0x66A7, "body_08_66a7"}, {0x66B0, ""},             {0x66E8, ""},             {0x6591, "body_08_6591"},
  };
  const std::set<uint16_t> defined = generated_functions_of_bank(0x08, " {");
  const std::set<uint16_t> forwarding = generated_functions_of_bank(0x08, " { return ");
  std::map<std::string, std::set<uint16_t>> forwarders;
  for (const Translation& t : entries) {
    char name[16];
    std::snprintf(name, sizeof name, "func_08_%04x", t.address);
    // The grab's reaction is entered through its guard.
    EXPECT_EQ(dispatched_function(0x08, t.address), t.address == 0x6660 ? "guard_grabber_releases_a_second_grab" : name);
    if (!*t.body) {
      EXPECT_FALSE(forwarding.count(t.address)) << name << " forwards";
      continue;
    }
    if (!forwarders.count(t.body)) forwarders[t.body] = forwarders_of_region(0x08, t.body);
    EXPECT_TRUE(forwarders[t.body].count(t.address)) << name << " -> " << t.body;
  }
  for (const uint16_t operand : {0x6577, 0x65C1, 0x65DA, 0x65F1, 0x660F, 0x663A, 0x6653, 0x6671, 0x6686, 0x669A,
                                 0x669F, 0x66B4}) {
    EXPECT_TRUE(defined.count(operand)) << std::hex << operand;
  }
}

// The last store's operand byte, where a second translation begins, the
// return after it, and the six (frame, duration) pairs, the last used first.
TEST(PreStepLayout, TheAnimationStepAndItsPairs) {
  expect_straight_runs(0x08, {{0x51E1, {0x51E1, 0x51FB}, {0x51FA}}});
  EXPECT_EQ(rom_byte(0x08, 0x51FB), 0xC9);
  expect_fall_back_in_step(0x08, {{0x51E1, 0x51FA}});
  const uint8_t pairs[12] = {5, 9, 4, 9, 3, 6, 2, 5, 1, 4, 0, 3};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(rom_byte(0x08, 0x51FC + k), pairs[k]) << std::hex << 0x51FC + k;
}

}  // namespace
