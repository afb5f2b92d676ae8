// The animated tile page through the home bank's model-chosen far call, run
// from fixture state on both engines: on the monochrome model the page of
// bank 4B into w_anim_tiles and its first frame into 9000-903F, whatever frame
// was shown before; on the colour model the same page of bank 0B; nothing at
// all while the animated tiles are off.

#include <gtest/gtest.h>

#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kBuffered = 0x5A, kShown = 0xA5, kShownFrame = 2;

struct Case {
  const char* what;
  int model;
  uint8_t delay, page, bank;
};

TEST(AnimatedTilesMonochrome, PageIntoTheBufferAndItsFirstFrameShown) {
  const Case cases[] = {{"page 0", QV_TEST_MONOCHROME, 6, 0, 0x4B},
                        {"page 23, the bank's end", QV_TEST_MONOCHROME, 8, 23, 0x4B},
                        {"off", QV_TEST_MONOCHROME, 0, 23, 0},
                        {"colour model", QV_TEST_COLOUR, 6, 23, 0x0B}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    QVContextPtr ctx = run_on_both_engines(k.model, load_anim_tiles, [&](QVContext* c) {
      far_call_caller(c);
      qv_write8(c, 0xFF40, 0);  // the LCD off, as while a level or screen is set up
      for (int i = 0; i < 0x100; ++i) memory(c, uint16_t(w_anim_tiles + i)) = kBuffered;
      for (uint16_t at = 0x9000; at < 0x9040; ++at) vram_bank_byte(c, 0, at) = kShown;
      memory(c, w_anim_tiles_delay) = k.delay;
      memory(c, w_anim_tiles_page) = k.page;
      memory(c, w_anim_tiles_frame) = kShownFrame;
    });
    QVContext* c = ctx.get();
    expect_rom_code_translated(c);
    const std::vector<uint8_t> page =
        k.bank ? rom_bytes_of(k.bank, uint16_t(0x6800 + 0x100 * k.page), 0x100) : std::vector<uint8_t>(0x100, kBuffered);
    EXPECT_EQ(memory_bytes(c, w_anim_tiles, uint16_t(w_anim_tiles + 0x100)), page);
    std::vector<uint8_t> shown;
    for (uint16_t at = 0x9000; at < 0x9040; ++at) shown.push_back(vram_bank_byte(c, 0, at));
    EXPECT_EQ(shown, k.bank ? std::vector<uint8_t>(page.begin(), page.begin() + 0x40)
                            : std::vector<uint8_t>(0x40, kShown));
    EXPECT_EQ(memory(c, w_anim_tiles_frame), kShownFrame) << "the main loop's frame, not this routine's";
    expect_caller_bank(c);
  }
}

}  // namespace
