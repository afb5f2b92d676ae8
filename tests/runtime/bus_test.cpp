/*
 * Checks how the memory bus maps addresses to ROM, work RAM, video RAM, OAM, high RAM and the
 * register page, and when it refuses access. A test starts from a fresh colour context with an
 * image loaded, and both PPU mode fields and the STAT mode bits at HBlank, so that nothing is
 * blocked until the test asks for it. Tests write through the bus and look at the backing arrays,
 * or plant bytes there and read through the bus. Modes and DMA cycles are moved by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "core/context.h"
#include "devices/oam_dma.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "support/cartridge_images.h"

namespace {

class Bus : public testing::Test {
 protected:
  void SetUp() override {
    // 0x80000 bytes make 32 ROM banks of 0x4000, so banks 5 and 7 chosen in later tests lie inside
    // the image.
    load_image(ctx.get(), make_image(0x80000, 0x1B, 3));
    set_ppu_modes(QV_PPU_HBLANK, QV_PPU_HBLANK);
    set_stat_mode(QV_PPU_HBLANK);
  }
  // Leaves STAT alone, so a test can make the PPU fields and STAT disagree and show which of them
  // an access obeys.
  void set_ppu_modes(uint32_t mode, uint8_t visible) {
    ctx->ppu->mode = mode;
    ctx->ppu->visible_mode = visible;
  }
  // Replaces only bits 0-1 and keeps the rest: 0x85 with mode 2 becomes 0x86. A mode above 3 would
  // spill into the upper bits.
  void set_stat_mode(uint8_t mode) { ctx->io[QV_IO_STAT] = static_cast<uint8_t>((ctx->io[QV_IO_STAT] & ~3) | mode); }
  // The bus takes access modes from STAT when the context has no PPU record.
  void drop_ppu() {
    std::free(ctx->ppu);
    // The null pointer is what sends the bus to STAT, so freeing the record is not enough.
    ctx->ppu = nullptr;
  }
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
};

// E000-FDFF is C000-DDFF seen 0x2000 higher, in both directions. The echo also follows the
// selected bank: with bank 3, F010 stands for D010 and lands at 0x3010 in wram.
TEST_F(Bus, EchoMirrorsWorkRam) {
  qv_write8(ctx.get(), 0xC123, 0x5A);
  EXPECT_EQ(qv_read8(ctx.get(), 0xE123), 0x5A);
  qv_write8(ctx.get(), 0xFDFF, 0xA5);
  EXPECT_EQ(qv_read8(ctx.get(), 0xDDFF), 0xA5);
  qv_write8(ctx.get(), 0xFF70, 0x03);
  qv_write8(ctx.get(), 0xF010, 0x77);
  EXPECT_EQ(ctx->wram[3 * 0x1000 + 0x10], 0x77);
}

TEST_F(Bus, WorkRamBanksFollowSvbk) {
  qv_write8(ctx.get(), 0xC000, 0x10);
  for (uint8_t bank = 1; bank < 8; ++bank) {
    qv_write8(ctx.get(), 0xFF70, bank);
    qv_write8(ctx.get(), 0xD000, static_cast<uint8_t>(0x20 + bank));
  }
  // Checked only after all banks are written, so a write that went to the wrong bank shows up as
  // an overwritten value.
  for (uint8_t bank = 1; bank < 8; ++bank) EXPECT_EQ(ctx->wram[bank * 0x1000], 0x20 + bank);
  EXPECT_EQ(ctx->wram[0], 0x10);
  // Bank 0 selects bank 1. The register then reads back the bank in use with the five unused bits
  // set: 0xF8 | 1 = 0xF9.
  qv_write8(ctx.get(), 0xFF70, 0x00);
  EXPECT_EQ(ctx->wram_bank, 1);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF70), 0xF9);
  EXPECT_EQ(qv_read8(ctx.get(), 0xD000), 0x21);
  // Only the low three bits count: 0xFE & 7 = 6.
  qv_write8(ctx.get(), 0xFF70, 0xFE);
  EXPECT_EQ(ctx->wram_bank, 6);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF70), 0xFE);
}

// Bit 0 of FF4F picks one of two 0x2000 banks and the other bits read as 1. In bank 1, 9FFF is
// 0x2000 + 0x1FFF = 0x3FFF in vram; back in bank 0 the same address still holds 0.
TEST_F(Bus, VideoRamBanksFollowVbk) {
  qv_write8(ctx.get(), 0xFF4F, 0x01);
  EXPECT_EQ(ctx->vram_bank, 1);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF4F), 0xFF);
  qv_write8(ctx.get(), 0x9FFF, 0x42);
  EXPECT_EQ(ctx->vram[0x3FFF], 0x42);
  qv_write8(ctx.get(), 0xFF4F, 0xFE);
  EXPECT_EQ(ctx->vram_bank, 0);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF4F), 0xFE);
  EXPECT_EQ(qv_read8(ctx.get(), 0x9FFF), 0x00);
}

TEST_F(Bus, HighRamAndInterruptEnable) {
  for (uint16_t address = 0xFF80; address < 0xFFFF; ++address) {
    qv_write8(ctx.get(), address, static_cast<uint8_t>(address * 3));
  }
  for (uint16_t address = 0xFF80; address < 0xFFFF; ++address) {
    ASSERT_EQ(qv_read8(ctx.get(), address), static_cast<uint8_t>(address * 3)) << std::hex << address;
  }
  // FFFF belongs to the register page, not to high RAM, and keeps all eight bits. The last high
  // RAM byte, FFFE at index 0x7E, must survive the write.
  qv_write8(ctx.get(), 0xFFFF, 0xE5);
  EXPECT_EQ(ctx->io[QV_IO_IE], 0xE5);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFFFF), 0xE5);
  EXPECT_EQ(ctx->hram[0x7E], static_cast<uint8_t>(0xFFFE * 3));
}

// From the last four cycles of the start delay an OAM DMA from C1 blocks work
// RAM and its echo (reads FF, writes dropped) but not high RAM, and no longer
// once the transfer has ended.
TEST_F(Bus, OamDmaRulesReachWorkRamFromTheEndOfTheStartDelay) {
  qv_write8(ctx.get(), 0xC010, 0x3C);
  qv_write8(ctx.get(), 0xD010, 0x4D);
  qv_write8(ctx.get(), 0xFF90, 0x5E);
  qv_dma_start(ctx.get(), 0xC1);
  // waited counts the cycles already ticked when the checks run: 8 of start delay, then 640 of
  // transfer. Access is blocked from 4 to 647 and free again at 648.
  for (uint32_t waited = 0; waited <= 8 + 640; ++waited) {
    const bool blocked = waited >= 4 && waited < 8 + 640;
    SCOPED_TRACE(waited);
    EXPECT_EQ(qv_read8(ctx.get(), 0xC010), blocked ? 0xFF : 0x3C);
    EXPECT_EQ(qv_read8(ctx.get(), 0xD010), blocked ? 0xFF : 0x4D);
    EXPECT_EQ(qv_read8(ctx.get(), 0xE010), blocked ? 0xFF : 0x3C);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF90), 0x5E);
    qv_write8(ctx.get(), 0xC011, static_cast<uint8_t>(waited));
    EXPECT_EQ(ctx->wram[0x11], blocked ? 0 : static_cast<uint8_t>(waited));
    // Cleared behind the bus, so that a dropped write is seen as 0 and not as the byte of an
    // earlier round.
    ctx->wram[0x11] = 0;
    if (HasFailure()) return;
    qv_dma_tick(ctx.get(), 1);
  }
}

// C0FF puts the two bytes on different pages, so the address has to carry. At FFFF the second
// address wraps to 0000: IE gives the low byte 1F and ROM the high byte AB.
TEST_F(Bus, SixteenBitAccessesAreLittleEndianAndWrap) {
  qv_write16(ctx.get(), 0xC0FF, 0x1234);
  EXPECT_EQ(ctx->wram[0xFF], 0x34);
  EXPECT_EQ(ctx->wram[0x100], 0x12);
  EXPECT_EQ(qv_read16(ctx.get(), 0xC0FF), 0x1234);
  qv_write8(ctx.get(), 0xFFFF, 0x1F);
  ctx->rom[0] = 0xAB;
  EXPECT_EQ(qv_read16(ctx.get(), 0xFFFF), 0xAB1F);
}

// The write to 2000 picks bank 7, so 4123 reads offset 7 * 0x4000 + 0x123. 0147 lies below 4000
// and still gives the type byte.
TEST_F(Bus, RomReadsGoThroughTheController) {
  ctx->rom[0x4000 * 7 + 0x123] = 0x99;
  qv_write8(ctx.get(), 0x2000, 0x07);
  EXPECT_EQ(qv_read8(ctx.get(), 0x4123), 0x99);
  EXPECT_EQ(qv_read8(ctx.get(), 0x0147), 0x1B);
}

// Code bytes are found only where the opcode and the two bytes after it lie in
// one bank of ROM, work RAM or high RAM, and then they are what the bus reads.
TEST_F(Bus, CodeBytesAreWhatTheBusReadsWithinOneBank) {
  // Mixing in the bank number makes equal offsets differ between banks: 0x14123 in bank 5 gives
  // 0x67, 0x4123 in bank 1 gives 0x63. This overwrites the header too, which is harmless after the
  // load.
  for (size_t i = 0; i < ctx->rom_size; ++i) ctx->rom[i] = static_cast<uint8_t>(i ^ i >> 8 ^ i >> 14);
  for (size_t i = 0; i < 0x8000; ++i) ctx->wram[i] = static_cast<uint8_t>(i * 3 ^ i >> 12);
  for (size_t i = 0; i < 0x7F; ++i) ctx->hram[i] = static_cast<uint8_t>(0x80 | i);
  qv_write8(ctx.get(), 0x2000, 0x05);
  qv_write8(ctx.get(), 0xFF70, 0x03);
  // The last start address that fits is two below the end of a region: 3FFD uses 3FFF, while 3FFE
  // would need 4000 from another bank. FFFD fails because its third byte would be FFFF, the IE
  // register.
  const std::pair<uint16_t, bool> cases[] = {
      {0x0150, true},  {0x3FFD, true},  {0x3FFE, false}, {0x4000, true},  {0x7FFE, false}, {0x8000, false},
      {0xA000, false}, {0xC000, true},  {0xCFFE, false}, {0xD123, true},  {0xDFFD, true},  {0xDFFE, false},
      {0xE000, false}, {0xFF40, false}, {0xFF80, true},  {0xFFFC, true},  {0xFFFD, false},
  };
  for (const auto& [address, found] : cases) {
    SCOPED_TRACE(address);
    const uint8_t* code = qv_code_bytes_at(ctx.get(), address);
    ASSERT_EQ(code != nullptr, found);
    for (int i = 0; code && i < 3; ++i) EXPECT_EQ(code[i], qv_read8(ctx.get(), static_cast<uint16_t>(address + i)));
  }
  // The lookup refuses as soon as the transfer is started, without a tick, and even for high RAM,
  // which the bus itself keeps readable.
  qv_dma_start(ctx.get(), 0xC1);
  EXPECT_EQ(qv_code_bytes_at(ctx.get(), 0xFF80), nullptr) << "an OAM DMA's rules apply to each byte";
}

// Mode 3 in either PPU field is enough to block a read. STAT stays at HBlank here and has no say.
TEST_F(Bus, VideoRamReadsAreBlockedInMode3) {
  ctx->vram[0x10] = 0x3C;
  const struct {
    uint32_t mode;
    uint8_t visible;
    uint8_t expected;
  } cases[] = {{0, 0, 0x3C}, {1, 1, 0x3C}, {2, 2, 0x3C}, {3, 3, 0xFF}, {3, 0, 0xFF}, {0, 3, 0xFF}};
  for (const auto& c : cases) {
    set_ppu_modes(c.mode, c.visible);
    EXPECT_EQ(qv_read8(ctx.get(), 0x8010), c.expected) << "mode " << c.mode << " visible " << int(c.visible);
  }
}

// Writes obey STAT and ignore the PPU fields, the reverse of reads. The final read succeeds with
// STAT at mode 3 because both PPU fields are 0.
TEST_F(Bus, VideoRamWritesAreBlockedOnlyWhenStatShowsMode3) {
  set_ppu_modes(3, 3);
  set_stat_mode(0);
  qv_write8(ctx.get(), 0x8000, 0x11);
  EXPECT_EQ(ctx->vram[0], 0x11);
  set_ppu_modes(0, 0);
  set_stat_mode(3);
  qv_write8(ctx.get(), 0x8000, 0x22);
  EXPECT_EQ(ctx->vram[0], 0x11);
  EXPECT_EQ(qv_read8(ctx.get(), 0x8000), 0x11);
}

// The two fields count differently: mode blocks only at 2, visible_mode at 2 and 3. So mode 3 with
// visible 0 still reads the byte.
TEST_F(Bus, OamReadsAreBlockedDuringScanAndDrawing) {
  ctx->oam[0x9F] = 0x66;
  const struct {
    uint32_t mode;
    uint8_t visible;
    uint8_t expected;
  } cases[] = {{0, 0, 0x66}, {1, 1, 0x66}, {2, 0, 0xFF}, {0, 2, 0xFF}, {0, 3, 0xFF}, {3, 0, 0x66}};
  for (const auto& c : cases) {
    set_ppu_modes(c.mode, c.visible);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFE9F), c.expected) << "mode " << c.mode << " visible " << int(c.visible);
  }
}

TEST_F(Bus, OamEndsAtFE9F) {
  qv_write8(ctx.get(), 0xFE00, 0x01);
  qv_write8(ctx.get(), 0xFE9F, 0x02);
  for (uint16_t address = 0xFEA0; address < 0xFF00; ++address) qv_write8(ctx.get(), address, 0x55);
  EXPECT_EQ(ctx->oam[0], 0x01);
  EXPECT_EQ(ctx->oam[0x9F], 0x02);
  for (uint16_t address = 0xFEA0; address < 0xFF00; ++address) EXPECT_EQ(qv_read8(ctx.get(), address), 0xFF);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF80), 0x00) << "unused area leaked into HRAM";
}

// With STAT as the only source, mode 2 blocks OAM alone and mode 3 blocks both memories.
TEST_F(Bus, WithoutPpuRecordAccessModesComeFromStat) {
  drop_ppu();
  ctx->vram[0] = 0x12;
  ctx->oam[0] = 0x34;
  const struct {
    uint8_t stat_mode;
    uint8_t vram, oam;
  } cases[] = {{0, 0x12, 0x34}, {1, 0x12, 0x34}, {2, 0x12, 0xFF}, {3, 0xFF, 0xFF}};
  for (const auto& c : cases) {
    set_stat_mode(c.stat_mode);
    EXPECT_EQ(qv_read8(ctx.get(), 0x8000), c.vram) << "STAT mode " << int(c.stat_mode);
    EXPECT_EQ(qv_read8(ctx.get(), 0xFE00), c.oam) << "STAT mode " << int(c.stat_mode);
  }
}

TEST_F(Bus, WithoutPpuRecordLcdRegistersReadFFAndIgnoreWrites) {
  drop_ppu();
  for (uint16_t address : {0xFF40, 0xFF41, 0xFF44, 0xFF46, 0xFF4B, 0xFF68, 0xFF69, 0xFF6B, 0xFF6C}) {
    const uint8_t page = ctx->io[address & 0x7F];
    // FF46 would start an OAM DMA when written, so only its read is checked.
    if (address != 0xFF46) qv_write8(ctx.get(), address, 0x5A);
    EXPECT_EQ(ctx->io[address & 0x7F], page) << std::hex << address;
    EXPECT_EQ(qv_read8(ctx.get(), address), 0xFF) << std::hex << address;
  }
}

}  // namespace
