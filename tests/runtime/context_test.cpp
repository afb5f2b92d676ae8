/*
 * Follows a context from creation through full and partial resets, save id and callbacks to its
 * destruction. Creation already leaves it in the post-boot state, which the register tests compare
 * with tables chosen by model, compatibility mode and cartridge header. The persistence tests
 * count calls in a PersistenceSpy that must outlive the context, since destruction may still save
 * through it. The last test covers the PPU trace settings, which are process-wide and therefore
 * have to be put back by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/switches.h"
#include "core/trace_files.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "support/cartridge_images.h"
#include "support/persistence_spy.h"
#include "timing/time_base.h"

namespace {

TEST(ContextCreate, NullConfigurationIsMonochromeWithAudioAndSerial) {
  QVContextPtr ctx(qv_context_create(nullptr));
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(ctx->config.model, 0);
  EXPECT_EQ(ctx->config.audio_enabled, 1);
  EXPECT_EQ(ctx->config.serial_enabled, 1);
  EXPECT_EQ(ctx->config.unused_12, 100);
  EXPECT_EQ(ctx->config.kqv_supported, 0);
  // Creation alone gives the post-boot values, with no call to qv_context_reset.
  EXPECT_EQ(ctx->a, 0x01);
  EXPECT_EQ(ctx->div_counter, 0xABCC);
  EXPECT_EQ(ctx->wram_bank, 1);
  EXPECT_EQ(ctx->rtc.active, 1);
  EXPECT_EQ(ctx->last_joypad, 0xFF);
}

// Only model 1 keeps a compatibility mode; for any other model tried here, even a negative one, it
// is forced to 0.
TEST(ContextCreate, CompatibilityModeNeedsTheColourModel) {
  const struct {
    int32_t model;
    uint8_t compatibility, kept;
  } cases[] = {{0, 1, 0}, {2, 1, 0}, {-1, 2, 0}, {1, 1, 1}, {1, 2, 2}};
  for (const auto& c : cases) {
    const QVConfig config = test_config(c.model, c.compatibility);
    QVContextPtr ctx(qv_context_create(&config));
    EXPECT_EQ(ctx->config.kqv_compatibility_mode, c.kept) << "model " << c.model;
    // Puts the refused value back behind the configuration's check, to show that a reset applies
    // the rule again.
    ctx->config.kqv_compatibility_mode = c.compatibility;
    qv_context_reset(ctx.get(), true);
    EXPECT_EQ(ctx->config.kqv_compatibility_mode, c.kept) << "model " << c.model << " after reset";
  }
}

// Post-boot registers.

struct Registers {
  // Twelve single bytes followed by a 16-bit field leave no padding. expect_registers compares
  // whole records with memcmp, so a new field must not open a gap, whose bytes would be undefined.
  uint8_t a, f, b, c, d, e, h, l;
  // The flags are held twice, packed in f and as one byte each, and the two must agree: F = B0
  // means Z, H and C, so these are 1, 0, 1, 1.
  uint8_t f_z, f_n, f_h, f_c;
  uint16_t div_counter;
};

Registers registers_of(const QVContext* ctx) {
  // Filled by position, so the order has to follow the fields of Registers.
  return {ctx->a, ctx->f, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l,
          ctx->f_z, ctx->f_n, ctx->f_h, ctx->f_c, ctx->div_counter};
}

// A mismatch anywhere fails the single memcmp, and the message then prints the registers found.
// The separate flag bytes are compared but not printed.
void expect_registers(const QVContext* ctx, const Registers& want) {
  const Registers got = registers_of(ctx);
  EXPECT_EQ(std::memcmp(&got, &want, sizeof(Registers)), 0)
      << std::hex << "A " << int(got.a) << " F " << int(got.f) << " BC " << int(got.b) << ":" << int(got.c)
      << " DE " << int(got.d) << ":" << int(got.e) << " HL " << int(got.h) << ":" << int(got.l) << " DIV "
      << got.div_counter;
  // SP and PC are the same in all the cases, so they are checked here and not kept in the tables.
  EXPECT_EQ(ctx->sp, 0xFFFE);
  EXPECT_EQ(ctx->pc, 0x0100);
}

constexpr Registers kColourNativeRegisters = {0x11, 0x80, 0x00, 0x00, 0xFF, 0x56, 0x00, 0x0D, 1, 0, 0, 0, 0x0000};
constexpr Registers kMonochromeRegisters = {0x01, 0xB0, 0x00, 0x13, 0x00, 0xD8, 0x01, 0x4D, 1, 0, 1, 1, 0xABCC};

// Colour registers need model 1 without compatibility mode. Mode 2 on the colour model gives the
// monochrome set, and so does the unknown model 5.
TEST(ContextReset, PostBootRegistersByModel) {
  const struct {
    int32_t model;
    uint8_t compatibility;
    Registers want;
  } cases[] = {{1, 0, kColourNativeRegisters}, {0, 0, kMonochromeRegisters}, {1, 2, kMonochromeRegisters},
               {5, 0, kMonochromeRegisters}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " compatibility " << int(c.compatibility));
    const QVConfig config = test_config(c.model, c.compatibility);
    QVContextPtr ctx(qv_context_create(&config));
    expect_registers(ctx.get(), c.want);
  }
}

// An image whose title bytes sum to the given checksum, with a licensee.
std::vector<uint8_t> titled_image(uint8_t checksum, uint8_t licensee, const char* new_licensee = "01",
                                  size_t size = 0x8000) {
  std::vector<uint8_t> image = make_image(size, 0x00);
  // This one byte makes up the whole sum, which holds only while make_image leaves the rest of the
  // title zero.
  image[0x134] = checksum;
  image[0x144] = static_cast<uint8_t>(new_licensee[0]);
  image[0x145] = static_cast<uint8_t>(new_licensee[1]);
  // The shortest test image ends just before 014B, and writing there would run past the vector.
  if (size > 0x14B) image[0x14B] = licensee;
  return image;
}

// The title checksum reaches register C only if the licensee at 014B is 01, or is 33 with the new
// licensee "01"; otherwise C is 0. HL is 991A for the checksums 43 and 58 and 007C for the rest.
// So title 43 with licensee 02 gives C = 0 and HL = 007C.
TEST(ContextReset, CompatibilityModeRegistersCarryTheTitleChecksum) {
  const struct {
    const char* name;
    std::vector<uint8_t> image;
    uint8_t c, h, l;
  } cases[] = {
      {"maker licensee", titled_image(0x21, 0x01), 0x21, 0x00, 0x7C},
      {"checksum 43", titled_image(0x43, 0x01), 0x43, 0x99, 0x1A},
      {"checksum 58 new licensee", titled_image(0x58, 0x33, "01"), 0x58, 0x99, 0x1A},
      {"other new licensee", titled_image(0x43, 0x33, "02"), 0x00, 0x00, 0x7C},
      {"other licensee", titled_image(0x43, 0x02), 0x00, 0x00, 0x7C},
      {"header ends before 014B", titled_image(0x43, 0x01, "01", 0x14B), 0x00, 0x00, 0x7C},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVContextPtr ctx = make_test_context(QV_TEST_COLOUR, 1);
    // The image has to be loaded before the comparison, as the expected values come from its
    // header.
    load_image(ctx.get(), c.image);
    expect_registers(ctx.get(), {0x11, 0x80, 0x00, c.c, 0x00, 0x08, c.h, c.l, 1, 0, 0, 0, 0x0000});
  }
}

// The register page after a full reset; the PPU's own registers are left to its reset.
struct PageValue {
  uint8_t index, value;
};

// Lists only nonzero registers. The expected page starts zeroed, so an index found in none of the
// tables must hold 0.
const PageValue kCommonPage[] = {
    {0x00, 0xCF}, {0x07, 0xF8}, {0x0F, 0xE1}, {0x10, 0x80}, {0x11, 0xBF}, {0x12, 0xF3}, {0x13, 0xFF},
    {0x14, 0xBF}, {0x16, 0x3F}, {0x18, 0xFF}, {0x19, 0xBF}, {0x1A, 0x7F}, {0x1B, 0xFF}, {0x1C, 0x9F},
    {0x1D, 0xFF}, {0x1E, 0xBF}, {0x20, 0xFF}, {0x23, 0xBF}, {0x24, 0x77}, {0x25, 0xF3}, {0x26, 0xF1},
};
const PageValue kMonochromePage[] = {{0x02, 0x7E}, {0x04, 0xAB}};
const PageValue kColourPage[] = {{0x02, 0x7F}, {0x4D, 0x7E}, {0x4F, 0xFE}, {0x51, 0xFF}, {0x52, 0xFF},
                                 {0x53, 0xFF}, {0x54, 0xFF}, {0x55, 0xFF}, {0x56, 0x3E}, {0x70, 0xF8}};

// These ranges are skipped in the comparison. The bank and speed registers at 4D and 4F fall
// between them and are checked.
bool owned_by_ppu(int index) { return (index >= 0x40 && index <= 0x4B) || (index >= 0x68 && index <= 0x6C); }

template <size_t N>
void put(uint8_t* page, const PageValue (&values)[N]) {
  // Overwrites whatever an earlier table left at the same index, so the order of the calls
  // matters.
  for (const PageValue& entry : values) page[entry.index] = entry.value;
}

TEST(ContextReset, PostBootRegisterPageByModel) {
  const struct {
    int32_t model;
    uint8_t compatibility;
    bool colour_page;
    uint8_t div;
  } cases[] = {{0, 0, false, 0xAB}, {1, 0, true, 0x00}, {1, 1, true, 0x00}, {1, 2, true, 0xAB}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " compatibility " << int(c.compatibility));
    QVContextPtr ctx = make_test_context(c.model, c.compatibility);
    uint8_t want[QV_IO_SIZE] = {};
    put(want, kCommonPage);
    if (c.colour_page) {
      put(want, kColourPage);
    } else {
      put(want, kMonochromePage);
    }
    // Set after the tables because DIV does not follow the page: model 1 with mode 2 has the
    // colour page but the monochrome AB, the high byte of counter ABCC.
    want[QV_IO_DIV] = c.div;
    for (int index = 0; index < QV_IO_SIZE; ++index) {
      if (owned_by_ppu(index)) continue;
      // Looks at the stored byte, not at a bus read, which may add bits of its own.
      EXPECT_EQ(ctx->io[index], want[index]) << "register FF" << std::hex << index;
    }
  }
}

TEST(ContextReset, PartialResetClearsDevicesButKeepsRegistersAndCartridge) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), make_image(0x80000, 0x10, 3));
  qv_context_set_save_id(ctx.get(), "KEEP");
  // From here on state is moved away from its reset value, so that what the reset clears can be
  // told from what it keeps.
  ctx->a = 0x99;
  ctx->sp = 0xC000;
  ctx->div_counter = 0x1234;
  ctx->ime = ctx->halted = ctx->kqv_double_speed = 1;
  ctx->dma.active = 1;
  ctx->hdma.blocks_remaining = 3;
  ctx->rom_bank = 9;
  ctx->rom_bank_low = 9;
  ctx->ram_enabled = 1;
  ctx->wram_bank = 5;
  ctx->rtc_mode = 1;
  ctx->rtc.s = 33;
  ctx->cycles = 777;
  ctx->tima_reload_delay = 3;
  ctx->dispatch_fallbacks = 4;
  ctx->completed_frames = 8;
  ctx->io[0x30] = 0x12;
  vxrt_time_base_counters_set(ctx.get());  // set by hand, not by ticks
  qv_context_reset(ctx.get(), false);

  EXPECT_EQ(ctx->a, 0x99);
  EXPECT_EQ(ctx->sp, 0xC000);
  EXPECT_EQ(ctx->div_counter, 0x1234);
  // All five were set to positive values above, so any one the reset missed would make the sum
  // nonzero.
  EXPECT_EQ(ctx->ime + ctx->halted + ctx->kqv_double_speed + ctx->dma.active + ctx->hdma.blocks_remaining, 0);
  // The ROM and work RAM banks return to 1, not 0.
  EXPECT_EQ(ctx->rom_bank, 1);
  EXPECT_EQ(ctx->rom_bank_low, 1);
  EXPECT_EQ(ctx->ram_enabled, 0);
  EXPECT_EQ(ctx->wram_bank, 1);
  EXPECT_EQ(ctx->rtc_mode, 0);
  EXPECT_EQ(ctx->dispatch_fallbacks, 0u);
  EXPECT_EQ(ctx->completed_frames, 0u);
  EXPECT_EQ(ctx->io[0x30], 0x00);
  EXPECT_EQ(ctx->io[QV_IO_P1], 0x00) << "a partial reset leaves the page cleared";
  // What a reset never touches.
  EXPECT_EQ(ctx->pxr_type, 0x10);
  EXPECT_EQ(ctx->rtc.s, 33);
  EXPECT_EQ(ctx->cycles, 777u);
  EXPECT_EQ(ctx->tima_reload_delay, 3);
  EXPECT_EQ(ctx->eram_size, 0x8000u);
  EXPECT_STREQ(ctx->save_id, "KEEP");
}

// Save id, callbacks and destruction.

TEST(ContextSaveId, IsTruncatedTo63CharactersAndClearedByEmptyIds) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  const std::string long_id(100, 'x');
  qv_context_set_save_id(ctx.get(), long_id.c_str());
  EXPECT_EQ(std::string(ctx->save_id), long_id.substr(0, 63));
  qv_context_set_save_id(ctx.get(), "");
  EXPECT_STREQ(ctx->save_id, "");
  qv_context_set_save_id(ctx.get(), "Game");
  qv_context_set_save_id(ctx.get(), nullptr);
  EXPECT_STREQ(ctx->save_id, "");
  qv_context_set_save_id(nullptr, "ignored");
}

// The ROM is loaded before any callback exists, so the battery load is made up for when a table
// with a loader first arrives. A table without one does not use up that chance, and installing the
// loader again does not load twice, which would overwrite RAM the game has changed.
TEST(ContextCallbacks, FirstBatteryLoaderLoadsOnce) {
  PersistenceSpy spy;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_load_rom(ctx.get(), make_image(0x8000, 0x1B, 3).data(), 0x8000);
  QVPlatformCallbacks callbacks = PersistenceSpy::table();
  QVPlatformCallbacks no_loader = callbacks;
  no_loader.load_battery_ram = nullptr;
  qv_set_platform_callbacks(ctx.get(), &no_loader);
  EXPECT_EQ(spy.battery_loads, 0);
  qv_set_platform_callbacks(ctx.get(), &callbacks);
  EXPECT_EQ(spy.battery_loads, 1);
  EXPECT_EQ(ctx->eram[0x7FFF], PersistenceSpy::kFill);
  qv_set_platform_callbacks(ctx.get(), &callbacks);
  EXPECT_EQ(spy.battery_loads, 1);
  // A null table is ignored and leaves the installed callbacks as they were.
  qv_set_platform_callbacks(ctx.get(), nullptr);
  EXPECT_EQ(ctx->callbacks.load_battery_ram, callbacks.load_battery_ram);
}

// A total kept outside the callback, because its parameters offer no place for test data; the test
// resets it before use.
int g_samples = 0;
void count_sample(QVContext*, int16_t left, int16_t right) { g_samples += left + right; }

// Only the middle call counts, 3 + 4 = 7. The first comes before a callback is installed and the
// last has no context, and both must be dropped without a crash.
TEST(ContextCallbacks, AudioSamplesGoToTheSampleSlot) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  g_samples = 0;
  qv_audio_callback(ctx.get(), 1, 2);
  QVPlatformCallbacks callbacks{};
  callbacks.audio_sample = &count_sample;
  qv_set_platform_callbacks(ctx.get(), &callbacks);
  qv_audio_callback(ctx.get(), 3, 4);
  qv_audio_callback(nullptr, 5, 6);
  EXPECT_EQ(g_samples, 7);
}

// A save needs a battery type, cartridge RAM and a save callback, and each failing case lacks
// exactly one of them. The save covers the whole RAM, 0x8000 bytes for code 3.
TEST(ContextDestroy, SavesBatteryRamOnlyForABatteryCartridgeWithASaveCallback) {
  const struct {
    const char* name;
    uint8_t type, code;
    bool save_callback;
    int saves;
  } cases[] = {
      {"battery with RAM", 0x1B, 3, true, 1},
      {"no battery", 0x19, 3, true, 0},
      {"no RAM", 0x1B, 0, true, 0},
      {"no save callback", 0x1B, 3, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PersistenceSpy spy;
    // Taken out of the smart pointer so that the explicit destroy below is the only one.
    QVContext* ctx = make_test_context(QV_TEST_COLOUR).release();
    qv_context_set_save_id(ctx, "SAVE");
    qv_context_load_rom(ctx, make_image(0x8000, c.type, c.code).data(), 0x8000);
    QVPlatformCallbacks callbacks = PersistenceSpy::table();
    if (!c.save_callback) callbacks.save_battery_ram = nullptr;
    qv_set_platform_callbacks(ctx, &callbacks);
    qv_context_destroy(ctx);
    EXPECT_EQ(spy.battery_saves, c.saves);
    if (c.saves) {
      EXPECT_EQ(spy.last_id, "SAVE");
      EXPECT_EQ(spy.last_length, 0x8000u);
    }
  }
  qv_context_destroy(nullptr);
}

TEST(ContextDestroy, RejectedPersistenceSuppressesTheSave) {
  PersistenceSpy spy;
  QVContext* ctx = make_test_context(QV_TEST_COLOUR).release();
  qv_context_load_rom(ctx, make_image(0x8000, 0x1B, 3).data(), 0x8000);
  spy.install(ctx);
  // Set after install, which has already run the battery load. The flag must stop the save that
  // this cartridge would otherwise get.
  ctx->persistence_rejected = 1;
  // Captured from here so that the exact comparison sees only what destruction prints.
  testing::internal::CaptureStderr();
  qv_context_destroy(ctx);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] Automatic persistence save suppressed because persisted data was rejected during load\n");
  EXPECT_EQ(spy.battery_saves, 0);
}

// A single number gives a window of one frame, and a missing or unreadable side becomes 0: "5-"
// gives 5 and 0, "-7" gives 0 and 7.
TEST(PpuTraceConfig, FrameWindowFromTheEnvironment) {
  const struct {
    const char* text;
    uint64_t start, end;
  } cases[] = {{"120", 120, 120}, {"5-", 5, 0}, {"10-20", 10, 20}, {"-7", 0, 7}, {"abc", 0, 0}};
  unsetenv("VXRT_PPU_TRACE");
  for (const auto& c : cases) {
    setenv("VXRT_PPU_TRACE_FRAMES", c.text, 1);
    // Clearing the flag makes the next call read the environment again, which it would otherwise
    // do only once per process.
    vxrt_ppu_trace_config_loaded = 0;
    vxrt_load_ppu_trace_config();
    EXPECT_EQ(vxrt_ppu_trace_start_frame, c.start) << c.text;
    EXPECT_EQ(vxrt_ppu_trace_end_frame, c.end) << c.text;
    // With the flag now set, a changed variable must have no effect.
    setenv("VXRT_PPU_TRACE_FRAMES", "1", 1);
    vxrt_load_ppu_trace_config();
    EXPECT_EQ(vxrt_ppu_trace_start_frame, c.start) << "read once per process";
  }
  unsetenv("VXRT_PPU_TRACE_FRAMES");
  // These variables outlive the test, so the window goes back to 0 for whatever runs later in the
  // same process.
  vxrt_ppu_trace_start_frame = vxrt_ppu_trace_end_frame = 0;
}

}  // namespace
