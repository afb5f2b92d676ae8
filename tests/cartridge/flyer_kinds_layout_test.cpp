// What stands where other code relies on it for the flyer spawner (type
// 0x3A), its flyers (type 0x3B) and the arena opponent's landing fragments in
// bank 33: their handlers' labels, the calls and jumps of the bank's shared
// steps, the operand bytes that translations begin on, the units and entry
// stubs that the dispatch reaches, the hop and frame tables, and the
// templates and spawn records of bank 3E.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;

TEST(FlyerKindsLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x60D5, flyer_spawner_init},         {0x60E2, flyer_spawner},
      {0x6131, released_flyer_hop},         {0x61C4, released_flyer_fight},
      {0x62CD, released_flyer_facing},      {0x62FF, released_flyer_frames_left},
      {0x6303, released_flyer_frames_right}, {0x6307, released_flyer_knocked_flight},
      {0x631F, landing_fragment},           {0x6366, landing_fragment_frames},
      {0x4100, released_flyer_hop_steps}};
  for (const auto& [address, label] : labels) {
    EXPECT_EQ(label.bank, kBank) << std::hex << address;
    EXPECT_EQ(label.address, address);
  }
  const std::map<uint16_t, Label> records = {
      {0x45E3, flyer_spawner_right_template}, {0x45ED, flyer_spawner_left_template},
      {0x4CB7, released_flyer_left_record},   {0x4CCC, released_flyer_right_record},
      {0x4A25, landing_fragment_left_record}, {0x4A3C, landing_fragment_right_record}};
  for (const auto& [address, label] : records) {
    EXPECT_EQ(label.bank, 0x3E) << std::hex << address;
    EXPECT_EQ(label.address, address);
  }
}

// Every call and jump of the shared steps in the range, and the spawn of the
// spawner's flyer.
TEST(FlyerKindsLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x60D5, 0x612E, 0xC3, 0x37D5, "the flyer's spawn"},
      {0x6131, 0x6137, 0xCD, 0x4491, "the hop's frames"},
      {0x6131, 0x6145, 0xCD, 0x453B, "the hop"},
      {0x6131, 0x614B, 0xDA, 0x44D9, "the hop to the right"},
      {0x6131, 0x614E, 0xC3, 0x44CD, "the hop to the left"},
      {0x61C4, 0x622A, 0xC3, 0x4513, "the drift to the left"},
      {0x61C4, 0x6234, 0xC3, 0x450B, "the drift to the right"},
      {0x61C4, 0x623C, 0xCD, 0x4491, "the climb's frames"},
      {0x61C4, 0x62C7, 0xCA, 0x44CD, "the flight to the left"},
      {0x61C4, 0x62CA, 0xC3, 0x44D9, "the flight to the right"},
      {0x6307, 0x630D, 0xCD, 0x4491, "the knocked-away frames"},
      {0x6307, 0x6313, 0xCD, 0x453B, "the knocked-away rise"},
      {0x6307, 0x6319, 0xDA, 0x44D9, "the knocked-away drift to the right"},
      {0x6307, 0x631C, 0xC3, 0x44CD, "the knocked-away drift to the left"},
      {0x631F, 0x6335, 0xCD, 0x4460, "the fragment's frames"},
      {0x631F, 0x6338, 0xCD, 0x44E5, "the fragment's fall"},
      {0x631F, 0x6342, 0xDA, 0x450B, "the fall outward to the right"},
      {0x631F, 0x6345, 0xC3, 0x4513, "the fall outward to the left"},
      {0x631F, 0x6355, 0xCD, 0x44F7, "the fragment's rise"},
      {0x631F, 0x635B, 0xDA, 0x450B, "the flight to the right"},
      {0x631F, 0x635E, 0xC3, 0x4513, "the flight to the left"},
  });
}

// The operand bytes that the units' own entries begin on, among the
// instructions around them; each translation falls back in step (those of
// 60D6 and 62CE, the operands of loads of HL with an h_obj address, meet a
// restart on the way: their 0xFF).
TEST(FlyerKindsLayout, EntriesOnOperandBytesFallBackInStep) {
  expect_straight_runs(kBank, {
      {0x60D5, {0x60D5, 0x60D8, 0x60E2, 0x60EA, 0x60F4, 0x60FA, 0x60FE, 0x6100, 0x6120, 0x612E},
       {0x60D6, 0x60D7, 0x60F6, 0x6103, 0x611A}},
      {0x6131, {0x6131, 0x613E, 0x6151, 0x6152, 0x616E}, {0x6171, 0x617C, 0x61BA}},
      {0x61C4, {0x61C4, 0x61DE, 0x61F5, 0x61FA, 0x621B, 0x623F, 0x6245, 0x6259, 0x625A, 0x625C, 0x627C, 0x6280, 0x6294,
                0x62AC, 0x62C3},
       {0x6231, 0x6233, 0x623B, 0x623E, 0x626B}},
      {0x62CD, {0x62CD, 0x62D0, 0x62F5}, {0x62CE, 0x62F1, 0x62F4}},
      {0x6307, {0x6307, 0x631F}, {0x631D}},
  });
  expect_fall_back_in_step(kBank, {{0x60F5, 0x60F6}, {0x6102, 0x6103}, {0x6119, 0x611A},
                                   {0x61C4, 0x6231}, {0x6232, 0x6233}, {0x623A, 0x623B}, {0x623C, 0x623E},
                                   {0x626A, 0x626B}, {0x62F0, 0x62F1}, {0x62F2, 0x62F4},
                                   {0x631C, 0x631D}});
}

// Each unit of the range and each entry stub: the spawner and the facing
// animation units of their own, the bank's shared body for the rest.
TEST(FlyerKindsLayout, EveryStubReachesItsUnit) {
  struct Unit {
    std::string body;
    std::vector<uint16_t> stubs;
  };
  const std::vector<Unit> units = {
      {"body_33_60d5", {0x60D5, 0x60D6, 0x60EA, 0x60F4, 0x60F6, 0x60FA, 0x60FE, 0x6100, 0x6103, 0x611A, 0x6120}},
      {"body_33_62cd", {0x62CD, 0x62CE, 0x62F1, 0x62F4}},
      {"body_33_44b5",
       {0x6131, 0x613E, 0x6152, 0x6171, 0x617C, 0x6187, 0x6199, 0x61BA, 0x61C4, 0x61C6, 0x61DE, 0x61E4,
        0x61F5, 0x61FA, 0x6213, 0x6231, 0x6233, 0x623B, 0x623E, 0x623F, 0x6245, 0x6259, 0x625A, 0x625C,
        0x626B, 0x627C, 0x6280, 0x6294, 0x62AC, 0x62C3, 0x62FF, 0x6301, 0x6302, 0x6303, 0x630C, 0x631D,
        0x631F, 0x6321, 0x633E, 0x6346, 0x634C, 0x635C, 0x6366, 0x636C}},
  };
  for (const Unit& unit : units) {
    const std::set<uint16_t> stubs = forwarders_of_region(kBank, unit.body);
    for (const uint16_t stub : unit.stubs) EXPECT_TRUE(stubs.count(stub)) << unit.body << " " << std::hex << stub;
  }
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row: nothing of the range falls back to the interpreter.
TEST(FlyerKindsLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x60D5, 0x6130}, {0x6131, 0x62CC}, {0x62CD, 0x62FE}, {0x6307, 0x631E}, {0x631F, 0x6365}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

// The hop (47 steps, down 42, up 26, down 7, its marker the last byte of its
// third 16-byte block) and the frame-pair tables.
TEST(FlyerKindsLayout, TablesHoldTheGamesBytes) {
  const std::vector<int> hop = {0, 1,  0,  1,  1,  2,  1,  2,  3,  3,  4,  5,  4,  3,  3,  2,
                                2, 1,  1,  0,  1,  0,  1,  0,  1,  0,  -1, 0,  -1, -1, -2, -2,
                                -3, -3, -4, -3, -2, -2, -1, -1, 0,  1,  1,  1,  2,  1,  1};
  const std::vector<uint8_t> bytes = rom_bytes_of(kBank, 0x4100, 48);
  for (size_t i = 0; i < hop.size(); ++i) EXPECT_EQ(int8_t(bytes[i]), hop[i]) << i;
  EXPECT_EQ(bytes[47], 0x80);
  expect_rom_bytes(kBank, {
      {0x62FF, {0x0F, 0x08, 0x0E, 0x08}},
      {0x6303, {0x11, 0x08, 0x10, 0x08}},
      {0x6366, {0x19, 0x04, 0x1A, 0x04, 0x1B, 0x08, 0x1A, 0x04, 0x19, 0x04, 0x18, 0x08}},
  });
}

TEST(FlyerKindsLayout, TemplatesAndRecordsHoldTheGamesBytes) {
  expect_rom_bytes(0x3E, {
      {0x45E3, {0x3A, 0x10, 0x00, 0x14, 0x07, 0xC7, 0x5A, 0x91, 0xD5, 0x60}},
      {0x45ED, {0x3A, 0x10, 0x00, 0x16, 0x07, 0xC7, 0x5A, 0x11, 0xD5, 0x60}},
      {0x4CB7, {0x3B, 0x00, 0x28, 0xF3, 0xFC, 0xFC, 0x03, 0x0E, 0x06, 0xC7, 0x5A, 0x06, 0x00, 0x70, 0x07, 0x02,
                0x00, 0x00, 0x00, 0x31, 0x61}},
      {0x4CCC, {0x3B, 0x00, 0x28, 0xF3, 0xFC, 0xFC, 0x03, 0x10, 0x06, 0xC7, 0x5A, 0x06, 0x00, 0x70, 0x00, 0x02,
                0x00, 0x80, 0x00, 0x31, 0x61}},
      {0x4A25, {0x00, 0xF8, 0x38, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x18, 0x03, 0xC7, 0x5A, 0x01, 0x0C, 0x0C,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x1F, 0x63}},
      {0x4A3C, {0x00, 0x08, 0x38, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x18, 0x03, 0xC7, 0x5A, 0x01, 0x0C, 0x14,
                0x00, 0x00, 0x00, 0x80, 0x00, 0x1F, 0x63}},
  });
}

}  // namespace
