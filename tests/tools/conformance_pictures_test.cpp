// Pictures through qv_conformance --dump-ppm: each fixture sets up a scene
// with the LCD off, shows it for two frames and passes at the breakpoint; the
// dumped frame must match the picture worked out from the fixture's script.

#include <cstdio>
#include <set>

#include "tools/conformance_support.h"
#include "tools/reference_picture.h"

namespace {

struct PictureCase {
  const char* fixture;
  const char* model;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.fixture << " (" << c.model << ")"; }

const PictureCase kPictureCases[] = {
    {"background_unsigned", "nqv"}, {"background_signed", "nqv"}, {"window", "nqv"},
    {"sprite_priority", "nqv"},     {"sprite_flips", "nqv"},      {"sprites_tall", "nqv"},
    {"sprite_rank", "nqv"},         {"sprite_rank", "kqv"},       {"palettes_mono", "nqv"},
    {"palettes_colour", "kqv"},     {"bg_attributes", "kqv"},     {"background_off", "nqv"},
    {"background_off", "kqv"},
};

// Fails with the number of differing pixels and the first few of them.
void expect_same_picture(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  size_t differing = 0;
  std::string first;
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (++differing <= 5) {
      char line[96];
      std::snprintf(line, sizeof line, "  (%zu, %zu): %08X, expected %08X\n", i % kPictureWidth,
                    i / kPictureWidth, actual[i], expected[i]);
      first += line;
    }
  }
  EXPECT_EQ(differing, 0u) << "differing pixels, the first:\n" << first;
}

using ConformancePicture = ::testing::TestWithParam<PictureCase>;

TEST_P(ConformancePicture, MatchesTheScene) {
  const PictureCase& c = GetParam();
  const ScratchDir dir;
  QVAsmResult assembled;
  const std::string image = build_fixture(dir, c.fixture, &assembled);
  ASSERT_FALSE(image.empty());
  ASSERT_EQ(assembled.symbols.count("scene"), 1u);
  std::string error;
  const Scene scene = scene_from_script(assembled.image, static_cast<size_t>(assembled.symbols.at("scene").value),
                                        std::string(c.model) == "kqv", &error);
  ASSERT_EQ(error, "");
  const std::vector<uint32_t> expected = reference_picture(scene);
  // A scene that shows next to nothing would match a broken picture too easily.
  ASSERT_GE(std::set<uint32_t>(expected.begin(), expected.end()).size(), 4u);

  const std::string ppm = (dir.path / "frame.ppm").string();
  const ConformanceRun run =
      run_conformance(dir, std::string("--model ") + c.model + " --quiet --dump-ppm " + ppm + " " + image);
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "PASS " + image + "\n");
  const std::optional<std::vector<uint32_t>> picture = read_picture(ppm);
  ASSERT_TRUE(picture) << "no 160x144 binary PPM in " << ppm;
  expect_same_picture(*picture, expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ConformancePicture, ::testing::ValuesIn(kPictureCases),
                         [](const ::testing::TestParamInfo<PictureCase>& param) {
                           return std::string(param.param.fixture) + "_" + param.param.model;
                         });

}  // namespace
