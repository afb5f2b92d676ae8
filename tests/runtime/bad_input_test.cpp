// Images of odd sizes with random headers and random bank-controller writes must
// never take the bus out of bounds (the sanitizer build checks every access).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/context.h"
#include "machine/machine.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"
#include "support/cartridge_images.h"

namespace {

constexpr size_t kSizes[] = {1,      0x149,  0x14A,   0x3FFF,  0x4000,  0x4001,
                             0x8001, 0xC000, 0x40133, 0x40134, 0x123457};
// One or more of every controller kind; two random types are added per size.
constexpr uint8_t kTypes[] = {0x00, 0x01, 0x03, 0x05, 0x06, 0x09, 0x0F, 0x10, 0x13, 0x19, 0x1B, 0x1E, 0x20, 0xFF};

uint8_t random_byte(std::mt19937& rng) { return static_cast<uint8_t>(rng()); }

std::vector<uint8_t> random_image(size_t size, uint8_t type, std::mt19937& rng) {
  std::vector<uint8_t> image(size);
  for (uint8_t& byte : image) byte = random_byte(rng);
  if (size > 0x147) image[0x147] = type;
  if (size > 0x149 && rng() % 2) image[0x149] = static_cast<uint8_t>(rng() % 6);
  // Now and then a second header, so PXR1 images turn into multicarts.
  if (size >= 0x40134 && rng() % 2) std::memcpy(&image[0x40104], &image[0x104], 48);
  return image;
}

// Every ROM read must come from a bank inside the image, or read FF past its end.
size_t rom_read_mismatches(QVContext* ctx, const std::vector<uint8_t>& image) {
  const uint64_t banks = std::max<uint64_t>(image.size() / kRomBank, 1);
  size_t mismatches = 0;
  for (uint32_t address = 0; address < 0x8000; ++address) {
    const uint16_t bank = qv_resolve_rom_bank(ctx, static_cast<uint16_t>(address));
    const uint64_t offset = bank * kRomBank + (address & 0x3FFF);
    const uint8_t expected = offset < image.size() ? image[offset] : 0xFF;
    if (bank >= banks || qv_read8(ctx, static_cast<uint16_t>(address)) != expected) ++mismatches;
  }
  return mismatches;
}

void sweep(QVContext* ctx, const std::vector<uint8_t>& image, std::mt19937& rng) {
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 64; ++i) qv_write8(ctx, static_cast<uint16_t>(rng() & 0x7FFF), random_byte(rng));
    if (round % 2) qv_write8(ctx, 0x0000, 0x0A);
    ASSERT_EQ(rom_read_mismatches(ctx, image), 0u) << "round " << round;
    for (uint32_t address = 0xA000; address < 0xC000; ++address) {
      qv_write8(ctx, static_cast<uint16_t>(address), random_byte(rng));
      qv_read8(ctx, static_cast<uint16_t>(address));
    }
  }
  for (uint32_t address = 0; address <= 0xFFFF; ++address) {
    qv_write8(ctx, static_cast<uint16_t>(address), random_byte(rng));
  }
  for (uint32_t address = 0; address <= 0xFFFF; ++address) qv_read8(ctx, static_cast<uint16_t>(address));
}

class BadInput : public testing::TestWithParam<int32_t> {};

// One context takes every image in turn, so short images also run with the
// controller, multicart flag and cartridge RAM that an earlier image left.
TEST_P(BadInput, OddImagesStayInBounds) {
  QVContextPtr ctx = make_test_context(GetParam());
  std::mt19937 rng(0x5EED + static_cast<uint32_t>(GetParam()));
  for (size_t size : kSizes) {
    std::vector<uint8_t> types(std::begin(kTypes), std::end(kTypes));
    types.push_back(random_byte(rng));
    types.push_back(random_byte(rng));
    for (uint8_t type : types) {
      SCOPED_TRACE(testing::Message() << "size " << std::hex << size << " type " << int(type));
      const std::vector<uint8_t> image = random_image(size, type, rng);
      ASSERT_TRUE(qv_context_load_rom(ctx.get(), image.data(), image.size()));
      qv_context_reset(ctx.get(), true);
      sweep(ctx.get(), image, rng);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, BadInput, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR),
                         [](const testing::TestParamInfo<int32_t>& param) {
                           return param.param == QV_TEST_COLOUR ? "colour" : "monochrome";
                         });

}  // namespace
