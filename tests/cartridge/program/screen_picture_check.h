#pragma once
// A screen judged as a viewer sees it, by its row of the pictures' table: more
// than one colour, at least the row's distinct 8x8 cells, no cell on the
// screen over a tile with nothing drawn but the row's listed blanks, and no
// sprite on it of a tile with nothing drawn. With QV_SCREEN_PICTURES_DIR set,
// each judged frame is written there as a PPM file to look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "screen_pictures_table.h"
#include "support/screen_pictures.h"

// What a run saw of a screen in one frame.
struct SeenScreen {
  int frame = -1;
  std::vector<uint32_t> pixels;
  std::set<int> blank_tiles;
  std::set<int> blank_sprite_tiles;
};

// The frame just run by lines (run_frame_by_lines), number `frame`.
inline SeenScreen seen_screen(QVContext* ctx, int frame, const FrameLines& lines) {
  return {frame, finished_frame(ctx), blank_tiles_on_screen(ctx, lines), blank_sprite_tiles_on_screen(ctx, lines)};
}

// A frame with a name, written as NAME_MODEL.ppm in `folder`.
inline void write_picture(const std::string& folder, const std::string& name, const char* model,
                          const SeenScreen& seen) {
  std::string file = folder + "/" + name + "_" + model + ".ppm";
  for (char& c : file) c = c == ' ' ? '_' : c;
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fprintf(out, "P6\n160 144\n255\n");
    for (uint32_t pixel : seen.pixels) {
      std::fputc(int(pixel >> 16 & 0xFF), out);
      std::fputc(int(pixel >> 8 & 0xFF), out);
      std::fputc(int(pixel & 0xFF), out);
    }
    std::fclose(out);
  }
}

inline void expect_screen_picture(const ScreenPicture& screen, const SeenScreen& picture, const char* model) {
  SCOPED_TRACE(screen.name);
  if (const char* folder = std::getenv("QV_SCREEN_PICTURES_DIR")) write_picture(folder, screen.name, model, picture);
  ASSERT_EQ(picture.pixels.size(), size_t(QV_SCREEN_PIXELS)) << "frame " << picture.frame;
  EXPECT_GT(colours_in(picture.pixels), 1u) << "frame " << picture.frame;
  EXPECT_GE(distinct_cells(picture.pixels), size_t(screen.distinct_cells)) << "frame " << picture.frame;
  for (int tile : picture.blank_tiles) {
    EXPECT_TRUE(screen.blank_tiles.count(tile))
        << "frame " << picture.frame << ": a cell over tile " << std::hex << tile << ", which nothing drew";
  }
  for (int tile : picture.blank_sprite_tiles) {
    ADD_FAILURE() << "frame " << picture.frame << ": a sprite of tile " << std::hex << tile << ", which nothing drew";
  }
}
