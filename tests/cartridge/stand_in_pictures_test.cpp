// What a viewer sees of the stand-in on each model, in one headless run of the
// program with frame dumps along the way into level 0 (way_into_level.h; the
// frames here counted from the level's set-up): level 0 at its start (frame
// 63) and after a walk to the right (frame 203, Right held from 103 to 163,
// the player standing again since). Each picture holds four colours at least; in level 0 the ground's
// rows look unlike the air above them, and the player's frame is drawn where
// the player's variables (the state dump at the end) put it, with nothing but
// air beside it and room above it for the high jump with a block carried.
// A long run: its own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/program_run.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row

  uint32_t at(int x, int y) const { return pixels[size_t(y * width + x)]; }
};

// A binary PPM file as the frame dumps write them; empty when it is not one.
Picture read_ppm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  std::vector<unsigned char> bytes(size_t(std::max(width * height * 3, 0)));
  Picture picture;
  if (magic != "P6" || maximum != 255 || bytes.empty() ||
      !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    return picture;
  }
  picture.width = width;
  picture.height = height;
  for (size_t i = 0; i < bytes.size(); i += 3) picture.pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  return picture;
}

size_t colours_in(const Picture& picture) {
  return std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

// The most frequent colour of rows `top` to `bottom` (not included).
uint32_t main_colour(const Picture& picture, int top, int bottom) {
  std::map<uint32_t, int> counts;
  for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
    for (int x = 0; x < picture.width; ++x) ++counts[picture.at(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom not included
};

// The screen area of the player's frame as the level's drawer places it: the
// 8x16 sprites of frame `frame` of the bank-04 table `table`, their offsets
// from the position in OAM coordinates (16 rows and 8 columns off the screen's).
Box player_frame_box(uint16_t table, int frame, int screen_y, int screen_x) {
  Box box{1000, 1000, -1000, -1000};
  for (uint16_t entry = rom_word(4, table + 2 * frame); rom_byte(4, entry) != 0x80; entry += 4) {
    const int top = screen_y - 16 + int8_t(rom_byte(4, entry)), left = screen_x - 8 + int8_t(rom_byte(4, entry + 1));
    box = {std::min(box.left, left), std::min(box.top, top), std::max(box.right, left + 8),
           std::max(box.bottom, top + 16)};
  }
  return box;
}

class PicturesProgramRunOnModel : public testing::TestWithParam<const char*> {};

TEST_P(PicturesProgramRunOnModel, AFigureOnGroundAmongObjects) {
  Scratch files;
  const std::filesystem::path dump = files.path / "state.json";
  const bool colour = std::string(GetParam()) == "kqv";
  const int start_frame = frame_after_level_set_up(colour, 63), walked_frame = frame_after_level_set_up(colour, 203);
  const ProgramRun run =
      run_program(std::string(" --model ") + GetParam() + " --headless --limit-frames " + std::to_string(walked_frame) +
                  " --input \"" + presses_into_level(colour, "103:R:60") + "\" --dump-frames " +
                  std::to_string(start_frame) + "," + std::to_string(walked_frame) + " --screenshot-prefix '" +
                  (files.path / "frame").string() + "' --dump-state '" + dump.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  const auto picture_file = [&](int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.ppm", frame);
    return files.path / name;
  };
  const Picture level_start = read_ppm(picture_file(start_frame));
  const Picture walked = read_ppm(picture_file(walked_frame));
  for (const Picture* picture : {&level_start, &walked}) {
    ASSERT_EQ(picture->width, 160);
    EXPECT_GE(colours_in(*picture), 4u);
  }
  ASSERT_EQ(dumped_byte(dump, w_game_state), 3) << "w_game_state: the level";
  ASSERT_EQ(dumped_byte(dump, w_player_state), 0) << "w_player_state: standing";
  // w_player_anim_table stores its high byte first.
  const int screen_y = dumped_byte(dump, w_player_screen_y), screen_x = dumped_byte(dump, w_player_screen_x);
  const uint16_t table =
      uint16_t(dumped_byte(dump, w_player_anim_table) << 8 | dumped_byte(dump, w_player_anim_table + 1));
  const Box box = player_frame_box(table, dumped_byte(dump, w_player_frame), screen_y, screen_x);
  // The feet stand on the ground's first row; level 0 is flat, so it lies on
  // that row in both of its pictures.
  const int feet = screen_y - 16;
  for (const Picture* level : {&level_start, &walked}) {
    EXPECT_NE(main_colour(*level, feet, feet + 16), main_colour(*level, feet - 8, feet)) << "ground unlike the air";
  }
  // Above the feet: the figure fills a good part of its frame's area, and the
  // 16 columns on either side of it hold only the air's colour.
  ASSERT_GE(box.left, 16);
  ASSERT_LE(box.right, 160 - 16);
  ASSERT_GE(box.top, 0);
  // The ground lies in the lower part of the view: above the figure the high
  // jump (arc 2 of bank 05, Up held) rises 36 pixels and a block carried over
  // the head stands 16 more, so neither leaves the picture.
  constexpr int kHighJumpRise = 36, kCarriedBlock = 16;
  EXPECT_GE(box.top - kHighJumpRise - kCarriedBlock, 0) << "room above the figure";
  const uint32_t air = main_colour(walked, box.top, feet);
  int figure = 0, beside = 0;
  for (int y = box.top; y < feet; ++y) {
    for (int x = box.left - 16; x < box.right + 16; ++x) {
      const bool inside = x >= box.left && x < box.right;
      if (walked.at(x, y) != air) ++(inside ? figure : beside);
    }
  }
  EXPECT_GE(figure * 4, (box.right - box.left) * (feet - box.top)) << "the figure inside its frame's area";
  EXPECT_EQ(beside, 0) << "nothing but air beside the figure";
}

INSTANTIATE_TEST_SUITE_P(Models, PicturesProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
