// Images of any size from one byte up, filled with random bytes and headers,
// run in the interpreter without an out-of-bounds access (the sanitizer build
// proves it) and without stopping the run loop from returning.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "ppu/ppu.h"
#include "support/test_context.h"

namespace {

TEST(BadImageRun, RandomImagesRunFrameAfterFrame) {
  const size_t sizes[] = {1, 2, 0x14A, 0x3FFF, 0x4001, 0x8001, 0x12345, 0x40133, 0x80000};
  std::mt19937 random(99);
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (size_t size : sizes) {
      std::vector<uint8_t> image(size);
      for (uint8_t& byte : image) byte = static_cast<uint8_t>(random());
      QVContextPtr ctx = make_test_context(model);
      ASSERT_TRUE(qv_context_start_rom(ctx.get(), image.data(), image.size()));
      for (int frame = 0; frame < 4; ++frame) {
        qv_reset_frame(ctx.get());
        // A bounded call returns; one instruction (a general HDMA, say) may overshoot.
        EXPECT_LT(qv_run_cycles(ctx.get(), QV_DOTS_PER_FRAME), 2 * QV_DOTS_PER_FRAME) << "size " << size;
      }
    }
  }
}

}  // namespace
