// Frame dumps: the lists, the file names, the PPM files and their hashes, in
// windowless runs.

#include <unistd.h>

#include <vector>

#include "platform_sdl/frame_dumps.h"
#include "platform_sdl/presentation.h"
#include "platform_support.h"

namespace {

// These tests run the host without a window and check which frames are written to disk, under
// which names, with which bytes and with which printed hash. The fixture gives each test its own
// folder and prefix, then empties both dump lists, since those settings belong to the platform and
// not to the fixture. A test sets a list, presents numbered patterns and looks for files named by
// the prefix and a suffix. Benchmark mode has to be on before the init call, so that no window is
// opened.
struct Dumping : testing::Test {
  ScratchDir dir;
  std::string prefix = path_in(dir, "shot");

  void SetUp() override {
    qv_platform_set_benchmark_mode(true);
    ASSERT_TRUE(qv_platform_init(5));
    qv_platform_set_screenshot_prefix(prefix.c_str());
    qv_platform_set_dump_frames("");
    qv_platform_set_dump_present_frames("");
  }
  void TearDown() override {
    qv_platform_shutdown();
    qv_platform_set_benchmark_mode(false);  // the next test may want the window
  }

  bool dumped(const std::string& suffix) const { return std::filesystem::exists(prefix + suffix); }

  // Presents `count` new frames and returns what was printed.
  std::string present_frames(int count) {
    // GoogleTest allows one stdout capture at a time, so a caller must not hold one open here.
    testing::internal::CaptureStdout();
    // The patterns restart at 1 on each call while the host's own frame count runs on: a second
    // call in a test still presents pattern 1, but as a later frame.
    for (int i = 1; i <= count; ++i) qv_platform_render_frame(pattern_frame(uint32_t(i)).data());
    return testing::internal::GetCapturedStdout();
  }
};

TEST(FrameHash, KnownPictures) {
  EXPECT_EQ(frame_hash(std::vector<uint32_t>(QV_SCREEN_PIXELS, QV_LCD_OFF_COLOUR).data()), 0xE7520000u);
  EXPECT_EQ(frame_hash(std::vector<uint32_t>(QV_SCREEN_PIXELS, 0).data()), 0u);
}

TEST_F(Dumping, ListedFramesAreWrittenAsPpmWithTheirHashes) {
  // The empty items after 2 and after 3 are skipped. Four frames are presented so that one of them
  // is not listed.
  qv_platform_set_dump_frames("1,2,,3,");
  const std::string log = present_frames(4);
  for (const char* suffix : {"_00001.ppm", "_00002.ppm", "_00003.ppm"}) EXPECT_TRUE(dumped(suffix)) << suffix;
  EXPECT_FALSE(dumped("_00004.ppm"));

  const std::vector<uint32_t> second = pattern_frame(2);
  char hash_line[64];
  std::snprintf(hash_line, sizeof(hash_line), "[AUTO] Frame 2 hash: %08X\n", frame_hash(second.data()));
  EXPECT_NE(log.find(hash_line), std::string::npos) << log;
  EXPECT_NE(log.find("[AUTO] Saved screenshot: " + prefix + "_00002.ppm\n"), std::string::npos) << log;

  const std::string ppm = read_text(prefix + "_00002.ppm");
  // The header takes 15 bytes and the pixels 160 x 144 x 3 = 69120, which makes 69135. The size is
  // asserted because the checks below index up to the last byte.
  ASSERT_EQ(ppm.size(), 69135u);
  EXPECT_EQ(ppm.substr(0, 15), "P6\n160 144\n255\n");
  // This is pixel 23039, so its bytes start at 15 + 23039 x 3 = 69132. They are stored as red,
  // green, blue, and the top byte of the 32-bit pixel is dropped.
  const uint32_t pixel = second[160 * 143 + 159];  // the last pixel
  EXPECT_EQ(uint8_t(ppm[69132]), uint8_t(pixel >> 16));
  EXPECT_EQ(uint8_t(ppm[69133]), uint8_t(pixel >> 8));
  EXPECT_EQ(uint8_t(ppm[69134]), uint8_t(pixel));
}

TEST_F(Dumping, OnlyTheFirstHundredNumbersCount) {
  std::string list;
  // The numbers 1000 to 1099 fill all hundred places, which makes the 1 and 2 added below the
  // 101st and 102nd.
  for (int n = 0; n < 100; ++n) list += std::to_string(1000 + n) + ",";
  qv_platform_set_dump_frames((list + "1,2").c_str());
  present_frames(2);
  EXPECT_FALSE(dumped("_00001.ppm"));
  EXPECT_FALSE(dumped("_00002.ppm"));
  testing::internal::CaptureStdout();
  // 1099 is the hundredth number and must still count. Calling the check directly saves presenting
  // more than a thousand frames.
  check_frame_dump(1099, pattern_frame(1).data());
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(dumped("_01099.ppm"));
}

TEST_F(Dumping, PresentationsOfAListedFrameAreEachDumped) {
  qv_platform_set_dump_frames("1");
  qv_platform_set_dump_present_frames("abc,1");  // abc reads as 0: before the first frame
  const std::vector<uint32_t> frame = pattern_frame(7);
  qv_platform_render_lcd_off_frame();            // presentation 1, frame 0
  qv_platform_render_frame(frame.data());        // presentation 2, frame 1
  // Presenting a buffer again raises the presentation count but not the frame count, so the file
  // name still carries frame 1.
  qv_platform_present_framebuffer(frame.data()); // presentation 3, frame 1 again
  EXPECT_TRUE(dumped("_guest_00000_present_000001.ppm"));
  EXPECT_TRUE(dumped("_00001.ppm"));
  EXPECT_TRUE(dumped("_guest_00001_present_000002.ppm"));
  EXPECT_TRUE(dumped("_guest_00001_present_000003.ppm"));
  EXPECT_EQ(read_text(prefix + "_00001.ppm"), read_text(prefix + "_guest_00001_present_000003.ppm"));
}

TEST_F(Dumping, LargeFrameNumbersKeepAllTheirDigits) {
  const std::vector<uint32_t> frame = pattern_frame(1);
  testing::internal::CaptureStdout();
  qv_platform_set_dump_frames("123456");
  // Names are padded to five digits at least; a sixth digit widens the name instead of being cut
  // off.
  check_frame_dump(123456, frame.data());
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(dumped("_123456.ppm"));
}

TEST_F(Dumping, AnUnwritableFileIsNeverReportedAsSaved) {
  qv_platform_set_dump_frames("1,2");
  // Frame 1 into a missing folder: only the hash line.
  const std::string missing = path_in(dir, "missing/shot");
  qv_platform_set_screenshot_prefix(missing.c_str());
  testing::internal::CaptureStderr();
  std::string log = present_frames(1);
  EXPECT_NE(log.find("[AUTO] Frame 1 hash: "), std::string::npos);
  EXPECT_EQ(log.find("Saved screenshot"), std::string::npos);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // Frame 2 onto a full disk: the write fails, is reported, and leaves no file.
  qv_platform_set_screenshot_prefix(prefix.c_str());
  // On Linux /dev/full can be opened, but writing to it fails for lack of space. The link sits at
  // the very name that frame 2 will use.
  ASSERT_EQ(symlink("/dev/full", (prefix + "_00002.ppm").c_str()), 0);
  testing::internal::CaptureStderr();
  log = present_frames(1);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("Saved screenshot"), std::string::npos) << log;
  EXPECT_NE(errors.find("[AUTO] Failed to write screenshot " + prefix + "_00002.ppm"), std::string::npos) << errors;
  // The status of the link itself is asked for: a plain exists() would follow a link left behind
  // to /dev/full and find that device.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prefix + "_00002.ppm")));
}

}  // namespace
