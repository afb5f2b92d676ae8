/*
 * Checks what loading a ROM image does to a context: its copy of the image, the cartridge type,
 * the cartridge RAM, the clock, the multicart flag and the battery data. Images are built from a
 * size, a type and a RAM size code, with single bytes patched where a case needs it. Several tests
 * load repeatedly into one context, because a load has to replace some of the earlier state and
 * keep other parts. PersistenceSpy takes the place of the host and records the battery loads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/context.h"
#include "machine/cartridge.h"
#include "memory/cartridge_header.h"
#include "support/cartridge_images.h"
#include "support/persistence_spy.h"

namespace {

// The code does not grow with the size: code 4 gives 0x20000 bytes but code 5 only 0x10000. Types
// 05 and 06 ignore the code and get 0x200 bytes, and the unknown codes 6 and FF give no RAM.
TEST(LoadRom, CartridgeRamSizeComesFromTheHeader) {
  const struct {
    uint8_t type, code;
    uint64_t size;
  } cases[] = {
      {0x1B, 0, 0},      {0x1B, 1, 0x800},  {0x1B, 2, 0x2000},  {0x1B, 3, 0x8000},
      {0x1B, 4, 0x20000}, {0x1B, 5, 0x10000}, {0x1B, 6, 0},       {0x1B, 0xFF, 0},
      {0x05, 0, 0x200},  {0x05, 3, 0x200},  {0x06, 4, 0x200},   {0x00, 2, 0x2000},
  };
  // Shared by all cases, so each load also has to drop the RAM of the one before, down to a null
  // pointer when the new size is 0.
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " code " << int(c.code));
    // The temporary image lives only until the end of this statement, which suffices because the
    // context copies it.
    ASSERT_TRUE(qv_context_load_rom(ctx.get(), make_image(0x8000, c.type, c.code).data(), 0x8000));
    EXPECT_EQ(ctx->pxr_type, c.type);
    EXPECT_EQ(ctx->eram_size, c.size);
    EXPECT_EQ(ctx->eram != nullptr, c.size != 0);
    if (ctx->eram) {
      EXPECT_EQ(ctx->eram[c.size - 1], 0) << "RAM starts zeroed";
    }
  }
}

TEST(LoadRom, AnnouncesTheCartridgeRam) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  testing::internal::CaptureStdout();
  qv_context_load_rom(ctx.get(), make_image(0x8000, 0x1B, 3).data(), 0x8000);
  // Code 0 allocates nothing and must print nothing, so the captured text holds the first load's
  // line alone.
  qv_context_load_rom(ctx.get(), make_image(0x8000, 0x1B, 0).data(), 0x8000);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[VXRT] Allocated 32768 bytes for External RAM\n");
}

TEST(LoadRom, CopiesTheImageAndClearsTheClock) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  std::vector<uint8_t> image = make_image(0x8000, 0x10, 3);
  // Each field gets a value that differs from its state after a load, so the checks below cannot
  // pass by chance. active is set to 0 because a load turns it on.
  ctx->rtc.s = 7;
  ctx->rtc.latched_h = 3;
  ctx->rtc.latch_state = 1;
  ctx->rtc.last_time = 12345;
  ctx->rtc.active = 0;
  ASSERT_TRUE(qv_context_load_rom(ctx.get(), image.data(), image.size()));
  image[0x200] = 0x77;  // the context keeps its own copy
  EXPECT_EQ(ctx->rom_size, 0x8000u);
  EXPECT_EQ(ctx->rom[0x200], 0x00);
  EXPECT_EQ(ctx->rtc.s, 0);
  EXPECT_EQ(ctx->rtc.latched_h, 0);
  EXPECT_EQ(ctx->rtc.latch_state, 0);
  EXPECT_EQ(ctx->rtc.last_time, 0u);
  EXPECT_EQ(ctx->rtc.active, 1);
}

// The header is used only if the image reaches 0149. An image of 0x149 bytes holds the type byte
// at 0147 but not the RAM code, so both are left alone, and with them the RAM contents. The clock
// is cleared all the same.
TEST(LoadRom, ShortImageKeepsTypeAndCartridgeRam) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_load_rom(ctx.get(), make_image(0x80000, 0x1B, 3).data(), 0x80000);
  ctx->eram[0x7FFF] = 0x42;
  ctx->rtc.m = 9;
  for (size_t size : {size_t{0x149}, size_t{1}}) {
    // If the type were read from the longer of these images it would become 03, which the 1B check
    // would notice.
    std::vector<uint8_t> short_image(size, 0x03);
    ASSERT_TRUE(qv_context_load_rom(ctx.get(), short_image.data(), size));
    EXPECT_EQ(ctx->rom_size, size);
    EXPECT_EQ(ctx->pxr_type, 0x1B);
    ASSERT_EQ(ctx->eram_size, 0x8000u);
    EXPECT_EQ(ctx->eram[0x7FFF], 0x42);
    EXPECT_EQ(ctx->rtc.m, 0);
  }
  // One byte more than 0x149 is enough for the header to count: the type becomes 01, and RAM code
  // 0 removes the RAM of the first load.
  std::vector<uint8_t> header_only(0x14A, 0x00);
  header_only[0x147] = 0x01;
  ASSERT_TRUE(qv_context_load_rom(ctx.get(), header_only.data(), header_only.size()));
  EXPECT_EQ(ctx->pxr_type, 0x01);
  EXPECT_EQ(ctx->eram, nullptr);
  EXPECT_EQ(ctx->eram_size, 0u);
}

// A refused load must change nothing, so the ROM pointer and both sizes are compared with those of
// the good load before it.
TEST(LoadRom, RefusesMissingEmptyAndOversizedImages) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  const std::vector<uint8_t> image = make_image(0x8000, 0x1B, 2);
  qv_context_load_rom(ctx.get(), image.data(), image.size());
  const uint8_t* rom = ctx->rom;
  EXPECT_FALSE(qv_context_load_rom(ctx.get(), nullptr, 0x8000));
  EXPECT_FALSE(qv_context_load_rom(ctx.get(), image.data(), 0));
  // The buffer holds only 0x8000 bytes, so the size has to be refused before anything is read.
  EXPECT_FALSE(qv_context_load_rom(ctx.get(), image.data(), QV_MAX_ROM_SIZE + 1));
  EXPECT_FALSE(qv_context_load_rom(nullptr, image.data(), image.size()));
  EXPECT_EQ(ctx->rom, rom);
  EXPECT_EQ(ctx->rom_size, 0x8000u);
  EXPECT_EQ(ctx->eram_size, 0x2000u);
}

TEST(LoadRom, AcceptsTheLargestImage) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  const std::vector<uint8_t> image = make_image(QV_MAX_ROM_SIZE, 0x19);
  ASSERT_TRUE(qv_context_load_rom(ctx.get(), image.data(), image.size()));
  EXPECT_EQ(ctx->rom_size, QV_MAX_ROM_SIZE);
  // The first byte of the last bank; a marker is one byte wide, so only the low byte of 7FF is
  // left.
  EXPECT_EQ(ctx->rom[QV_MAX_ROM_SIZE - kRomBank], 0xFF);  // bank 7FF's marker
}

TEST(LoadRom, ReloadsItsOwnCopy) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_load_rom(ctx.get(), make_image(0x8000, 0x1B, 3).data(), 0x8000);
  ctx->rom[0x4000] = 0x5C;
  // Source and destination are the same buffer, so the loader has to finish its copy before it
  // frees the old ROM. The patched byte shows that the current contents survive, not those of the
  // image first loaded.
  ASSERT_TRUE(qv_context_load_rom(ctx.get(), ctx->rom, ctx->rom_size));
  EXPECT_EQ(ctx->rom[0x4000], 0x5C);
  EXPECT_EQ(ctx->rom[0x147], 0x1B);
}

// A PXR1 image with a second header whose logo matches the first.
std::vector<uint8_t> multicart_image(size_t size, uint8_t type) {
  std::vector<uint8_t> image = make_image(size, type);
  // Fills the 48 logo bytes with a nonzero pattern, so that two blank areas cannot pass for
  // matching logos.
  for (size_t i = 0; i < 48; ++i) image[0x104 + i] = static_cast<uint8_t>(0xC0 + i * 5);
  // The second header sits 0x40000 above the first. Its logo is copied only if all of it fits,
  // since memcpy would otherwise write past the vector.
  if (size >= 0x40104 + 48) std::memcpy(&image[0x40104], &image[0x104], 48);
  return image;
}

// The header checksum at 014D covers 0134-014C: 0 minus each byte minus 1.
TEST(CartridgeHeader, ChecksumCoversTheTitleThroughTheVersion) {
  std::vector<uint8_t> image(0x150, 0x00);
  std::memcpy(&image[0x134], "CHECKED", 7);
  image[0x147] = 0x1B;
  uint8_t sum = 0;
  // Wraps at eight bits on each step. The range has 25 bytes, so all zeros would give 0 - 25 =
  // 0xE7.
  for (size_t at = 0x134; at < 0x14D; ++at) sum = uint8_t(sum - image[at] - 1);
  image[0x14D] = sum;
  EXPECT_TRUE(qv_header_checksum_matches(image.data(), image.size()));
  image[0x133] ^= 0xFF;  // outside the checked bytes
  EXPECT_TRUE(qv_header_checksum_matches(image.data(), image.size()));
  // The last covered byte; one changed bit there must break the match.
  image[0x14C] ^= 0x01;
  EXPECT_FALSE(qv_header_checksum_matches(image.data(), image.size()));
  EXPECT_FALSE(qv_header_checksum_matches(image.data(), 0x14D)) << "too short to hold it";
}

// The second logo fills 0x40104 to 0x40133, so 0x40134 is the smallest size that can hold it.
// Types 01, 02 and 03 qualify, and 1B does not even with matching logos.
TEST(LoadRom, DetectsThePxr1Multicart) {
  const struct {
    const char* name;
    size_t size;
    uint8_t type;
    bool logo_matches;
    bool multicart;
  } cases[] = {
      {"pxr1 with second header", 0x100000, 0x01, true, true},
      {"pxr1 battery type", 0x80000, 0x03, true, true},
      {"shortest possible", 0x40134, 0x02, true, true},
      {"one byte too short", 0x40133, 0x01, true, false},
      {"logo differs", 0x100000, 0x01, false, false},
      {"not pxr1", 0x100000, 0x1B, true, false},
  };
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  for (const auto& c : cases) {
    std::vector<uint8_t> image = multicart_image(c.size, c.type);
    // Flips one bit in the last logo byte, which shows that the comparison covers all 48. At size
    // 0x40133 that byte does not exist, hence the guard.
    if (c.size > 0x40133) image[0x40133] ^= c.logo_matches ? 0 : 1;
    // The earlier load of a multicart must not leave the flag set.
    ctx->pxr1_multicart = !c.multicart;
    ASSERT_TRUE(qv_context_load_rom(ctx.get(), image.data(), image.size()));
    EXPECT_EQ(ctx->pxr1_multicart, c.multicart) << c.name;
  }
}

// Both conditions are needed: 19 and 05 have RAM but load nothing, and 1B with code 0 has no RAM
// to fill. The length passed to the loader is the full RAM size, 0x200 for type 06.
TEST(LoadRom, LoadsBatteryDataOnlyForBatteryTypesWithRam) {
  const struct {
    uint8_t type, code;
    int loads;
    size_t length;
  } cases[] = {
      {0x1B, 3, 1, 0x8000}, {0x19, 3, 0, 0}, {0x06, 0, 1, 0x200}, {0x05, 3, 0, 0},
      {0x1B, 0, 0, 0},      {0x10, 1, 1, 0x800}, {0xFF, 2, 1, 0x2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " code " << int(c.code));
    PersistenceSpy spy;  // outlives the context, which saves through it
    QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
    spy.install(ctx.get());
    // The id and the callbacks must be in place first, because the load itself calls the battery
    // loader with this id.
    qv_context_set_save_id(ctx.get(), "SLOT");
    qv_context_load_rom(ctx.get(), make_image(0x8000, c.type, c.code).data(), 0x8000);
    EXPECT_EQ(spy.battery_loads, c.loads);
    if (c.loads) {
      EXPECT_EQ(spy.last_length, c.length);
      EXPECT_EQ(spy.last_id, "SLOT");
      EXPECT_EQ(ctx->eram[0], PersistenceSpy::kFill) << "loaded bytes land in cartridge RAM";
    }
  }
}

}  // namespace
