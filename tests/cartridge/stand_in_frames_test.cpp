// The stand-in's metasprite frames: the player's frame tables of bank 04 and
// the objects' tables of the sprite banks 2F and 39 name frames of the tiles
// that the tile sources of cartridge/graphics/ draw, each as the states and
// templates that show it want it: facing their way, in their order.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "tiles/tile_source.h"

namespace {

constexpr int kFlipX = 0x20;

struct Sprite {
  int dy, dx, tile, attributes;
  bool operator==(const Sprite&) const = default;
};
using Frame = std::vector<Sprite>;

std::ostream& operator<<(std::ostream& out, const Sprite& s) {
  return out << "{" << s.dy << ", " << s.dx << ", " << s.tile << ", " << s.attributes << "}";
}

// The first tile of each image of a tile source, by name.
std::map<std::string, int> tile_names(const std::string& source, const QVTileWindow& window) {
  const QVTiles tiles = qv_read_tiles_file(std::string(QV_SOURCE_DIR) + "/cartridge/graphics/" + source, window);
  EXPECT_TRUE(tiles.errors.empty()) << source;
  std::map<std::string, int> names;
  for (const QVTileImage& image : tiles.images) names[image.name] = image.tile;
  return names;
}

// Frame `frame` of the frame-pointer table at `table` of ROM bank `bank`.
Frame frame_of(int bank, uint16_t table, int frame) {
  Frame sprites;
  for (uint16_t entry = rom_word(bank, table + 2 * frame); rom_byte(bank, entry) != 0x80 && sprites.size() < 40;
       entry += 4) {
    sprites.push_back({int8_t(rom_byte(bank, entry)), int8_t(rom_byte(bank, entry + 1)), rom_byte(bank, entry + 2),
                       rom_byte(bank, entry + 3)});
  }
  return sprites;
}

// Two 8x16 sprites side by side, `top` rows above the origin, left of it and
// from it: an image's two columns as drawn or mirrored.
Frame pair(int top, int image, bool mirrored = false) {
  if (mirrored) return {{top, -8, image + 2, kFlipX}, {top, 0, image, kFlipX}};
  return {{top, -8, image, 0}, {top, 0, image + 2, 0}};
}

Frame operator+(Frame a, const Frame& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The player's figure: its body over its legs, its feet on the origin.
Frame figure(const std::map<std::string, int>& tiles, const char* body, const char* legs, bool left) {
  return pair(-24, tiles.at(body), left) + pair(-8, tiles.at(legs), left);
}

TEST(StandInFrames, PlayerStandsAndWalksFacingEitherWay) {
  const std::map<std::string, int> t = tile_names("player.tiles", {160, 0x00});
  for (const uint16_t table : {uint16_t(0x42BD), uint16_t(0x42FD)}) {  // monochrome, colour
    SCOPED_TRACE(table);
    for (const bool left : {true, false}) {
      const int first_walk = left ? 3 : 7;
      EXPECT_EQ(frame_of(4, table, left ? 0 : 2), figure(t, "PLAYER_BODY", "PLAYER_LEGS", left));
      EXPECT_EQ(frame_of(4, table, first_walk), figure(t, "PLAYER_BODY", "PLAYER_LEGS_STRIDE", left));
      EXPECT_EQ(frame_of(4, table, first_walk + 1), figure(t, "PLAYER_BODY", "PLAYER_LEGS", left));
      EXPECT_EQ(frame_of(4, table, first_walk + 2), figure(t, "PLAYER_BODY", "PLAYER_LEGS_STEP", left));
      EXPECT_EQ(frame_of(4, table, left ? 0x19 : 0x1A), figure(t, "PLAYER_BODY_ARMS_UP", "PLAYER_LEGS_TUCKED", left));
      EXPECT_EQ(frame_of(4, table, left ? 0x0B : 0x0E), pair(-16, t.at("PLAYER_BODY"), left)) << "crouching";
    }
    EXPECT_EQ(frame_of(4, table, 1), figure(t, "PLAYER_FRONT_BODY", "PLAYER_FRONT_LEGS", false));
  }
}

// Every frame 0-31 of every table that the player's states name is the
// figure: a body and, unless crouching, legs, of the player's tiles only.
TEST(StandInFrames, EveryFrameOfThePlayersTablesIsTheFigure) {
  const std::map<std::string, int> t = tile_names("player.tiles", {160, 0x00});
  std::vector<int> bodies, legs;
  for (const auto& [name, tile] : t) (name.find("LEGS") != std::string::npos ? legs : bodies).push_back(tile);
  const auto is_one_of = [](const std::vector<int>& tiles, int tile) {
    for (int first : tiles) {
      if (tile == first || tile == first + 2) return true;
    }
    return false;
  };
  for (const uint16_t table : {0x4689, 0x42BD, 0x42FD, 0x4A7D, 0x4DCB, 0x4E0B, 0x5269, 0x53D2, 0x54F9, 0x5611, 0x574F,
                               0x59DC, 0x5CD1, 0x5EA6, 0x6089, 0x6293, 0x643C, 0x6653, 0x6768, 0x69C4, 0x6B58}) {
    for (int frame = 0; frame < 32; ++frame) {
      SCOPED_TRACE(testing::Message() << std::hex << table << " frame " << frame);
      const Frame sprites = frame_of(4, table, frame);
      ASSERT_TRUE(sprites.size() == 2 || sprites.size() == 4);
      for (const Sprite& s : sprites) {
        EXPECT_TRUE(s.dy == -8 ? is_one_of(legs, s.tile) : is_one_of(bodies, s.tile)) << s;
      }
    }
  }
}

// The objects' tables at the addresses their templates and code name, in both
// sprite banks: the empty and the tune object's outline, the pickups' spin,
// the defeat puff, the still sprite object's barrel, the liftable block's crate
// and stone; each object's bottom centre on its position.
TEST(StandInFrames, ObjectFramesInBothSpriteBanks) {
  std::map<std::string, int> t = tile_names("objects_a.tiles", {32, 0xC0});
  t.merge(tile_names("objects_b.tiles", {32, 0xE0}));
  const auto coin = [&](const char* image, int attributes) { return Frame{{-16, -4, t.at(image), attributes}}; };
  struct Case {
    uint16_t table;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {0x4000, {pair(-16, t.at("OUTLINE"))}},
      {0x4003, {coin("COIN", 0), coin("COIN_TURNING", 0), coin("COIN_EDGE", 0), coin("COIN_TURNING", kFlipX)}},
      {0x4023,
       {pair(-16, t.at("PUFF_SMALL")), pair(-16, t.at("PUFF_MEDIUM")), pair(-16, t.at("PUFF_LARGE")),
        pair(-16, t.at("PUFF_LARGE")), pair(-16, t.at("PUFF_MEDIUM")), pair(-16, t.at("PUFF_SMALL"))}},
      {0x4084, {pair(-16, t.at("OUTLINE"))}},
      {0x40D0, {pair(-16, t.at("BARREL"))}},
      {0x40DB, {pair(-16, t.at("CRATE")), pair(-16, t.at("STONE"))}},
  };
  for (const int bank : {0x2F, 0x39}) {
    for (const Case& c : cases) {
      for (size_t frame = 0; frame < c.frames.size(); ++frame) {
        EXPECT_EQ(frame_of(bank, c.table, int(frame)), c.frames[frame])
            << std::hex << "bank " << bank << " table " << c.table << " frame " << frame;
      }
    }
  }
}

}  // namespace
