/*
 * Checks what PPU registers read back and that their copies in the I/O page follow, using the read
 * function, the I/O bytes and the PPU record side by side. Register writes take no dots; only
 * ticking moves the PPU, so a test can place several accesses at one dot. The two palette ports
 * share one table of member pointers, so the same steps run on the background and the sprite side.
 */
#include <gtest/gtest.h>

#include "support/ppu_fixture.h"

namespace {

TEST(PpuRegisters, ResetReadsAndIoCopiesByModel) {
  struct Expected {
    TestModel model;
    uint8_t dma, opri_copy;
  };
  for (const Expected& want : {Expected{TestModel::monochrome, 0xFF, 0xFF}, Expected{TestModel::true_colour, 0x00, 0xFE},
                               Expected{TestModel::compatibility, 0x00, 0xFF}}) {
    QVContextPtr ctx = make_context(want.model);
    const QVPpu* ppu = ctx->ppu;
    // STAT 0x81 and LY 0x91 (145) place the PPU in VBlank after reset. 0xC0 at the palette ports
    // is index 0 with auto-increment on and bit 6 reading as set.
    const struct {
      uint16_t address;
      uint8_t value;
    } reads[] = {{0xFF40, 0x91}, {0xFF41, 0x81}, {0xFF44, 0x91}, {0xFF46, want.dma}, {0xFF47, 0xFC},
                 {0xFF48, 0xFF}, {0xFF49, 0xFF}, {0xFF68, 0xC0}, {0xFF6A, 0xC0}};
    for (const auto& read : reads) {
      EXPECT_EQ(ppu_read_register(ppu, read.address), read.value) << model_name(want.model) << " " << read.address;
      EXPECT_EQ(ctx->io[read.address - 0xFF00], read.value) << model_name(want.model) << " " << read.address;
    }
    EXPECT_EQ(ctx->io[0x6C], want.opri_copy) << model_name(want.model);
    EXPECT_EQ(ppu_read_register(ppu, 0xFF4C), 0xFF);
    // The PPU does not answer for this address, even in true colour mode, where the I/O byte holds
    // 0xFE.
    EXPECT_EQ(ppu_read_register(ppu, 0xFF6C), 0xFF);
  }
}

TEST(PpuRegisters, WritesStoreAndMirrorIntoTheIoPage) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  const struct {
    uint16_t address;
    uint8_t value, reads;
  } writes[] = {
      {0xFF42, 0x12, 0x12}, {0xFF43, 0x34, 0x34}, {0xFF45, 0x56, 0x56}, {0xFF46, 0xC1, 0xC1},
      {0xFF47, 0x1B, 0x1B}, {0xFF48, 0x2C, 0x2C}, {0xFF49, 0x3D, 0x3D}, {0xFF4A, 0x4E, 0x4E},
      {0xFF4B, 0x5F, 0x5F}, {0xFF44, 0x00, 0x91},  // LY is read-only
      {0xFF41, 0xFF, 0xF9},                        // enables stored, bit 7 reads set, mode 1 stays
      {0xFF68, 0xFF, 0xFF},                        // bit 6 is not stored but reads set
  };
  for (const auto& write : writes) {
    write_reg(ctx.get(), write.address, write.value);
    EXPECT_EQ(ppu_read_register(ctx->ppu, write.address), write.reads) << write.address;
    EXPECT_EQ(ctx->io[write.address - 0xFF00], write.reads) << write.address;
  }
  // Bits that always read set are added on the way out and stay clear in the record: the index
  // keeps 0xBF of the 0xFF written.
  EXPECT_EQ(ctx->ppu->stat & 0x80, 0);
  EXPECT_EQ(ctx->ppu->bgpi, 0xBF);
}

// One palette port pair with the record members behind it; the member pointers let one test body
// serve both palettes.
struct PalettePort {
  uint16_t index_port, data_port;
  uint8_t QVPpu::*index;
  uint8_t (QVPpu::*ram)[64];
};

constexpr PalettePort kPorts[] = {{0xFF68, 0xFF69, &QVPpu::bgpi, &QVPpu::bg_palette_ram},
                                  {0xFF6A, 0xFF6B, &QVPpu::obpi, &QVPpu::obj_palette_ram}};

TEST(PpuRegisters, PaletteDataAutoIncrementsAndWraps) {
  for (const PalettePort& port : kPorts) {
    QVContextPtr ctx = make_context(TestModel::true_colour);
    QVPpu* ppu = ctx->ppu;
    // 0xBE is auto-increment with index 62, so three writes land at 62, 63 and, after wrapping
    // within the 64 bytes, 0. The wrap must leave bit 7 set, hence 0x81.
    write_reg(ctx.get(), port.index_port, 0xBE);
    write_reg(ctx.get(), port.data_port, 0x12);
    write_reg(ctx.get(), port.data_port, 0x34);
    write_reg(ctx.get(), port.data_port, 0x56);
    EXPECT_EQ((ppu->*port.ram)[62], 0x12);
    EXPECT_EQ((ppu->*port.ram)[63], 0x34);
    EXPECT_EQ((ppu->*port.ram)[0], 0x56);
    EXPECT_EQ(ppu->*port.index, 0x81);
    EXPECT_EQ(ctx->io[port.index_port - 0xFF00], 0xC1);
    write_reg(ctx.get(), port.index_port, 0x00);  // no auto-increment
    write_reg(ctx.get(), port.data_port, 0x78);
    EXPECT_EQ(ppu->*port.index, 0x00);
    EXPECT_EQ(ppu_read_register(ppu, port.data_port), 0x78);
  }
}

// Writes are dropped while mode is 3, reads while STAT shows 3; the two differ
// at the first dots of mode 3 and the first dot of HBlank.
TEST(PpuRegisters, PaletteDataIsBlockedAroundMode3) {
  struct Step {
    uint32_t dots;  // ticked before the access
    bool write_lands, read_blocked;
  };
  const Step steps[] = {
      {79, true, false},  // line 0, last dot of the OAM scan
      {1, false, false},  // mode 3, STAT still shows 2
      {3, false, true},   // STAT shows 3
      {169, true, true},  // HBlank's first dot after a line without sprites
      {1, true, false},
  };
  for (const PalettePort& port : kPorts) {
    QVContextPtr ctx = make_context(TestModel::true_colour);
    QVPpu* ppu = ctx->ppu;
    ASSERT_TRUE(run_to_line(ctx.get(), 0));
    write_reg(ctx.get(), port.index_port, 0x80);
    for (size_t i = 0; i < std::size(steps); ++i) {
      const Step& step = steps[i];
      tick(ctx.get(), step.dots);
      // A value of its own for each step, so a byte left by an earlier step cannot pass for this
      // write.
      const auto value = static_cast<uint8_t>(0x10 + i);
      write_reg(ctx.get(), port.data_port, value);
      EXPECT_EQ((ppu->*port.ram)[i] == value, step.write_lands) << "step " << i;
      // The index advances even when the byte itself is dropped.
      EXPECT_EQ(ppu->*port.index, 0x80 + i + 1) << "step " << i;
      // Points back at byte i without auto-increment. The byte is then stored directly in the
      // record, so the read check does not depend on whether the port write landed.
      write_reg(ctx.get(), port.index_port, static_cast<uint8_t>(i));
      (ppu->*port.ram)[i] = 0x2A;
      EXPECT_EQ(ppu_read_register(ppu, port.data_port), step.read_blocked ? 0xFF : 0x2A) << "step " << i;
      // Sets the index for the next step, with auto-increment on again.
      write_reg(ctx.get(), port.index_port, static_cast<uint8_t>(0x80 + i + 1));
    }
  }
}

}  // namespace
