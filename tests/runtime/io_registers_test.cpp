/*
 * Checks what bus writes to the I/O registers store and what reads give back on the monochrome
 * model, the colour model in compatibility mode and the colour model in native mode. Most tests
 * write through the bus, look at the raw register page, then read through the bus, because the
 * stored and the read byte can differ. Others change the state behind a register directly, to show
 * that the read follows that state and not the page.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/context.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "support/cartridge_images.h"

namespace {

struct ModelCase {
  const char* name;
  int32_t model;
  uint8_t compatibility;
};

const ModelCase kMonochromeModel = {"monochrome", QV_TEST_MONOCHROME, 0};
const ModelCase kCompatibilityMode = {"compatibility", QV_TEST_COLOUR, 1};
const ModelCase kColourNative = {"colour_native", QV_TEST_COLOUR, 0};

QVContextPtr context_for(const ModelCase& model) { return make_test_context(model.model, model.compatibility); }

// Colour registers hidden from a model: they read FF and ignore every write.
void expect_hidden(const ModelCase& model, const std::vector<uint16_t>& addresses) {
  QVContextPtr ctx = context_for(model);
  // Kept because the starting value depends on the context; the check at the end is that no write
  // changed it.
  const uint8_t opri = ctx->ppu->opri;
  for (uint16_t address : addresses) {
    SCOPED_TRACE(testing::Message() << model.name << " " << std::hex << address);
    uint8_t page[QV_IO_SIZE];
    // The whole page is compared, so a write that lands in a neighbouring register is caught too.
    std::memcpy(page, ctx->io, QV_IO_SIZE);
    qv_write8(ctx.get(), address, 0x01);
    EXPECT_EQ(std::memcmp(page, ctx->io, QV_IO_SIZE), 0) << "the write reached the page";
    EXPECT_EQ(qv_read8(ctx.get(), address), 0xFF);
  }
  // Bank numbers and object priority live outside the page, so a write could leave the page alone
  // and still take effect. The 0x01 sent to FF4F, for example, would select VRAM bank 1.
  EXPECT_EQ(ctx->wram_bank, 1);
  EXPECT_EQ(ctx->vram_bank, 0);
  EXPECT_EQ(ctx->ppu->opri, opri);
}

TEST(IoGating, MonochromeModelHidesEveryColourRegister) {
  expect_hidden(kMonochromeModel, {0xFF4D, 0xFF4F, 0xFF51, 0xFF52, 0xFF53, 0xFF54, 0xFF55, 0xFF56, 0xFF6C, 0xFF70,
                                   0xFF72, 0xFF73, 0xFF74, 0xFF75, 0xFF76, 0xFF77});
}

TEST(IoGating, CompatibilityModeHidesTheNativeOnlyRegisters) {
  // FF72, FF73 and FF75-FF77 are left out here: they stay visible in this mode, as the next test
  // shows.
  expect_hidden(kCompatibilityMode,
                {0xFF4D, 0xFF4F, 0xFF51, 0xFF52, 0xFF53, 0xFF54, 0xFF55, 0xFF56, 0xFF6C, 0xFF70, 0xFF74});
}

TEST(IoGating, ColourOnlyRegistersWorkInCompatibilityMode) {
  for (const ModelCase& model : {kCompatibilityMode, kColourNative}) {
    SCOPED_TRACE(model.name);
    QVContextPtr ctx = context_for(model);
    qv_write8(ctx.get(), 0xFF72, 0x5A);
    qv_write8(ctx.get(), 0xFF73, 0xA5);
    // Only bits 4-6 are kept, so FF is stored as 0x70. The other bits read as ones: 0x70 gives FF
    // and 0x00 gives 0x8F.
    qv_write8(ctx.get(), 0xFF75, 0xFF);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF72), 0x5A);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF73), 0xA5);
    EXPECT_EQ(ctx->io[0x75], 0x70);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF75), 0xFF);
    qv_write8(ctx.get(), 0xFF75, 0x00);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF75), 0x8F);
    // Without an APU the PCM read-outs are silent; writes never land.
    qv_write8(ctx.get(), 0xFF76, 0x12);
    qv_write8(ctx.get(), 0xFF77, 0x34);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF76), 0x00);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF77), 0x00);
    EXPECT_EQ(ctx->io[0x76], 0x00);
    EXPECT_EQ(ctx->io[0x77], 0x00);
  }
}

TEST(IoRegisters, PlainRegistersStoreTheWholeByteOnEveryModel) {
  std::vector<uint16_t> plain = {0xFF01, 0xFF03, 0xFF4C, 0xFF4E, 0xFF50, 0xFF71};
  for (uint16_t address = 0xFF08; address <= 0xFF0E; ++address) plain.push_back(address);
  for (uint16_t address = 0xFF57; address <= 0xFF67; ++address) plain.push_back(address);
  for (uint16_t address = 0xFF6D; address <= 0xFF6F; ++address) plain.push_back(address);
  for (uint16_t address = 0xFF78; address <= 0xFF7F; ++address) plain.push_back(address);
  for (const ModelCase& model : {kMonochromeModel, kCompatibilityMode, kColourNative}) {
    QVContextPtr ctx = context_for(model);
    for (uint16_t address : plain) {
      // Each address gets its own value, for example 0xA4 for FF01 and 0xE9 for FF4C, so a write
      // stored in the wrong slot shows up.
      const auto value = static_cast<uint8_t>(address ^ 0xA5);
      qv_write8(ctx.get(), address, value);
      EXPECT_EQ(ctx->io[address & 0x7F], value) << model.name << " " << std::hex << address;
      EXPECT_EQ(qv_read8(ctx.get(), address), value) << model.name << " " << std::hex << address;
    }
  }
}

TEST(IoRegisters, InterruptFlagKeepsFiveBitsAndReadsUpperBitsSet) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  const struct {
    // The upper three bits are dropped on the write and read as ones: 0xE4 is stored as 0x04 and
    // reads 0x04 | 0xE0 = 0xE4.
    uint8_t written, stored, read;
  } cases[] = {{0xFF, 0x1F, 0xFF}, {0x00, 0x00, 0xE0}, {0xE4, 0x04, 0xE4}, {0x11, 0x11, 0xF1}};
  for (const auto& c : cases) {
    qv_write8(ctx.get(), 0xFF0F, c.written);
    EXPECT_EQ(ctx->io[QV_IO_IF], c.stored);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF0F), c.read);
  }
}

TEST(IoRegisters, DividerReadsTheCounterHighByte) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  ctx->div_counter = 0xAB12;
  // Made to differ from the counter, so that 0xAB can only come from its high byte.
  ctx->io[QV_IO_DIV] = 0x00;
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF04), 0xAB);
}

// One write with its two results: the byte kept in the register page and the byte the bus returns.
struct ReadBack {
  uint16_t address;
  uint8_t written, stored, read;
};

TEST(IoRegisters, ColourNativeRegistersMaskTheirReadBacks) {
  // Unused bits are set on the write in some registers and only on the read in others. FF4D stores
  // 0x01 and reads 0x01 | 0x7E = 0x7F, while FF4F already stores 0x00 as 0xFE. FF70 turns bank 0
  // into 1, so 0x08, whose low three bits are zero, gives 0xF9. FF56 stores 0xC1 as 0xFF but reads
  // 0x3E.
  const ReadBack cases[] = {
      {0xFF4D, 0x01, 0x01, 0x7F}, {0xFF4D, 0xFE, 0x00, 0x7E}, {0xFF4F, 0x00, 0xFE, 0xFE},
      {0xFF4F, 0x03, 0xFF, 0xFF}, {0xFF56, 0x00, 0x3E, 0x3E}, {0xFF56, 0xC1, 0xFF, 0x3E},
      {0xFF6C, 0x00, 0xFE, 0xFE}, {0xFF6C, 0x03, 0xFF, 0xFF}, {0xFF70, 0x08, 0xF9, 0xF9},
      {0xFF70, 0x07, 0xFF, 0xFF}, {0xFF74, 0x5A, 0x5A, 0x5A},
  };
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  for (const ReadBack& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.address << " <- " << int(c.written));
    qv_write8(ctx.get(), c.address, c.written);
    EXPECT_EQ(ctx->io[c.address & 0x7F], c.stored);
    EXPECT_EQ(qv_read8(ctx.get(), c.address), c.read);
  }
}

TEST(IoRegisters, Key1ShowsTheCurrentSpeed) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_write8(ctx.get(), 0xFF4D, 0x01);
  // The speed is set directly, without a switch. It supplies bit 7 of the read, while bit 0 still
  // comes from the last write: FF after 0x01 and FE after 0x00.
  ctx->kqv_double_speed = 1;
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF4D), 0xFF);
  qv_write8(ctx.get(), 0xFF4D, 0x00);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF4D), 0xFE);
}

TEST(IoRegisters, ObjectPriorityLivesInThePpuRecord) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_write8(ctx.get(), 0xFF6C, 0x01);
  EXPECT_EQ(ctx->ppu->opri, 1);
  // Changed behind the bus: the page was last written with bit 0 set, so a read of FE shows that
  // the bit comes from the PPU.
  ctx->ppu->opri = 0;
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF6C), 0xFE);
}

TEST(IoRegisters, PcmReadOutsOnMonochromeReadFF) {
  // Audio is enabled here, so the FF comes from the monochrome model and not from a missing APU,
  // which reads 00 on the colour model.
  const QVConfig config = test_config(QV_TEST_MONOCHROME, 0, 1);
  QVContextPtr ctx(qv_context_create(&config));
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF76), 0xFF);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF77), 0xFF);
}

}  // namespace
