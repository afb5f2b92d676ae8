// Where the slot services of bank 08 keep the instructions the rest of the
// cartridge relies on, and how their translations are laid out: which
// addresses forward to which body and the child count's stretch that only
// the interpreter runs.

#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;

// The entries that the home bank's stubs and the resets' calls reach, the
// child count's slot loop where its translation starts, and the draw
// record's jump to the metasprite's far call.
TEST(SlotServicesLayout, FixedEntriesAndTransfers) {
  expect_fixed_operands(kBank, {
                                   {0x7181, 0x7182, 0xCD, 0x71AC, "full reset: the slot fill"},
                                   {0x7181, 0x7185, 0xCD, 0x71B5, "full reset: the template fill"},
                                   {0x7181, 0x7191, 0xEA, w_defeat_count, "full reset: the count at C113"},
                                   {0x7181, 0x7194, 0xCD, 0x71BF, "full reset: the scratch fill"},
                                   {0x7198, 0x7199, 0xCD, 0x71AC, "entry reset: the slot fill"},
                                   {0x7198, 0x719C, 0xCD, 0x71B5, "entry reset: the template fill"},
                                   {0x7198, 0x71A8, 0xCD, 0x71BF, "entry reset: the scratch fill"},
                                   {0x73A8, 0x73B7, 0xC3, 0x378F, "draw record: the metasprite far call"},
                               });
  expect_fixed_instructions(
      {
          {0x6E4B, 0x6E4B, 0xF0, "child countdown: the identifier's load"},
          {0x6F00, 0x6F00, 0xF0, "counter flags finder: the identifier's load"},
          {0x7071, 0x7071, 0xF0, "state finder: the identifier's load"},
          {0x6F9B, 0x6F9B, 0xF0, "child count: the identifier's load, interpreted"},
          {0x6F9B, 0x6FB0, 0x7E, "child count: the slot loop, translated"},
          {0x702A, 0x702A, 0xE5, "spawned count: HL kept"},
          {0x7114, 0x7114, 0xE5, "slots-in-use count: HL kept"},
          {0x7181, 0x7181, 0xAF, "full reset: A = 0"},
          {0x7181, 0x7198, 0xAF, "entry reset: A = 0"},
          {0x7181, 0x71AC, 0x21, "slot fill"},
          {0x7181, 0x71B5, 0x21, "template fill"},
          {0x7181, 0x71BF, 0x21, "scratch fill"},
          {0x73A8, 0x73A8, 0x2A, "draw record: the origin's Y"},
      },
      kBank);
  // Each routine ends where the next one of the list begins.
  expect_instruction_starts(kBank, 0x7181, {0x7197, 0x7198, 0x71AC, 0x71B5, 0x71BF, 0x71C8});
  EXPECT_EQ(rom_byte(kBank, 0x71C8), 0xC9) << "the scratch fill's return";
  EXPECT_EQ(operand_of(kBank, decode_to(kBank, 0x6F9B, 0x6FA7)), 0x6FB0) << "the set-up's jump into the slot loop";
}

// Every entry that the translation layout names forwards to its body; the
// child count's set-up has no row, and its slot loop is translated from 6FB0.
TEST(SlotServicesLayout, EntriesForwardToTheirBodies) {
  struct Body {
    const char *name;
    std::vector<uint16_t> forwarders;
  };
  const Body bodies[] = {{"body_08_7181", {0x7181, 0x7183, 0x71BF, 0x71C0}},
                         {"body_08_7198", {0x7198, 0x719A, 0x719B}},
                         {"body_08_71ac", {0x71AC, 0x71AE}},
                         {"body_08_71b5", {0x71B5, 0x71B7, 0x71BB}},
                         {"body_08_73a8", {0x73A8, 0x73AA, 0x73AE}},
                         {"body_08_6e4b", {0x6E4B}},
                         {"body_08_6f00", {0x6F00}},
                         {"body_08_7071", {0x7071}},
                         {"body_08_6fb0", {0x6FB0}},
                         {"body_08_702a", {0x702A}},
                         {"body_08_7114", {0x7114}}};
  for (const Body &body : bodies) {
    const std::set<uint16_t> forwarders = forwarders_of_region(kBank, body.name);
    for (const uint16_t entry : body.forwarders)
      EXPECT_EQ(forwarders.count(entry), 1u) << body.name << " " << std::hex << entry;
  }
  for (uint32_t at = 0x6F9B; at <= 0x6FAF; ++at) {
    EXPECT_EQ(dispatched_function(kBank, int(at)), "") << std::hex << "08:" << at;
  }
  for (uint32_t at = 0x6FB0; at < 0x6FCA; at = decode_to(kBank, at, at + 1)) {
    EXPECT_EQ(dispatched_function(kBank, int(at)), "func_08_6fb0") << std::hex << "08:" << at;
  }
  for (uint32_t at = 0x73A8; at <= 0x73B7; at = decode_to(kBank, at, at + 1)) {
    const char *entry = at < 0x73AA ? "func_08_73a8" : at < 0x73AE ? "func_08_73aa" : "func_08_73ae";
    EXPECT_EQ(dispatched_function(kBank, int(at)), entry) << std::hex << "08:" << at;
  }
}

}  // namespace
