/*
 * Drives the cartridge controllers through bus writes, as a program would, and checks which ROM
 * bank, RAM byte or clock register then answers. A table of cases loads an image whose banks carry
 * their own number, replays the writes and compares the resolver, a read over the bus and the
 * cached ctx->rom_bank. The other tests cover short images, rejected arguments, cartridge RAM of
 * several sizes and the PXR3 clock. All of them work on registers kept in the context, so the
 * order of writes matters: RAM and clock stay hidden until the enable register has been written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/context.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"
#include "support/cartridge_images.h"

namespace {

struct Write {
  uint16_t address;
  uint8_t value;
};

// One row of the table: the writes go out in the given order to a freshly loaded image, and then
// bank is expected at address.
struct BankCase {
  const char* name;
  uint8_t type;
  size_t rom_size;
  // Set in the context after loading, so it replaces whatever the loader decided, and before the
  // writes, so they already see it.
  bool multicart;
  std::vector<Write> writes;
  uint16_t address;  // where the bank is looked up
  uint16_t bank;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BankCase& c, std::ostream* os) { *os << c.name; }

// The bank marker that make_image leaves at the start of the bank mapped at base.
uint16_t marker_at(QVContext* ctx, uint16_t base) {
  // The marker is 16 bits wide, low byte first, so bank 0x105 can be told from bank 5.
  return static_cast<uint16_t>(qv_read8(ctx, base) | qv_read8(ctx, static_cast<uint16_t>(base + 1)) << 8);
}

class BankMapping : public testing::TestWithParam<BankCase> {};

TEST_P(BankMapping, MapsTheExpectedBank) {
  const BankCase& c = GetParam();
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), make_image(c.rom_size, c.type));
  ctx->pxr1_multicart = c.multicart;
  for (const Write& w : c.writes) qv_write8(ctx.get(), w.address, w.value);

  EXPECT_EQ(qv_resolve_rom_bank(ctx.get(), c.address), c.bank);
  // Masking with 0x4000 gives the start of the area that holds the address, where the marker lies:
  // 0x3FFE goes to 0 and 0x4000 stays.
  EXPECT_EQ(marker_at(ctx.get(), c.address & 0x4000), c.bank);
  // The cached bank is compared only for the PXR kinds. It describes the area at 0x4000, even in
  // rows that look up the low area.
  if (qv_controller_of(c.type) != QVController::plain_rom && qv_controller_of(c.type) != QVController::other) {
    EXPECT_EQ(ctx->rom_bank, qv_resolve_rom_bank(ctx.get(), 0x4000)) << "cached bank is stale";
  }
}

// The bank count is rom_size / 0x4000, and a bank beyond it wraps by remainder, not by a mask:
// with three banks, 4 gives 1. For PXR1 the register at 0x4000 supplies bits 5 and 6, so low 0,
// read as 1, with upper 1 gives 0x21. A multicart keeps four low bits and shifts the upper ones by
// 4: 0x12 with upper 1 gives 0x10 + 2. Its zero test still sees five bits, so 0x10 is not raised
// to 1 and gives 0x10 + 0.
const BankCase kBankCases[] = {
    {"pxr1_reset_maps_bank_1", 0x01, 0x200000, false, {}, 0x4000, 1},
    {"pxr1_zero_low_reads_as_1", 0x01, 0x200000, false, {{0x2000, 0x00}}, 0x4000, 1},
    {"pxr1_zero_low_with_upper_gives_21", 0x01, 0x200000, false, {{0x2000, 0x00}, {0x4000, 0x01}}, 0x4000, 0x21},
    {"pxr1_low_masked_to_5_bits", 0x03, 0x200000, false, {{0x2000, 0xE5}}, 0x4000, 0x05},
    {"pxr1_highest_bank", 0x02, 0x200000, false, {{0x2000, 0x1F}, {0x4000, 0x03}}, 0x4000, 0x7F},
    {"pxr1_mode0_bank0_low_area", 0x01, 0x200000, false, {{0x4000, 0x02}}, 0x0000, 0},
    {"pxr1_mode1_upper_bits_low_area", 0x01, 0x200000, false, {{0x6000, 0x01}, {0x4000, 0x02}}, 0x0000, 0x40},
    {"pxr1_mode1_low_area_wraps", 0x01, 0x80000, false, {{0x6000, 0x01}, {0x4000, 0x02}}, 0x0000, 0},
    {"pxr1_multicart_uses_4_low_bits", 0x01, 0x100000, true, {{0x4000, 0x01}, {0x2000, 0x12}}, 0x4000, 0x12},
    {"pxr1_multicart_zero_test_sees_5_bits", 0x01, 0x100000, true, {{0x4000, 0x01}, {0x2000, 0x10}}, 0x4000, 0x10},
    {"pxr1_multicart_mode1_low_area", 0x01, 0x100000, true, {{0x6000, 0x01}, {0x4000, 0x03}}, 0x0000, 0x30},
    {"pxr2_bank_register_needs_bit8", 0x05, 0x40000, false, {{0x2000, 0x05}}, 0x4000, 1},
    {"pxr2_bank_is_low_nibble", 0x06, 0x40000, false, {{0x2100, 0x35}}, 0x4000, 5},
    {"pxr2_zero_reads_as_1", 0x05, 0x40000, false, {{0x0100, 0x00}}, 0x4000, 1},
    {"pxr2_upper_area_dropped", 0x05, 0x40000, false, {{0x2100, 0x03}, {0x4100, 0x07}}, 0x4000, 3},
    {"pxr3_zero_reads_as_1", 0x13, 0x200000, false, {{0x2000, 0x00}}, 0x4000, 1},
    {"pxr3_seven_bits", 0x11, 0x200000, false, {{0x2000, 0xFF}}, 0x4000, 0x7F},
    {"pxr5_bank_0_at_4000", 0x1B, 0x200000, false, {{0x2000, 0x00}}, 0x4000, 0},
    {"pxr5_bit8_adds_100", 0x19, 0x800000, false, {{0x2000, 0x05}, {0x3000, 0x01}}, 0x4000, 0x105},
    {"pxr5_bit8_wraps_in_2mib", 0x1B, 0x200000, false, {{0x2000, 0x05}, {0x3FFF, 0x01}}, 0x4000, 0x05},
    {"pxr5_low_register_is_2000_2fff", 0x1E, 0x200000, false, {{0x2FFF, 0x22}, {0x3000, 0x00}}, 0x4000, 0x22},
    {"pxr5_wraps_to_bank_count", 0x1B, 0x40000, false, {{0x2000, 0x13}}, 0x4000, 3},
    {"pxr5_odd_bank_count", 0x1B, 0xC000, false, {{0x2000, 0x04}}, 0x4000, 1},
    {"pxr5_low_area_is_bank_0", 0x1B, 0x200000, false, {{0x2000, 0x09}}, 0x3FFE, 0},
    {"plain_two_banks", 0x00, 0x8000, false, {{0x2000, 0x05}}, 0x4000, 1},
    {"plain_one_bank", 0x08, 0x4000, false, {}, 0x4000, 0},
    {"plain_many_banks_ignore_register", 0x09, 0x40000, false, {{0x2000, 0x05}}, 0x4000, 1},
    {"other_type_5_bit_register", 0x20, 0x80000, false, {{0x2000, 0xE5}}, 0x4000, 5},
    {"other_type_zero_reads_as_1", 0xFC, 0x80000, false, {{0x2000, 0x00}}, 0x4000, 1},
    {"other_type_wraps", 0x20, 0x10000, false, {{0x2000, 0x07}}, 0x4000, 3},
};

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Controllers, BankMapping, testing::ValuesIn(kBankCases),
                         [](const testing::TestParamInfo<BankCase>& param) { return std::string(param.param.name); });

TEST(BankController, ImageWithoutAWholeBankMapsBank0AndReadsFFBeyondItsEnd) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  std::vector<uint8_t> image = make_image(0x3000, 0x1B);
  image[0x2FFF] = 0x5A;
  load_image(ctx.get(), image);
  // 0x3000 bytes are less than one bank, but the image still counts as one, so bank 7 wraps to 0
  // and the area at 0x4000 shows the same bytes as the low one: 0x6FFF reads image[0x2FFF].
  qv_write8(ctx.get(), 0x2000, 0x07);
  EXPECT_EQ(qv_resolve_rom_bank(ctx.get(), 0x4000), 0);
  EXPECT_EQ(qv_read8(ctx.get(), 0x6FFF), 0x5A);
  EXPECT_EQ(qv_read8(ctx.get(), 0x3000), 0xFF);
  EXPECT_EQ(qv_read8(ctx.get(), 0x7000), 0xFF);
  uint64_t offset = 0;
  // Past the end the offset lookup fails, where the bus read gives FF.
  EXPECT_FALSE(qv_resolve_rom_offset(ctx.get(), 0x3000, &offset));
  EXPECT_TRUE(qv_resolve_rom_offset(ctx.get(), 0x2FFF, &offset));
  EXPECT_EQ(offset, 0x2FFFu);
}

TEST(BankController, ResolveRejectsNullContextAndAddressesAbove7FFF) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), make_image(0x200000, 0x1B));
  uint64_t offset = 0;
  // Zero is also a valid bank, so a caller cannot tell a refusal from bank 0 here; the offset
  // lookup reports it through its return value.
  EXPECT_EQ(qv_resolve_rom_bank(nullptr, 0x4000), 0);
  EXPECT_EQ(qv_resolve_rom_bank(ctx.get(), 0x8000), 0);
  EXPECT_FALSE(qv_resolve_rom_offset(nullptr, 0x4000, &offset));
  EXPECT_FALSE(qv_resolve_rom_offset(ctx.get(), 0x8000, &offset));
  qv_write8(ctx.get(), 0x2000, 0x42);
  ASSERT_TRUE(qv_resolve_rom_offset(ctx.get(), 0x5234, &offset));
  // 0x5234 lies 0x1234 bytes into the upper area, so the result is 0x108000 + 0x1234 = 0x109234.
  EXPECT_EQ(offset, 0x42 * kRomBank + 0x1234);
}

TEST(BankController, PlainRomWriteSetsCachedBankWithZeroAsOne) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), make_image(0x80000, 0x20));
  qv_write8(ctx.get(), 0x2000, 0x00);
  EXPECT_EQ(ctx->rom_bank, 1);
  qv_write8(ctx.get(), 0x3FFF, 0x3C);
  // Five bits of 3C are kept, which gives 1C; the image has 32 banks, so nothing wraps.
  EXPECT_EQ(ctx->rom_bank_low, 0x1C);
  EXPECT_EQ(ctx->rom_bank, 0x1C);
  qv_write8(ctx.get(), 0x4000, 0x05);  // no other register
  qv_write8(ctx.get(), 0x0000, 0x0A);
  EXPECT_EQ(ctx->rom_bank, 0x1C);
  // This cartridge type has no enable register, so 0A written to 0x0000 has no effect.
  EXPECT_EQ(ctx->ram_enabled, 0);
}

TEST(BankController, ControllerAndBatteryTables) {
  EXPECT_EQ(qv_controller_of(0x03), QVController::pxr1);
  EXPECT_EQ(qv_controller_of(0x06), QVController::pxr2);
  EXPECT_EQ(qv_controller_of(0x0F), QVController::pxr3);
  EXPECT_EQ(qv_controller_of(0x1E), QVController::pxr5);
  EXPECT_EQ(qv_controller_of(0x09), QVController::plain_rom);
  EXPECT_EQ(qv_controller_of(0x04), QVController::other);
  EXPECT_EQ(qv_controller_of(0x14), QVController::other);
  const std::vector<int> battery = {0x03, 0x06, 0x09, 0x0D, 0x0F, 0x10, 0x13, 0x1B, 0x1E, 0x22, 0xFF};
  // All 256 type codes are tried, so any code that is not in the list must report no battery.
  for (int type = 0; type < 256; ++type) {
    const bool expected = std::find(battery.begin(), battery.end(), type) != battery.end();
    EXPECT_EQ(qv_cartridge_has_battery(static_cast<uint8_t>(type)), expected) << "type " << type;
  }
}

// Cartridge RAM.

QVContextPtr context_with_cartridge(uint8_t type, uint8_t ram_code, size_t rom_size = 0x80000) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  // In these tests RAM code 0 gives no RAM, 1 gives 2 KiB and 3 gives 32 KiB. PXR2 ignores the
  // code and has its own 512 bytes.
  load_image(ctx.get(), make_image(rom_size, type, ram_code));
  return ctx;
}

TEST(CartridgeRam, EnableRegisterLooksAtTheLowNibble) {
  for (uint8_t type : {0x03, 0x13, 0x1B}) {
    SCOPED_TRACE(testing::Message() << "type " << int(type));
    QVContextPtr ctx = context_with_cartridge(type, 3);
    // Set behind the bus, so that a read or write getting through while RAM is disabled would be
    // noticed.
    ctx->eram[0] = 0x42;
    EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0xFF);
    qv_write8(ctx.get(), 0xA000, 0x99);
    EXPECT_EQ(ctx->eram[0], 0x42) << "write while disabled";
    // 1A enables because its low nibble is A; the 0B further down has another nibble and disables
    // again.
    qv_write8(ctx.get(), 0x1FFF, 0x1A);
    EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0x42);
    qv_write8(ctx.get(), 0xBFFF, 0x77);
    EXPECT_EQ(ctx->eram[0x1FFF], 0x77);
    qv_write8(ctx.get(), 0x0000, 0x0B);
    EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0xFF);
  }
}

TEST(CartridgeRam, BanksBeyondTheRamReadFFAndDropWrites) {
  QVContextPtr ctx = context_with_cartridge(0x1B, 3);  // 32 KiB: banks 0-3
  qv_write8(ctx.get(), 0x0000, 0x0A);
  qv_write8(ctx.get(), 0x4000, 0x03);
  qv_write8(ctx.get(), 0xA010, 0x33);
  EXPECT_EQ(ctx->eram[3 * 0x2000 + 0x10], 0x33);
  qv_write8(ctx.get(), 0x4000, 0x14);  // bank 4 (& 0F)
  // The register keeps 4 without wrapping. The access is what fails, since 4 x 0x2000 + 0x10 =
  // 0x8010 lies past the 0x8000 bytes of RAM.
  EXPECT_EQ(ctx->ram_bank, 4);
  qv_write8(ctx.get(), 0xA010, 0x44);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA010), 0xFF);
}

TEST(CartridgeRam, SmallRamEndsInsideTheBank) {
  QVContextPtr ctx = context_with_cartridge(0x03, 1);  // 2 KiB
  qv_write8(ctx.get(), 0x0000, 0x0A);
  qv_write8(ctx.get(), 0xA7FF, 0x12);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA7FF), 0x12);
  // 0xA800 is the first address after 2 KiB. It reads FF and does not mirror the start of the RAM.
  qv_write8(ctx.get(), 0xA800, 0x34);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA800), 0xFF);
}

TEST(CartridgeRam, NoRamReadsFF) {
  QVContextPtr ctx = context_with_cartridge(0x1B, 0);
  qv_write8(ctx.get(), 0x0000, 0x0A);
  qv_write8(ctx.get(), 0xA000, 0x12);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0xFF);
}

TEST(CartridgeRam, Pxr1RamBankFollowsTheMode) {
  QVContextPtr ctx = context_with_cartridge(0x03, 3);
  qv_write8(ctx.get(), 0x0000, 0x0A);
  qv_write8(ctx.get(), 0x4000, 0x02);
  EXPECT_EQ(ctx->ram_bank, 0) << "mode 0 keeps RAM bank 0";
  qv_write8(ctx.get(), 0x6000, 0x01);
  // The 2 written in mode 0 was remembered and takes effect with the change of mode, without a
  // second write to 0x4000.
  EXPECT_EQ(ctx->ram_bank, 2);
  qv_write8(ctx.get(), 0x4000, 0x03);
  EXPECT_EQ(ctx->ram_bank, 3);
  qv_write8(ctx.get(), 0xA001, 0x5C);
  EXPECT_EQ(ctx->eram[3 * 0x2000 + 1], 0x5C);
  qv_write8(ctx.get(), 0x6000, 0x00);
  EXPECT_EQ(ctx->ram_bank, 0);
}

// Only the low nibble of a byte is stored, AB as 0B, and reads fill the upper one with F. Nine
// address bits count, so 0xB805 and 0xA005 both reach byte 5, and 0xBFFF is the same byte as
// 0xA1FF.
TEST(CartridgeRam, Pxr2HoldsNibblesRepeatingEvery512Bytes) {
  QVContextPtr ctx = context_with_cartridge(0x06, 3);
  ASSERT_EQ(ctx->eram_size, 0x200u);
  qv_write8(ctx.get(), 0x0100, 0x0A);  // bit 8 set: the ROM bank register
  EXPECT_EQ(ctx->ram_enabled, 0);
  qv_write8(ctx.get(), 0x0000, 0x3A);
  ASSERT_EQ(ctx->ram_enabled, 1);
  qv_write8(ctx.get(), 0xA005, 0xAB);
  EXPECT_EQ(ctx->eram[5], 0x0B);
  for (uint16_t mirror : {0xA005, 0xA205, 0xB805, 0xBE05}) EXPECT_EQ(qv_read8(ctx.get(), mirror), 0xFB);
  qv_write8(ctx.get(), 0xBFFF, 0x00);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA1FF), 0xF0);
}

// PXR3 clock registers.

class ClockRegisters : public testing::Test {
 protected:
  // The enable register also opens the clock registers, so it is written before any test selects
  // one.
  void SetUp() override {
    ctx = context_with_cartridge(0x10, 3);
    qv_write8(ctx.get(), 0x0000, 0x0A);
  }
  // One register serves both uses: 0 to 3 choose a RAM bank, 08 to 0C a clock register.
  void select(uint8_t reg) { qv_write8(ctx.get(), 0x4000, reg); }
  void latch_sequence(std::initializer_list<uint8_t> values) {
    for (uint8_t value : values) qv_write8(ctx.get(), 0x6000, value);
  }
  QVContextPtr ctx;
};

TEST_F(ClockRegisters, WritesReachTheLiveRegistersModuloTheirRange) {
  const struct {
    uint8_t reg, value, stored;
    // A pointer to member lets each row name the field that its write must reach.
    uint8_t QVRtc::*field;
  } cases[] = {
      {0x08, 0x45, 9, &QVRtc::s},      {0x08, 0xFF, 15, &QVRtc::s},     {0x09, 59, 59, &QVRtc::m},
      {0x09, 60, 0, &QVRtc::m},        {0x0A, 25, 1, &QVRtc::h},        {0x0A, 23, 23, &QVRtc::h},
      {0x0B, 0xFE, 0xFE, &QVRtc::dl},  {0x0C, 0xC1, 0xC1, &QVRtc::dh},
  };
  // Values out of range wrap and are not clamped: 0x45 is 69 and leaves 9 seconds, 0xFF is 255 and
  // leaves 15, hour 25 becomes 1. The two day registers keep the byte as written.
  for (const auto& c : cases) {
    select(c.reg);
    qv_write8(ctx.get(), 0xA000, c.value);
    EXPECT_EQ(ctx->rtc.*c.field, c.stored) << "register " << int(c.reg) << " value " << int(c.value);
  }
  EXPECT_EQ(ctx->rtc.latched_s, 0) << "latched copies change only on a latch";
}

TEST_F(ClockRegisters, DayHighHaltBitStopsTheClock) {
  select(0x0C);
  qv_write8(ctx.get(), 0xA000, 0x40);
  EXPECT_EQ(ctx->rtc.active, 0);
  // 81 has bit 6, the halt bit, clear, so the clock runs again although other bits are set.
  qv_write8(ctx.get(), 0xA000, 0x81);
  EXPECT_EQ(ctx->rtc.active, 1);
}

TEST_F(ClockRegisters, ReadsShowTheLatchedCopies) {
  ctx->rtc = {};
  ctx->rtc.s = 12;
  ctx->rtc.m = 34;
  ctx->rtc.h = 5;
  ctx->rtc.dl = 0x67;
  ctx->rtc.dh = 0x81;
  latch_sequence({0x00, 0x01});
  const uint8_t expected[] = {12, 34, 5, 0x67, 0x81};
  for (uint8_t reg = 0x08; reg <= 0x0C; ++reg) {
    select(reg);
    // Any address from 0xA000 to 0xBFFF reaches the selected register, so an odd one in the middle
    // is used.
    EXPECT_EQ(qv_read8(ctx.get(), 0xB123), expected[reg - 0x08]) << "register " << int(reg);
  }
  // The live seconds move on, but the read keeps giving 12 until the next latch.
  ctx->rtc.s = 13;
  select(0x08);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 12);
}

TEST_F(ClockRegisters, LatchNeedsZeroThenOne) {
  const struct {
    std::initializer_list<uint8_t> sequence;
    bool latches;
  } cases[] = {
      {{0x00, 0x01}, true},
      {{0x01}, false},
      {{0x00, 0x00, 0x01}, false},
      {{0x00, 0x00, 0x00, 0x01}, true},
      {{0x00, 0x02, 0x01}, false},
  };
  for (const auto& c : cases) {
    // Clears the copy latched by the row before, so that a 0 means no latch took place.
    ctx->rtc = {};
    ctx->rtc.s = 42;
    latch_sequence(c.sequence);
    EXPECT_EQ(ctx->rtc.latched_s, c.latches ? 42 : 0) << "sequence of " << c.sequence.size();
  }
}

TEST_F(ClockRegisters, RegisterSelectAndRamBanks) {
  select(0x0D);  // not a register: dropped
  EXPECT_EQ(ctx->rtc_mode, 0);
  select(0x02);
  EXPECT_EQ(ctx->ram_bank, 2);
  select(0x08);
  EXPECT_EQ(ctx->rtc_mode, 1);
  // Choosing a clock register leaves the RAM bank number alone.
  EXPECT_EQ(ctx->ram_bank, 2);
  select(0x04);  // dropped: the clock stays selected
  EXPECT_EQ(ctx->rtc_mode, 1);
  select(0x01);
  EXPECT_EQ(ctx->rtc_mode, 0);
  qv_write8(ctx.get(), 0xA000, 0x66);
  EXPECT_EQ(ctx->eram[0x2000], 0x66);
  // Set directly in the context: a selected number outside 08 to 0C must read FF.
  ctx->rtc_mode = 1;
  ctx->rtc_reg = 0x07;
  EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0xFF);
}

TEST_F(ClockRegisters, DisabledRamHidesTheClock) {
  select(0x08);
  qv_write8(ctx.get(), 0x0000, 0x00);
  // The clock is still selected, but with RAM disabled the write is dropped and the read gives FF.
  qv_write8(ctx.get(), 0xA000, 30);
  EXPECT_EQ(ctx->rtc.s, 0);
  EXPECT_EQ(qv_read8(ctx.get(), 0xA000), 0xFF);
}

}  // namespace
