// The home bank's far calls: each maps its target's bank, calls the target and
// maps the caller's bank again, returning with the caller's bank in A (or the
// target's answer in A and B) and the caller's flags.

#include "support/far_call_stubs.h"

namespace {

constexpr uint16_t kRamCode = w_saved_tiles;  // code written for the test, over the saved tiles

constexpr Form P = Form::plain;
constexpr Form L = Form::load_bank;
constexpr Form K = Form::keep_a;

// Back to back from 052C to 0917.
const Stub kStubs052C[] = {
    {0x052C, P, 0x21, 0x60B0}, {0x0540, P, 0x40, 0x4000}, {0x0554, P, 0x62, 0x4000}, {0x0568, L, 0, 0x1F94},
    {0x057D, P, 0x61, 0x4000}, {0x0591, P, 0x01, 0x76C5}, {0x05A5, P, 0x01, 0x74D3}, {0x05B9, P, 0x01, 0x63F0},
    {0x05CD, P, 0x01, 0x68AE}, {0x05E1, P, 0x01, 0x6D84}, {0x05F5, P, 0x01, 0x7114}, {0x0609, P, 0x05, 0x6A85},
    {0x061D, P, 0x26, 0x411C}, {0x0631, P, 0x27, 0x48CF}, {0x0645, P, 0x27, 0x4948}, {0x0659, P, 0x3F, 0x645D},
    {0x066D, P, 0x3F, 0x6485}, {0x0681, P, 0x01, 0x4052}, {0x0695, P, 0x28, 0x4000}, {0x06A9, P, 0x25, 0x4000},
    {0x06BD, P, 0x24, 0x41AE}, {0x06D1, P, 0x01, 0x770A}, {0x06E5, P, 0x21, 0x5243}, {0x06F9, P, 0x01, 0x6375},
    {0x070D, P, 0x01, 0x639E}, {0x0721, P, 0x01, 0x63C7}, {0x0735, P, 0x01, 0x62F4}, {0x0749, P, 0x01, 0x631D},
    {0x075D, P, 0x01, 0x6346}, {0x0771, P, 0x08, 0x7181}, {0x0785, P, 0x08, 0x7198}, {0x0799, P, 0x27, 0x608B},
    {0x07AD, K, 0x21, 0x65E8}, {0x07C3, P, 0x27, 0x4D73}, {0x07D7, P, 0x26, 0x4029}, {0x07EB, P, 0x16, 0x42CC},
    {0x07FF, P, 0x05, 0x5C5B}, {0x0813, P, 0x21, 0x6245}, {0x0827, P, 0x21, 0x6490}, {0x083B, P, 0x22, 0x42E9},
    {0x084F, P, 0x22, 0x427D}, {0x0863, P, 0x21, 0x4000}, {0x0877, P, 0x24, 0x5BE2}, {0x088B, P, 0x24, 0x51FA},
    {0x089F, P, 0x22, 0x41F0}, {0x08B3, P, 0x21, 0x66AF}, {0x08C7, P, 0x21, 0x66E6}, {0x08DB, L, 0, 0x1783},
    {0x08F0, P, 0x05, 0x58E9}, {0x0904, P, 0x05, 0x58F2},
};

// Each 22 bytes from 0D31, then a plain one, up to 0E20.
const Stub kStubs0D31[] = {
    {0x0D31, K, 0x20, 0x4011}, {0x0D47, K, 0x20, 0x4089}, {0x0D5D, K, 0x20, 0x4000}, {0x0D73, K, 0x20, 0x4186},
    {0x0D89, K, 0x20, 0x4497}, {0x0D9F, K, 0x20, 0x454E}, {0x0DB5, K, 0x20, 0x457A}, {0x0DCB, K, 0x20, 0x459B},
    {0x0DE1, K, 0x20, 0x460E}, {0x0DF7, K, 0x20, 0x4698}, {0x0E0D, P, 0x20, 0x46C6},
};

// The plain stubs of 0918-0CDA and of 0E21-10FD, and those of the home bank's
// other stretches.
const Stub kOtherStubs[] = {
    {0x0918, P, 0x05, 0x59B4}, {0x092C, P, 0x05, 0x581E}, {0x0940, P, 0x05, 0x589A}, {0x0954, P, 0x21, 0x51A2},
    {0x0968, P, 0x21, 0x51E2}, {0x097C, P, 0x21, 0x4CB3}, {0x0990, P, 0x13, 0x400E}, {0x09C0, P, 0x01, 0x54CD},
    {0x09D4, P, 0x01, 0x431A}, {0x09E8, P, 0x01, 0x4326}, {0x09FC, P, 0x24, 0x4000}, {0x0A10, P, 0x05, 0x760B},
    {0x0A24, P, 0x05, 0x75F4}, {0x0A38, P, 0x20, 0x4794}, {0x0A4C, P, 0x27, 0x5FC7}, {0x0A60, P, 0x21, 0x671E},
    {0x0A74, P, 0x02, 0x42CB}, {0x0A88, P, 0x02, 0x42DB}, {0x0A9C, P, 0x02, 0x42E3}, {0x0AB0, P, 0x02, 0x42EB},
    {0x0AC4, P, 0x02, 0x42F3}, {0x0AD8, P, 0x02, 0x42FB}, {0x0AEC, P, 0x02, 0x4303}, {0x0B00, P, 0x02, 0x430B},
    {0x0B14, P, 0x02, 0x42BC}, {0x0B54, P, 0x21, 0x5233}, {0x0B68, P, 0x21, 0x5131}, {0x0B7C, P, 0x26, 0x403F},
    {0x0B90, P, 0x26, 0x4044}, {0x0BBE, P, 0x26, 0x4032}, {0x0BD2, P, 0x21, 0x4E06}, {0x0BE6, P, 0x26, 0x406A},
    {0x0BFA, P, 0x27, 0x537D}, {0x0C0E, P, 0x24, 0x42F6}, {0x0C22, P, 0x24, 0x440C}, {0x0C36, P, 0x01, 0x46EE},
    {0x0C63, P, 0x26, 0x4000}, {0x0C77, P, 0x26, 0x4106}, {0x0C8B, P, 0x27, 0x552C}, {0x0C9F, P, 0x27, 0x5580},
    {0x0CB3, P, 0x26, 0x4114}, {0x0CC7, P, 0x26, 0x40FE}, {0x0E21, P, 0x02, 0x42D3}, {0x0E35, P, 0x02, 0x433D},
    {0x0FAD, P, 0x02, 0x424E}, {0x0FE8, P, 0x24, 0x47E1}, {0x0FFC, P, 0x21, 0x4A3E}, {0x1010, P, 0x21, 0x6643},
    {0x1024, P, 0x13, 0x4000}, {0x1086, P, 0x05, 0x7068}, {0x109A, P, 0x22, 0x4000}, {0x10AE, P, 0x22, 0x40CB},
    {0x10C2, P, 0x02, 0x40D2}, {0x10D6, P, 0x02, 0x40D5}, {0x10EA, P, 0x0A, 0x4079}, {0x0EDC, P, 0x02, 0x4342},
    {0x0F07, P, 0x27, 0x526E}, {0x0F1B, P, 0x05, 0x4000}, {0x0F99, P, 0x05, 0x6989}, {0x13B9, P, 0x01, 0x5536},
    {0x1625, P, 0x26, 0x410E}, {0x1648, P, 0x02, 0x42B6}, {0x1666, P, 0x08, 0x550A}, {0x167A, P, 0x21, 0x684B},
    {0x168E, P, 0x21, 0x696E}, {0x16A2, P, 0x09, 0x4000}, {0x16B6, P, 0x27, 0x4000},
};

TEST(HomeFarCalls, StubsHaveTheBytesOfTheirFormBackToBack) {
  std::vector<Stub> all(std::begin(kStubs052C), std::end(kStubs052C));
  all.insert(all.end(), std::begin(kStubs0D31), std::end(kStubs0D31));
  all.insert(all.end(), std::begin(kOtherStubs), std::end(kOtherStubs));
  for (const Stub& s : all) {
    const std::vector<uint8_t> bytes = stub_bytes(s);
    EXPECT_EQ(rom_bytes(s.entry, bytes.size()), bytes) << std::hex << s.entry;
  }
  expect_back_to_back(kStubs052C, 0x0918);
  expect_back_to_back(kStubs0D31, 0x0E21);
}

// Only the attribute strips' first instructions, which have no translation, run
// in the interpreter, instruction by instruction as the run is stepped.
TEST(HomeFarCalls, EachMapsItsBankAroundItsTarget) {
  Machines m(QV_TEST_MONOCHROME);
  for (const Stub& s : kStubs052C) expect_far_call(m, s);
  for (const Stub& s : kStubs0D31) expect_far_call(m, s);
  for (const Stub& s : kOtherStubs) expect_far_call(m, s);
  for (const auto& [bank, address] : rom_fallback_sites(m.dispatched.get())) {
    EXPECT_TRUE(in_untranslated_strip(bank, address)) << std::hex << bank << ":" << address;
  }
}

TEST(HomeFarCalls, TheTileSetOfBank0CIsDecodedFrom5909) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  caller_fixture(ctx.get());
  const StoppedCall call = call_stopping(ctx.get(), decode_tiles_0c_5909, Engine::dispatcher, {decode_tiles_9500_97ff});
  EXPECT_EQ(call.at(decode_tiles_9500_97ff).rom_bank, 0x0C);
  EXPECT_EQ(call.at(decode_tiles_9500_97ff).hl, 0x5909);
}

// The left attribute strip, whose entry has no translation, begins in the
// interpreter: entered with bank 09 mapped while h_rom_bank names bank 07, the
// stub maps 07 again and returns the strip's registers: B = the queue's count,
// DE = the last attribute slot written (23 cells from C355) and HL = the
// strip's twelfth block, eleven rows below its first.
TEST(HomeFarCalls, AnUntranslatedTargetRunsInTheInterpreter) {
  auto fixture = [](QVContext* c) {
    caller_fixture(c);
    qv_write8(c, 0x2100, kOtherBank);
    memory(c, w_bg_update_count) = 0;
    memory(c, 0xC639) = 0;  // the strip starts at the top of its first block
  };
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, render_scrolling_background_1, fixture, {0x63F0, 0x05C6});
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.at(0x63F0).rom_bank, 1);
  EXPECT_EQ(call.at(0x05C6).h_rom_bank, 1);
  expect_caller_bank(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kCallerFlags);
  EXPECT_EQ(bc(c), 0x0022);
  EXPECT_EQ(de(c), 0xC36B);
  EXPECT_EQ(qv_hl(c), 0x6066);
  EXPECT_EQ(call.cycles - cycles_between(call.at(0x63F0), call.at(0x05C6)), 144u);
  // Run without stops, one interpreter run takes the strip to its first page
  // jump; translated code does the rest.
  const QVContextPtr uninterrupted = started_cartridge(QV_TEST_MONOCHROME);
  fixture(uninterrupted.get());
  call_to_halt(uninterrupted.get(), 0x05B9, false);
  EXPECT_EQ(rom_fallback_sites(uninterrupted.get()), (std::set<std::pair<int, int>>{{1, 0x63F0}}));
}

// A far call stepped instruction by instruction ends as one that the
// dispatcher runs without a stop: the same registers, memory, banks and cycles.
// The validation of the save data (052C) takes some 10^5 instructions.
TEST(HomeFarCalls, YieldingAfterEveryInstructionChangesNothing) {
  for (const uint16_t entry : {0x052C, 0x0568, 0x07AD, 0x05B9}) {
    const QVContextPtr stepped = started_cartridge(QV_TEST_MONOCHROME);
    const QVContextPtr uninterrupted = started_cartridge(QV_TEST_MONOCHROME);
    for (QVContext* c : {stepped.get(), uninterrupted.get()}) {
      caller_fixture(c);
      call_to_halt(c, entry, c == stepped.get(), 2000000);
    }
    EXPECT_EQ(qv_machine_hash(stepped.get()), qv_machine_hash(uninterrupted.get())) << std::hex << entry;
  }
}

// Through an rst 28 table in RAM: the stub of game state 0 returns to the
// caller of the code that dispatched.
TEST(HomeFarCalls, AStubAsAJumpTableEntryReturnsToTheDispatchingCaller) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  caller_fixture(c);
  put(c, kRamCode, {0x3E, 0x00, 0xEF, 0x63, 0x08});  // ld a,0; rst 28; dw 0863
  const StoppedCall call = call_stopping(c, kRamCode, Engine::dispatcher, {0x4000});
  EXPECT_EQ(call.at(0x4000).rom_bank, 0x21);
  expect_caller_bank(c);
}

}  // namespace
