/*
 * Checks how battery RAM and the cartridge clock are loaded, saved and compared with what was last
 * stored. The contexts use an in-memory set of save files through the platform callbacks, and
 * loading an image reads those files under the save id, with the header title as the older key. A
 * rejected file blocks later saves until another load replaces it. Destroying a context saves as
 * well, so the fake files must outlive it; tests that want no such save empty the callbacks first.
 */
#include "state/persistence.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "machine/cartridge.h"
#include "machine/machine.h"
#include "memory/cartridge_header.h"
#include "state/rtc_record.h"
#include "state/savestate.h"
#include "support/audio_temp_dir.h"
#include "support/cartridge_images.h"
#include "support/fake_save_files.h"
#include "timing/cartridge_clock.h"

namespace {

constexpr char kTitle[] = "TOLVERTEST";
constexpr char kSaveId[] = "Tolvermoor__USA__Rodevu_";

// A battery cartridge (type 1B) or a clock cartridge (type 10) with 8 KiB of RAM
// and a header title.
std::vector<uint8_t> titled_image(uint8_t type, uint8_t ram_code = 2) {
  std::vector<uint8_t> image = make_image(0x8000, type, ram_code);
  // Copied without the terminator, since the header field is not a C string; the rest of it is
  // whatever the image holds.
  std::memcpy(&image[0x134], kTitle, sizeof(kTitle) - 1);
  return image;
}

// Fixes the wall clock to a given second, so that the time passed since a save is the same on
// every run.
QVConfig clock_config(uint64_t unix_time) {
  QVConfig config = test_config(QV_TEST_COLOUR);
  config.rtc_override = 1;
  config.rtc_unix_time = unix_time;
  return config;
}

// A context with the fake files installed and the image loaded: the load reads
// the files. The caller destroys it (which saves) while the files are live.
QVContext* load_context(const std::vector<uint8_t>& image, const char* save_id, const QVConfig& config) {
  QVContext* ctx = qv_context_create(&config);
  // The save id and the callbacks have to be in place before the image is loaded, because the load
  // already asks for the files by that id.
  qv_context_set_save_id(ctx, save_id);
  const QVPlatformCallbacks callbacks = FakeSaveFiles::table();
  qv_set_platform_callbacks(ctx, &callbacks);
  qv_context_load_rom(ctx, image.data(), image.size());
  return ctx;
}

// Builds the bytes of a clock file. The registers are the live seconds, minutes, hours, day low
// and day high, then the five latched copies, then the latch state; those left out stay zero.
// There must not be more of them than the record holds, since the copy does not check.
std::vector<uint8_t> clock_record(uint32_t version, uint64_t save_time, std::vector<uint8_t> registers,
                                  uint64_t last_time = 0) {
  QVPersistedRtc record{};
  record.save_time = save_time;
  record.last_time = last_time;
  std::copy(registers.begin(), registers.end(), record.registers);
  std::vector<uint8_t> bytes(QV_RTC_RECORD_SIZE);
  vxrt_encode_rtc_persistence(record, bytes.data());
  // The version follows the four magic bytes. It is overwritten after encoding because the encoder
  // writes its own version, while the tests need older and unknown ones too.
  bytes[4] = static_cast<uint8_t>(version);
  return bytes;
}

TEST(RomTitle, StopsAtTheFirstByteOutsidePrintableAscii) {
  const struct {
    std::vector<uint8_t> bytes;
    // The title field runs from 0x134 to 0x143, so an image needs 0x144 bytes to hold it; 0x143 is
    // one short, and the title is unknown although its first letter is there.
    size_t image_size;
    const char* title;
  } cases[] = {
      {{'A', 'B', 0x01, 'C'}, 0x8000, "AB"},
      {{0x00, 'A'}, 0x8000, "UNKNOWN_GAME"},
      {{0x80, 'A'}, 0x8000, "UNKNOWN_GAME"},
      {std::vector<uint8_t>(16, 'Z'), 0x8000, "ZZZZZZZZZZZZZZZZ"},
      {{'A'}, 0x143, "UNKNOWN_GAME"},
  };
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  char title[QV_ROM_TITLE_SIZE];
  // Asked before any image is loaded, which has to give the same fallback name as an unusable
  // title.
  qv_context_get_rom_title(ctx.get(), title);
  EXPECT_STREQ(title, "UNKNOWN_GAME") << "no image";
  for (const auto& c : cases) {
    std::vector<uint8_t> image(c.image_size, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + 0x134);
    qv_context_load_rom(ctx.get(), image.data(), image.size());
    qv_context_get_rom_title(ctx.get(), title);
    EXPECT_STREQ(title, c.title);
  }
}

TEST(BatteryPersistence, LoadsUnderTheSaveIdAndSavesAtExit) {
  FakeSaveFiles files;
  files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x5A);
  // The capture runs from the load to the destruction, so the comparison below also fixes the
  // order of the messages and that no others appear.
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  // The last of the 8 KiB, to show that the whole file was taken over.
  EXPECT_EQ(ctx->eram[0x1FFF], 0x5A);
  ctx->eram[0] = 0x11;
  qv_context_destroy(ctx);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[VXRT] Allocated 8192 bytes for External RAM\n"
            "[VXRT] Loaded battery RAM for 'Tolvermoor__USA__Rodevu_'\n"
            "[VXRT] Saved battery RAM for 'Tolvermoor__USA__Rodevu_'\n");
  EXPECT_EQ(files.battery[kSaveId][0], 0x11);
  EXPECT_TRUE(files.clock.empty()) << "no clock on this cartridge type";
}

TEST(BatteryPersistence, FallsBackToTheTitleAndSavesUnderTheSaveId) {
  FakeSaveFiles files;
  files.battery[kTitle] = std::vector<uint8_t>(0x2000, 0x33);
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  EXPECT_EQ(ctx->eram[0], 0x33);
  ctx->eram[0] = 0x44;
  qv_context_destroy(ctx);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[VXRT] Loaded battery RAM for 'TOLVERTEST' via legacy title fallback\n"), std::string::npos);
  // The save id is tried first and the title only after it. The later save goes to the save id, so
  // the next load no longer needs the fallback.
  EXPECT_EQ(files.battery_load_keys, (std::vector<std::string>{kSaveId, kTitle}));
  EXPECT_EQ(files.battery[kSaveId][0], 0x44);
  EXPECT_EQ(files.battery[kTitle][0], 0x33) << "the title's file is left alone";
}

// With an empty save id the title itself is the key, and with a save id equal to the title a
// second attempt would ask for the same file again. Both cases have to ask exactly once.
TEST(BatteryPersistence, NoFallbackWithoutASaveIdOrWhenItIsTheTitle) {
  for (const char* save_id : {"", kTitle}) {
    SCOPED_TRACE(save_id);
    FakeSaveFiles files;
    testing::internal::CaptureStdout();
    QVContext* ctx = load_context(titled_image(0x1B), save_id, test_config(QV_TEST_COLOUR));
    qv_context_destroy(ctx);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(files.battery_load_keys, std::vector<std::string>{kTitle});
    EXPECT_EQ(files.battery.count(kTitle), 1u) << "saved under the title";
  }
}

TEST(BatteryPersistence, RejectedFileIsNeverOverwritten) {
  FakeSaveFiles files;
  // One byte more than the RAM of 0x2000. The file is rejected whole rather than cut, since its
  // contents may belong to something else.
  files.battery[kSaveId] = std::vector<uint8_t>(0x2001, 0x77);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  EXPECT_EQ(ctx->persistence_rejected, 1);
  // The explicit save is refused with a message of its own, and the destruction below adds the
  // second one; both look at the same flag.
  EXPECT_FALSE(qv_context_save_battery_snapshot(ctx, ctx->eram, ctx->eram_size));
  qv_context_destroy(ctx);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] Refusing to overwrite persistence after a rejected load\n"
            "[VXRT] Automatic persistence save suppressed because persisted data was rejected during load\n");
  EXPECT_EQ(files.battery[kSaveId].size(), 0x2001u);
  // The refused data must not turn up under the title either.
  EXPECT_EQ(files.battery.count(kTitle), 0u);
}

// A rejection belongs to the file it was read from: another image loaded under
// another save id saves its own file, and the rejected file stays as it was;
// loading the rejected file again rejects it again.
TEST(BatteryPersistence, ARejectionEndsWithTheRamOfItsFile) {
  FakeSaveFiles files;
  files.battery[kSaveId] = std::vector<uint8_t>(5, 0x77);
  files.battery["chosen"] = std::vector<uint8_t>(0x2000, 0x11);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  EXPECT_EQ(ctx->persistence_rejected, 1);
  std::vector<uint8_t> other = titled_image(0x1B);
  // Changes the second letter of the title, which makes this another cartridge with the same type
  // and RAM size.
  other[0x135] = 'X';
  // The id is changed before the load: the load both clears the old rejection and reads the file
  // of the new id.
  qv_context_set_save_id(ctx, "chosen");
  qv_context_load_rom(ctx, other.data(), other.size());
  EXPECT_EQ(ctx->persistence_rejected, 0);
  EXPECT_EQ(ctx->eram[0], 0x11);
  ctx->eram[0] = 0x12;
  EXPECT_TRUE(qv_context_save_battery_snapshot(ctx, ctx->eram, ctx->eram_size));
  EXPECT_EQ(files.battery["chosen"][0], 0x12);
  qv_context_set_save_id(ctx, kSaveId);
  // The rejection comes back because the same 5-byte file is read again; the flag is judged anew
  // at each load and not remembered for an id.
  qv_context_load_rom(ctx, other.data(), other.size());
  EXPECT_EQ(ctx->persistence_rejected, 1);
  qv_context_destroy(ctx);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(files.battery[kSaveId], std::vector<uint8_t>(5, 0x77));
}

TEST(BatteryPersistence, SnapshotNeedsTheWholeRamAndReportsAFailedSave) {
  FakeSaveFiles files;
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  testing::internal::GetCapturedStdout();
  // A snapshot that is one byte short, or has no data, is turned down before anything reaches the
  // files.
  EXPECT_FALSE(qv_context_save_battery_snapshot(ctx, ctx->eram, ctx->eram_size - 1));
  EXPECT_FALSE(qv_context_save_battery_snapshot(ctx, nullptr, ctx->eram_size));
  EXPECT_TRUE(files.battery.empty());
  files.fail_saves = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(qv_context_save_ram(ctx));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] Failed to save battery RAM for 'Tolvermoor__USA__Rodevu_'\n");
  // Without callbacks the destruction has nowhere to save, so it neither writes a file nor prints
  // an error.
  ctx->callbacks = {};
  qv_context_destroy(ctx);
}

TEST(ClockPersistence, BothVersionsLoadAlikeAndCatchUpWithTheWallClock) {
  for (uint32_t version : {1u, 2u}) {
    SCOPED_TRACE(version);
    FakeSaveFiles files;
    // 23:59:50 on day 3, cycles 0x400001 of which only the low 22 bits are kept.
    files.clock[kSaveId] = clock_record(version, 400, {50, 59, 23, 3, 0, 1, 2, 3, 4, 5, 1}, 0x400001);
    testing::internal::CaptureStdout();
    QVContext* ctx = load_context(titled_image(0x10), kSaveId, clock_config(1000));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[VXRT] Loaded RTC data for 'Tolvermoor__USA__Rodevu_' (serialization v" +
                       std::to_string(version) + ")\n"),
              std::string::npos);
    // 600 seconds later: 00:09:50 on day 4; the latched copies follow.
    EXPECT_EQ(ctx->rtc.s, 50);
    EXPECT_EQ(ctx->rtc.m, 9);
    EXPECT_EQ(ctx->rtc.h, 0);
    EXPECT_EQ(ctx->rtc.dl, 4);
    EXPECT_EQ(ctx->rtc.latched_m, 9);
    EXPECT_EQ(ctx->rtc.latched_dl, 4);
    EXPECT_EQ(ctx->rtc.latch_state, 1);
    // 0x400001 & 0x3FFFFF = 1. A second has 0x400000 cycles, so a larger remainder would be worth
    // a whole second.
    EXPECT_EQ(ctx->rtc.last_time, 1u);
    EXPECT_EQ(ctx->rtc.active, 1);

    testing::internal::CaptureStdout();
    qv_context_destroy(ctx);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "[VXRT] Saved RTC data for 'Tolvermoor__USA__Rodevu_' (serialization v2)\n"),
              std::string::npos);
    const std::vector<uint8_t> saved = files.clock[kSaveId];
    // A version 1 file is written back as version 2. The save time is now 1000, and live and
    // latched registers hold the same caught-up time.
    EXPECT_EQ(saved, clock_record(2, 1000, {50, 9, 0, 4, 0, 50, 9, 0, 4, 0, 1}, 1));
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "CTRG");
  }
}

// Four cases in which the stored time is taken as it is. A save time of 0 stands for no known
// time, and with a save time in the future the unsigned difference would wrap to an enormous
// number of seconds.
TEST(ClockPersistence, NoCatchUpWithoutASaveTimeWhenHaltedOrWhenTimeWentBack) {
  const struct {
    const char* name;
    uint64_t save_time, now;
    uint8_t day_high;
  } cases[] = {
      {"no save time", 0, 1000, 0x00},
      {"halted", 400, 1000, 0x40},
      {"same time", 1000, 1000, 0x00},
      {"time went back", 2000, 1000, 0x00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSaveFiles files;
    files.clock[kSaveId] = clock_record(2, c.save_time, {10, 20, 5, 7, c.day_high});
    testing::internal::CaptureStdout();
    QVContext* ctx = load_context(titled_image(0x10), kSaveId, clock_config(c.now));
    EXPECT_EQ(ctx->rtc.s, 10);
    EXPECT_EQ(ctx->rtc.dl, 7);
    // Bit 6 of the day high register is the halt bit, so the clock runs exactly when it is clear.
    EXPECT_EQ(ctx->rtc.active, c.day_high & 0x40 ? 0 : 1);
    ctx->callbacks = {};
    qv_context_destroy(ctx);
    testing::internal::GetCapturedStdout();
  }
}

TEST(ClockPersistence, WrongMagicOrVersionIsRejectedAndNothingIsSaved) {
  std::vector<uint8_t> wrong_magic = clock_record(2, 0, {});
  wrong_magic[0] = 'X';
  // One version above and one below the known ones 1 and 2, and a valid version behind a wrong
  // first magic byte.
  for (const std::vector<uint8_t>& bytes : {clock_record(3, 0, {}), clock_record(0, 0, {}), wrong_magic}) {
    FakeSaveFiles files;
    files.clock[kSaveId] = bytes;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    QVContext* ctx = load_context(titled_image(0x10), kSaveId, clock_config(1000));
    EXPECT_EQ(ctx->persistence_rejected, 1);
    qv_context_destroy(ctx);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[VXRT] Rejected RTC data for 'Tolvermoor__USA__Rodevu_': unsupported magic or version; automatic "
              "persistence overwrite suppressed\n"
              "[VXRT] Automatic persistence save suppressed because persisted data was rejected during load\n");
    // A rejected clock also holds back the battery RAM: the two belong together, and saving one of
    // them would pair new RAM with an old clock file.
    EXPECT_TRUE(files.battery.empty());
    EXPECT_EQ(files.clock[kSaveId], bytes);
  }
}

TEST(ClockPersistence, TitleFallbackAndIgnoredLoad) {
  FakeSaveFiles files;
  // A save time of 0 keeps the clock from catching up, so the 30 seconds can be compared directly.
  files.clock[kTitle] = clock_record(1, 0, {30});
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x10), kSaveId, clock_config(1000));
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "[VXRT] Loaded RTC data for 'TOLVERTEST' via legacy title fallback\n"),
            std::string::npos);
  EXPECT_EQ(ctx->rtc.s, 30);
  // The first context must not save, because the last check asks whether the second one created
  // the file under the save id.
  ctx->callbacks = {};
  qv_context_destroy(ctx);

  QVConfig ignoring = clock_config(1000);
  ignoring.ignore_rtc_persistence = 1;
  testing::internal::CaptureStdout();
  ctx = load_context(titled_image(0x10), kSaveId, ignoring);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("[VXRT] RTC persistence load explicitly ignored\n"),
            std::string::npos);
  EXPECT_EQ(ctx->rtc.s, 0);
  // The two keys are those of the first load, the save id and then the title.
  EXPECT_EQ(files.clock_load_keys.size(), 2u) << "the ignored load reads nothing";
  testing::internal::CaptureStdout();
  qv_context_destroy(ctx);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(files.clock.count(kSaveId), 1u) << "the clock is still saved at exit";
}

TEST(ClockPersistence, ClockCartridgeWithoutRamNeverSavesItsClock) {
  FakeSaveFiles files;
  // Type 0F has a clock and a battery but no RAM, and code 0 agrees with that. Without RAM the
  // save returns false before it gets to the clock, and the load does not ask for a clock file
  // either.
  QVContext* ctx = load_context(titled_image(0x0F, 0), kSaveId, clock_config(1000));
  EXPECT_FALSE(qv_context_save_ram(ctx));
  qv_context_destroy(ctx);
  EXPECT_TRUE(files.clock.empty());
  EXPECT_TRUE(files.clock_load_keys.empty());
}

// Whether the battery RAM carries a change of the context's own, against what
// was last loaded or written: a file loaded and untouched, or without a file
// the RAM as created, carries none; a change does until it is written, and a
// change undone is none. Another cartridge under another save id compares
// with its own file.
TEST(PersistedChange, TheBatteryRamAgainstWhatWasLastLoadedOrWritten) {
  const struct {
    const char* name;
    bool file;  // a file to load, else none
    // Runs after the load and brings about the situation; it also gets the fake files, so that it
    // can make saves fail or add another file.
    std::function<void(QVContext*, FakeSaveFiles&)> then;
    bool changed;
  } cases[] = {
      {"loaded, untouched", true, [](QVContext*, FakeSaveFiles&) {}, false},
      {"no file, as created", false, [](QVContext*, FakeSaveFiles&) {}, false},
      {"a byte changed", true, [](QVContext* ctx, FakeSaveFiles&) { ctx->eram[0x1234] ^= 0x01; }, true},
      {"no file, a byte changed", false, [](QVContext* ctx, FakeSaveFiles&) { ctx->eram[0x1FFF] = 1; }, true},
      {"changed and changed back", true,
       [](QVContext* ctx, FakeSaveFiles&) {
         ctx->eram[7] = 0;
         // Has to be the value that the loaded file is filled with: the comparison is by content,
         // so a write that ends in the same bytes leaves no trace.
         ctx->eram[7] = 0x5A;
       },
       false},
      {"changed and saved", true,
       [](QVContext* ctx, FakeSaveFiles&) {
         ctx->eram[7] = 0;
         EXPECT_TRUE(qv_context_save_ram(ctx));
       },
       false},
      {"changed, the save failed", true,
       [](QVContext* ctx, FakeSaveFiles& files) {
         ctx->eram[7] = 0;
         // Only a successful write moves the point of comparison. After a failed one the change
         // still counts, so a later save tries again.
         files.fail_saves = true;
         testing::internal::CaptureStderr();
         EXPECT_FALSE(qv_context_save_ram(ctx));
         testing::internal::GetCapturedStderr();
         files.fail_saves = false;
       },
       true},
      {"other bytes saved", true,
       [](QVContext* ctx, FakeSaveFiles&) {
         // The bytes written become the point of comparison, not the RAM at that moment: the file
         // now holds 11 while the RAM holds 5A, so the RAM counts as changed.
         const std::vector<uint8_t> other(ctx->eram_size, 0x11);
         EXPECT_TRUE(qv_context_save_battery_snapshot(ctx, other.data(), other.size()));
       },
       true},
      {"another cartridge under another save id", true,
       [](QVContext* ctx, FakeSaveFiles& files) {
         // This change is not carried over: the new image gets RAM of its own, filled from its own
         // file with 22, and compares equal to that.
         ctx->eram[7] = 0;
         files.battery["chosen"] = std::vector<uint8_t>(0x2000, 0x22);
         std::vector<uint8_t> other = titled_image(0x1B);
         other[0x135] = 'X';
         qv_context_set_save_id(ctx, "chosen");
         qv_context_load_rom(ctx, other.data(), other.size());
         EXPECT_EQ(ctx->eram[7], 0x22);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSaveFiles files;
    if (c.file) files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x5A);
    testing::internal::CaptureStdout();
    QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
    c.then(ctx, files);
    // Compared before the callbacks are emptied and the context is destroyed, so the answer is
    // about the state that the case left.
    EXPECT_EQ(qv_context_persisted_changed(ctx), c.changed);
    ctx->callbacks = {};
    qv_context_destroy(ctx);
    testing::internal::GetCapturedStdout();
  }
}

// A savestate load that changes the cartridge RAM is a change, one that leaves
// it as it was loaded is none.
TEST(PersistedChange, ASavestateLoadCountsByTheRamItLeaves) {
  const ScopedTempDir dir;
  FakeSaveFiles files;
  files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x5A);
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  // Two states are taken, one with the RAM equal to the battery file and one with its first byte
  // changed. Neither saving nor loading a state moves the point of comparison, which stays the
  // battery file.
  ASSERT_TRUE(qv_context_save_state_file(ctx, "as_loaded.state"));
  ctx->eram[0] = 0x01;
  ASSERT_TRUE(qv_context_save_state_file(ctx, "changed.state"));
  ASSERT_TRUE(qv_context_load_state_file(ctx, "as_loaded.state"));
  EXPECT_FALSE(qv_context_persisted_changed(ctx));
  ASSERT_TRUE(qv_context_load_state_file(ctx, "changed.state"));
  EXPECT_TRUE(qv_context_persisted_changed(ctx));
  ctx->callbacks = {};
  qv_context_destroy(ctx);
  testing::internal::GetCapturedStdout();
}

// The save at exit writes nothing without a change of the context's own, so a
// file that another instance wrote meanwhile stays; a change is written.
TEST(PersistedChange, TheSaveAtExitKeepsAnotherInstancesFileWithoutAChange) {
  FakeSaveFiles files;
  files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x5A);
  testing::internal::CaptureStdout();
  QVContext* ctx = load_context(titled_image(0x1B), kSaveId, test_config(QV_TEST_COLOUR));
  testing::internal::GetCapturedStdout();
  // Replaces the file behind the context's back. The context still compares with the 5A it loaded,
  // so it sees no change of its own.
  files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x6B);  // saved by another instance
  testing::internal::CaptureStdout();
  // Having nothing to write counts as success; false is kept for a write that was tried and
  // failed.
  EXPECT_TRUE(qv_context_save_ram_if_changed(ctx));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[VXRT] Battery RAM for 'Tolvermoor__USA__Rodevu_' unchanged since last loaded or saved: not written "
            "again\n");
  EXPECT_EQ(files.battery[kSaveId], std::vector<uint8_t>(0x2000, 0x6B));
  // One changed byte is enough to write the whole RAM, which then replaces the other instance's
  // file completely.
  ctx->eram[0] = 0x01;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_context_save_ram_if_changed(ctx));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[VXRT] Saved battery RAM for 'Tolvermoor__USA__Rodevu_'\n");
  EXPECT_EQ(files.battery[kSaveId][0], 0x01);
  files.fail_saves = true;
  ctx->eram[0] = 0x02;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(qv_context_save_ram_if_changed(ctx)) << "a failed write is a failure";
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  ctx->callbacks = {};
  qv_context_destroy(ctx);
}

// The clock counts as its record would be written, less the save time that
// every write stamps anew: a halted clock left alone carries no change however
// late it would be saved; one that the cartridge sets, latches or lets run
// carries one until it is written.
TEST(PersistedChange, TheClockAsItsRecordWouldBeWrittenLessTheSaveTime) {
  const uint8_t halted = 0x40;
  const struct {
    const char* name;
    bool file;
    uint8_t day_high;
    std::function<void(QVContext*)> then;
    bool changed;
  } cases[] = {
      {"halted, untouched, saved later", true, halted, [](QVContext* ctx) { ctx->config.rtc_unix_time = 5000; },
       false},
      {"running, not run", true, 0x00, [](QVContext*) {}, false},
      {"no file, as started", false, 0x00, [](QVContext*) {}, false},
      {"running, run a cycle", true, 0x00, [](QVContext* ctx) { qv_rtc_tick(ctx, 1); }, true},
      {"set by the cartridge", true, halted, [](QVContext* ctx) { ctx->rtc.s = 33; }, true},
      {"halted by the cartridge", true, 0x00, [](QVContext* ctx) { ctx->rtc.dh |= 0x40; }, true},
      {"latched", true, 0x00, [](QVContext* ctx) { ctx->rtc.latched_s = 59; }, true},
      {"run and saved", true, 0x00,
       [](QVContext* ctx) {
         // 4194304 cycles are exactly one second. The save takes this as the new point of
         // comparison, and the later wall clock set afterwards does not count.
         qv_rtc_tick(ctx, 4194304);
         EXPECT_TRUE(qv_context_save_ram(ctx));
         ctx->config.rtc_unix_time = 5000;
       },
       false},
      {"run, the clock's save failed", true, 0x00,
       [](QVContext* ctx) {
         qv_rtc_tick(ctx, 1);
         // Only the clock's callback fails, while the battery RAM can still be written. The save
         // as a whole has to report failure, and the clock keeps its change.
         ctx->callbacks.save_rtc = [](QVContext*, const char*, const uint8_t*, size_t) { return false; };
         testing::internal::CaptureStderr();
         EXPECT_FALSE(qv_context_save_ram(ctx));
         testing::internal::GetCapturedStderr();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSaveFiles files;
    // The battery file is always there and its RAM untouched, so a change can come only from the
    // clock.
    files.battery[kSaveId] = std::vector<uint8_t>(0x2000, 0x5A);
    if (c.file) files.clock[kSaveId] = clock_record(2, 400, {10, 20, 5, 7, c.day_high}, 77);
    testing::internal::CaptureStdout();
    QVContext* ctx = load_context(titled_image(0x10), kSaveId, clock_config(1000));
    c.then(ctx);
    EXPECT_EQ(qv_context_persisted_changed(ctx), c.changed);
    ctx->callbacks = {};
    qv_context_destroy(ctx);
    testing::internal::GetCapturedStdout();
  }
}

// Applies seconds directly to the registers, without files or a wall clock. The day has nine bits,
// the ninth in bit 0 of day high; bit 6 halts the clock and bit 7 records that the day count
// overflowed.
TEST(ClockAdvance, CarriesThroughEveryRegister) {
  const struct {
    const char* name;
    std::vector<uint8_t> before;  // s, m, h, dl, dh
    uint64_t seconds;
    std::vector<uint8_t> after;
  } cases[] = {
      {"nothing", {59, 59, 23, 255, 0x01}, 0, {59, 59, 23, 255, 0x01}},
      {"past day 511", {59, 59, 23, 255, 0x01}, 1, {0, 0, 0, 0, 0x80}},
      {"carry stays", {0, 0, 0, 0, 0x80}, 1, {1, 0, 0, 0, 0x80}},
      {"into day 256", {0, 0, 0, 255, 0x00}, 86400, {0, 0, 0, 0, 0x01}},
      {"out-of-range seconds", {70, 0, 0, 0, 0x00}, 1, {11, 1, 0, 0, 0x00}},
      {"halt kept, unused bits cleared", {0, 0, 0, 0, 0x7E}, 60, {0, 1, 0, 0, 0x40}},
      {"largest count", {0, 0, 0, 0, 0x00}, UINT64_MAX, {15, 0, 7, 137, 0x80}},
  };
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVRtc& rtc = ctx->rtc;
    rtc = {};
    // Fills the live registers in one go, which relies on them being the first five bytes of the
    // structure, in the order of the table.
    std::memcpy(&rtc, c.before.data(), 5);
    qv_rtc_advance_seconds(ctx.get(), c.seconds);
    EXPECT_EQ(std::vector<uint8_t>({rtc.s, rtc.m, rtc.h, rtc.dl, rtc.dh}), c.after);
    // An advance also copies the new time to the latched registers. With 0 seconds they are not
    // compared, since the reset above left them at zero while the live ones were set.
    if (c.seconds) {
      EXPECT_EQ(std::vector<uint8_t>({rtc.latched_s, rtc.latched_m, rtc.latched_h, rtc.latched_dl, rtc.latched_dh}),
                c.after);
    }
  }
}

}  // namespace
