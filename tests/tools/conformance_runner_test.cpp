// qv_conformance's own behaviour: the three ways a cartridge reports, the
// frame limit, and images and options it refuses.

#include <sstream>

#include "tools/conformance_support.h"
#include "tools/reference_picture.h"

namespace {

// Standard output without the runtime's own tagged log lines ("[VXRT] ...").
std::string runner_output(const std::string& out) {
  std::istringstream lines(out);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("[VXRT]", 0) != 0) kept += line + "\n";
  }
  return kept;
}

std::string with_image(std::string text, const std::string& image) {
  const std::string placeholder = "IMAGE";
  const size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), image);
  return text;
}

TEST(ConformanceRunner, VerdictsAndTheirOutput) {
  const struct {
    const char* fixture;
    const char* options;
    int exit_code;
    const char* output;  // IMAGE stands for the image's path
  } cases[] = {
      {"serial_passed", "", 0, "Serial line one\nPassed\nPASS IMAGE\n"},
      {"serial_passed", "--quiet", 0, "PASS IMAGE\n"},
      {"serial_failed", "", 1,
       "Checks went wrong\nFailed\nFAIL IMAGE: the cartridge reported Failed on the serial port\n"},
      {"serial_failed", "--quiet", 1, "FAIL IMAGE: the cartridge reported Failed on the serial port\n"},
      {"memory_passed", "", 0, "Result record in RAM\nPASS IMAGE\n"},
      {"memory_failed", "", 1, "Result code three\nFAIL IMAGE: result code 3 in cartridge RAM\n"},
      {"memory_failed", "--quiet", 1, "FAIL IMAGE: result code 3 in cartridge RAM\n"},
      {"breakpoint_failed", "", 1, "FAIL IMAGE: the breakpoint's registers read the failure pattern\n"},
  };
  const ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.options);
    QVAsmResult assembled;
    const std::string image = build_fixture(dir, c.fixture, &assembled);
    ASSERT_FALSE(image.empty());
    const ConformanceRun run = run_conformance(dir, std::string(c.options) + " " + image);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    EXPECT_EQ(runner_output(run.out), with_image(c.output, image));
  }
}

// The colour model starts a cartridge without colour support (header byte 0143
// bit 7 clear) in compatibility mode, with the registers the console gives it.
TEST(ConformanceRunner, ModelsStartWithTheirRegisters) {
  const struct {
    const char* support;  // header byte 0143
    const char* model;
    const char* registers;  // AF BC DE HL
  } cases[] = {
      {"$00", "kqv", "1180 0000 0008 007C"},
      {"$80", "kqv", "1180 0000 FF56 000D"},
      {"$00", "nqv", "01B0 0013 00D8 014D"},
  };
  const ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.support) + " " + c.model);
    const std::string source = std::string("COLOUR_SUPPORT equ ") + c.support + "\n  include \"startup_registers.asm\"\n";
    const QVAsmResult assembled = qv_assemble_text(source, std::string(QV_FIXTURE_DIR) + "/registers.asm", {});
    ASSERT_TRUE(assembled.diagnostics.empty()) << diagnostics_text(assembled);
    const std::string image = dir.write("registers.qv", std::string(assembled.image.begin(), assembled.image.end()));
    const ConformanceRun run = run_conformance(dir, std::string("--model ") + c.model + " " + image);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(runner_output(run.out), std::string(c.registers) + " Passed\nPASS " + image + "\n");
  }
}

// The LCD is switched off after the first frame, so the dump at the limit
// still holds that frame: shade 0 of VRAM's all-zero tiles.
TEST(ConformanceRunner, TimeoutDumpsTheLastFrame) {
  const ScratchDir dir;
  QVAsmResult assembled;
  const std::string image = build_fixture(dir, "timeout", &assembled);
  ASSERT_FALSE(image.empty());
  const std::string ppm = (dir.path / "frame.ppm").string();
  const ConformanceRun run = run_conformance(dir, "--model nqv --max-frames 5 --dump-ppm " + ppm + " " + image);
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_EQ(run.out, "TIMEOUT " + image + " after 5 frames\n");
  const std::optional<std::vector<uint32_t>> picture = read_picture(ppm);
  ASSERT_TRUE(picture);
  EXPECT_EQ(*picture, std::vector<uint32_t>(picture->size(), kShadeArgb[0]));
}

TEST(ConformanceRunner, RefusesBadImagesAndOptions) {
  const ScratchDir dir;
  QVAsmResult assembled;
  const std::string image = build_fixture(dir, "timeout", &assembled);
  ASSERT_FALSE(image.empty());
  const std::string empty = dir.write("empty.qv", "");
  const std::string oversized = dir.write("oversized.qv", "");
  std::filesystem::resize_file(oversized, 32 * 1024 * 1024 + 1);  // sparse
  const std::string missing = (dir.path / "missing.qv").string();
  for (const std::string& arguments :
       {missing, empty, oversized, "--model xqv " + image, "--max-frames 0 " + image, "--max-frames 5x " + image,
        "--bogus " + image, image + " " + image, std::string("--quiet")}) {
    SCOPED_TRACE(arguments);
    const ConformanceRun run = run_conformance(dir, arguments);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

// 32 MiB is the largest image accepted; this one is all zeros and never reports.
TEST(ConformanceRunner, AcceptsAnImageOfExactly32MiB) {
  const ScratchDir dir;
  const std::string largest = dir.write("largest.qv", "");
  std::filesystem::resize_file(largest, 32 * 1024 * 1024);
  const ConformanceRun run = run_conformance(dir, "--max-frames 1 " + largest);
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_EQ(run.out, "TIMEOUT " + largest + " after 1 frames\n");
}

}  // namespace
