/*
 * Checks the loading of data mods, files that replace byte ranges of a cartridge image, and what
 * reads return afterwards. A test loads an image into a context, builds a mod file for it, writes
 * that to disk and loads it, then looks at the status, the entry count and the bytes seen through
 * the bus. The image has to be loaded before the mod, since loading an image drops an active mod.
 * A failed load must leave no entries active, even if a good mod was active before.
 */
#include "state/data_mod.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "memory/bus.h"
#include "memory/data_mod_bytes.h"
#include "support/audio_temp_dir.h"
#include "support/cartridge_images.h"
#include "support/data_mod_file.h"

namespace {

QVContextPtr context_with(const std::vector<uint8_t>& image) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), image);
  return ctx;
}

// The file goes to a relative name that is reused by each call, so callers create a ScopedTempDir
// first.
QVDataModStatus load(QVContext* ctx, const std::vector<uint8_t>& file) {
  write_file_bytes("mod.qvdmod", file);
  return vxrt_data_mod_load_file(ctx, "mod.qvdmod");
}

TEST(DataMod, ReplacesWhatTheBusReadsButNotTheRawImage) {
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(0x8000, 0x1B, 3);
  QVContextPtr ctx = context_with(image);
  // An entry here is image offset, length and replacement byte. The second covers 0x4000 and
  // 0x4001, so 0x4002 must still read as in the image.
  ASSERT_EQ(load(ctx.get(), data_mod_file(image, {{0x150, 1, 0x99}, {0x4000, 2, 0x77}})), QV_DATA_MOD_OK);
  EXPECT_EQ(vxrt_data_mod_entry_count(ctx.get()), 2u);
  EXPECT_EQ(qv_read8(ctx.get(), 0x0150), 0x99);
  EXPECT_EQ(qv_read8(ctx.get(), 0x014F), image[0x14F]);
  EXPECT_EQ(qv_read8(ctx.get(), 0x4001), 0x77) << "bank 1 at 4000";
  EXPECT_EQ(qv_read8(ctx.get(), 0x4002), image[0x4002]);
  EXPECT_EQ(vxrt_data_mod_read_rom(ctx.get(), 0x150, true), image[0x150]);
  EXPECT_EQ(ctx->rom[0x150], image[0x150]) << "the image itself is untouched";
  // The byte at 014F is not replaced, yet no direct pointer is given for it, because reading on
  // from there would reach the replaced byte at 0150.
  EXPECT_EQ(qv_code_bytes_at(ctx.get(), 0x014F), nullptr) << "code reaches replaced bytes through the bus";
  // 0x8000 is the first offset past the 32 KiB image. The largest 64-bit offset follows, to catch
  // a bounds check that wraps around.
  EXPECT_EQ(vxrt_data_mod_read_rom(ctx.get(), 0x8000, false), 0xFF);
  EXPECT_EQ(vxrt_data_mod_read_rom(ctx.get(), UINT64_MAX, true), 0xFF);
}

struct Case {
  const char* name;
  std::vector<DataModEntrySpec> entries;
  std::function<void(std::vector<uint8_t>&)> spoil;  // none: the file as built
  QVDataModStatus status;
};

TEST(DataMod, ChecksEveryRuleOfTheFormat) {
  const auto none = [](std::vector<uint8_t>&) {};
  const std::vector<DataModEntrySpec> one = {{0x150, 4, 1}};
  // The range rows sit on the limits: 0x7FF0 + 0x10 ends exactly at 0x8000 and passes, one byte
  // more fails. The row with both a wrong version and a wrong header size expects the ABI status,
  // so the version must be judged first. In the last row, 92 bytes of header and 8 of entry head
  // precede the source bytes, and index 3 is the last of the four.
  const Case cases[] = {
      {"adjacent entries", {{0x100, 0x10, 1}, {0x110, 0x10, 2}}, none, QV_DATA_MOD_OK},
      {"overlapping entries", {{0x100, 0x10, 1}, {0x10F, 2, 2}}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"descending entries", {{0x200, 1, 1}, {0x100, 1, 2}}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"entry ending at the image's end", {{0x7FF0, 0x10, 1}}, none, QV_DATA_MOD_OK},
      {"entry past the image's end", {{0x7FF0, 0x11, 1}}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"entry starting past the image", {{0x8001, 1, 1}}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"length 0", {{0x150, 0, 1}}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"trailing byte", one, [](auto& f) { f.push_back(0); }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"short entry", one, [](auto& f) { f.pop_back(); }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"short header", one, [](auto& f) { f.resize(91); }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"magic", one, [](auto& f) { f[7] = '1'; }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"version 2 with a wrong header size", one, [](auto& f) { f[8] = 2, f[12] = 93; }, QV_DATA_MOD_ABI_MISMATCH},
      {"header size", one, [](auto& f) { f[12] = 93; }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"image size", one, [](auto& f) { f[17] ^= 1; }, QV_DATA_MOD_ROM_MISMATCH},
      {"image digest", one, [](auto& f) { f[55] ^= 1; }, QV_DATA_MOD_ROM_MISMATCH},
      {"no entries", {}, none, QV_DATA_MOD_INVALID_ARTIFACT},
      {"4097 entries", one, [](auto& f) { qv_put_u32le(&f[88], 4097); }, QV_DATA_MOD_INVALID_ARTIFACT},
      {"source bytes", one, [](auto& f) { f[92 + 8 + 3] ^= 1; }, QV_DATA_MOD_SOURCE_MISMATCH},
  };
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(0x8000, 0x1B, 3);
  // One context serves all the rows, so a bad file that follows a good one must also remove the
  // mod loaded before it.
  QVContextPtr ctx = context_with(image);
  for (const Case& c : cases) {
    std::vector<uint8_t> file = data_mod_file(image, c.entries);
    // Called for each row, so a row without damage needs the do-nothing lambda; calling an empty
    // std::function would throw.
    c.spoil(file);
    EXPECT_EQ(load(ctx.get(), file), c.status) << c.name;
    EXPECT_EQ(vxrt_data_mod_entry_count(ctx.get()), c.status == QV_DATA_MOD_OK ? c.entries.size() : 0u) << c.name;
  }
}

TEST(DataMod, ReplacesAtMostOneMebibyte) {
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(0x200000, 0x1B, 3);
  QVContextPtr ctx = context_with(image);
  // Two halves of 0x80000 bytes make exactly 1 MiB. In the next load one byte more is refused
  // although both entries are in order and inside the 2 MiB image, so the total alone is at fault.
  EXPECT_EQ(load(ctx.get(), data_mod_file(image, {{0x1000, 0x80000, 1}, {0x100000, 0x80000, 2}})), QV_DATA_MOD_OK);
  EXPECT_EQ(load(ctx.get(), data_mod_file(image, {{0x1000, 0x80000, 1}, {0x100000, 0x80001, 2}})),
            QV_DATA_MOD_INVALID_ARTIFACT);
}

TEST(DataMod, FitsOnlyTheImageItWasMadeFor) {
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(0x8000, 0x1B, 3);
  std::vector<uint8_t> other = image;
  // The size and the bytes under the entry still match, so only a check over the whole image can
  // notice this change.
  other[0x7000] ^= 1;  // outside every entry
  QVContextPtr ctx = context_with(other);
  EXPECT_EQ(load(ctx.get(), data_mod_file(image, {{0x150, 1, 0x99}})), QV_DATA_MOD_ROM_MISMATCH);
}

TEST(DataMod, EveryFailureLeavesNoModActive) {
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(0x8000, 0x1B, 3);
  QVContextPtr ctx = context_with(image);
  const std::vector<uint8_t> good = data_mod_file(image, {{0x150, 1, 0x99}});
  // The good mod is loaded anew before each kind of failure; otherwise a count of 0 would not show
  // that the failure removed it.
  ASSERT_EQ(load(ctx.get(), good), QV_DATA_MOD_OK);
  EXPECT_EQ(vxrt_data_mod_load_file(ctx.get(), "missing.qvdmod"), QV_DATA_MOD_IO_ERROR);
  EXPECT_EQ(vxrt_data_mod_entry_count(ctx.get()), 0u);
  EXPECT_EQ(qv_read8(ctx.get(), 0x0150), image[0x150]);

  ASSERT_EQ(load(ctx.get(), good), QV_DATA_MOD_OK);
  EXPECT_EQ(vxrt_data_mod_load_file(ctx.get(), ""), QV_DATA_MOD_INVALID_ARGUMENT);
  EXPECT_EQ(vxrt_data_mod_entry_count(ctx.get()), 0u);

  ASSERT_EQ(load(ctx.get(), good), QV_DATA_MOD_OK);
  load_image(ctx.get(), image);
  EXPECT_EQ(vxrt_data_mod_entry_count(ctx.get()), 0u) << "loading an image drops the mod";

  EXPECT_EQ(vxrt_data_mod_load_file(nullptr, "mod.qvdmod"), QV_DATA_MOD_INVALID_ARGUMENT);
  // The file exists by now, so the refusal comes from the context, which has no image.
  QVContextPtr empty = make_test_context(QV_TEST_COLOUR);
  EXPECT_EQ(vxrt_data_mod_load_file(empty.get(), "mod.qvdmod"), QV_DATA_MOD_INVALID_ARGUMENT);
}

TEST(DataMod, StatusTexts) {
  // The position in this array is the numeric status, so the order must follow the status values.
  const char* texts[] = {"ok",         "invalid argument", "I/O error",            "invalid artifact",
                         "ABI mismatch", "ROM mismatch",   "source byte mismatch", "out of memory"};
  for (int status = 0; status < 8; ++status) EXPECT_STREQ(vxrt_data_mod_status_string(status), texts[status]);
  EXPECT_STREQ(vxrt_data_mod_status_string(8), "unknown");
  EXPECT_STREQ(vxrt_data_mod_status_string(-1), "unknown");
}

}  // namespace
