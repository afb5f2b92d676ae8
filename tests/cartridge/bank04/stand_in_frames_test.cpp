// The stand-in's metasprite frames: the player's frame tables of bank 04 and
// the objects' tables of the sprite banks 2F and 39 name frames of the tiles
// that the tile sources of cartridge/graphics/ draw, each as the states and
// templates that show it want it: facing their way, in their order; no
// template of bank 3E starts on an empty entry of its table.

#include <gtest/gtest.h>

#include <cstdlib>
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

// Whether frame `frame` of the table at `table` of sprite bank `bank` is one
// the objects can show: 1 to 8 sprites within 32 pixels of the origin, ended
// by 0x80, each naming tiles that a level's sprite streams draw (`drawn`, by
// tile number); the tables the banks share with the screens' actors name the
// actors' figures, which the player's stream draws.
testing::AssertionResult shows_a_frame(int bank, uint16_t table, int frame, const std::vector<bool>& drawn) {
  const uint16_t address = rom_word(bank, table + 2 * frame);
  if (address < 0x4000) return testing::AssertionFailure() << "a pointer to " << address;
  const Frame sprites = frame_of(bank, table, frame);
  if (sprites.empty() || sprites.size() > 8 || rom_byte(bank, address + 4 * sprites.size()) != 0x80) {
    return testing::AssertionFailure() << sprites.size() << " sprites, no end";
  }
  for (const Sprite& s : sprites) {
    if (std::abs(s.dy) > 32 || std::abs(s.dx) > 32 || (!drawn[s.tile & 0xFE] && !drawn[s.tile | 1])) {
      return testing::AssertionFailure() << "sprite " << s;
    }
  }
  return testing::AssertionSuccess();
}

// Which tiles a level's sprite streams draw for sprite bank `bank`'s family
// of object sets: the player's with the actors' figures (00-9F) and the sets'
// objects (streams A and B from C0 for bank 2F, the one stream from A0 for
// bank 39).
std::vector<bool> drawn_sprite_tiles(int bank) {
  std::vector<bool> drawn(0x100, false);
  const auto draw = [&](const char* source, int tiles, int first) {
    const QVTiles read = qv_read_tiles_file(std::string(QV_SOURCE_DIR) + "/cartridge/graphics/" + source, {tiles, first});
    EXPECT_TRUE(read.errors.empty()) << source;
    for (size_t byte = 0; byte < read.bytes.size(); ++byte) drawn[first + byte / 16] = drawn[first + byte / 16] || read.bytes[byte];
  };
  draw("player.tiles", 160, 0x00);
  if (bank == 0x39) {
    draw("object_kinds_second_family.tiles", 96, 0xA0);
  } else {
    draw("object_kinds_a.tiles", 32, 0xC0);
    draw("object_kinds_b.tiles", 32, 0xE0);
  }
  return drawn;
}

// Both sprite banks' drawn tiles, by bank.
std::map<int, std::vector<bool>> drawn_sprite_tiles() {
  return {{0x2F, drawn_sprite_tiles(0x2F)}, {0x39, drawn_sprite_tiles(0x39)}};
}

// Every template of bank 3E (the level templates 427D-468C, the offset child
// templates 468D-4B66 and the child templates 4B67-4DB2, with their frame
// and frame table where each format keeps them) starts on a frame of its
// table that the objects can show, in both sprite banks: a set of either
// family can list a level template, and a child is drawn from its parent's.
TEST(StandInFrames, EveryTemplateStartsOnAFrameInBothSpriteBanks) {
  struct Area {
    uint16_t first, end;
    int size, frame_at, table_at;
  };
  const std::map<int, std::vector<bool>> drawn = drawn_sprite_tiles();
  for (const Area& area : {Area{0x427D, 0x468D, 10, 3, 5}, Area{0x468D, 0x4B67, 23, 9, 11}, Area{0x4B67, 0x4DB3, 21, 7, 9}}) {
    for (uint16_t t = area.first; t < area.end; t = uint16_t(t + area.size)) {
      for (const int bank : {0x2F, 0x39}) {
        EXPECT_TRUE(shows_a_frame(bank, rom_word(0x3E, t + area.table_at), rom_byte(0x3E, t + area.frame_at),
                                  drawn.at(bank)))
            << std::hex << "template " << t << " in bank " << bank;
      }
    }
  }
}

// The tables of the kinds drawn as figures, flyers, blocks and slabs hold
// every frame that their kinds show, as many as their kinds' descriptions
// count, in both sprite banks.
TEST(StandInFrames, TheFiguresAndShapesTablesHoldEveryFrameOfTheirKinds) {
  struct Table {
    uint16_t address;
    int frames;
  };
  const Table tables[] = {
      {0x40F1, 14},  // the walker of type 0x01
      {0x4414, 18},  // the ground walker of type 0x03
      {0x44D0, 13},  // the alarm object of type 0x04 and its child's effect
      {0x4617, 20},  // the lurker of type 0x05
      {0x48A9, 9},   // the heavy block, the knocked objects and the floating platform
      {0x4B4B, 20},  // the swimmer of type 0x0C
      {0x4C65, 15},  // the rising carrier of type 0x0E
      {0x4E02, 20},  // the lifting pair, the hovering droppers and the falling blocks
      {0x50BB, 16},  // the patrolling walker of type 0x15
      {0x531F, 9},   // the vanishing idler of type 0x17
      {0x5358, 40},  // the lifting flyer of type 0x38 and its arena
      {0x5624, 18},  // the charging patroller of type 0x19
      {0x5710, 5},   // the stunnable idler of type 0x1A
      {0x5757, 20},  // the lobbing thrower of type 0x1B and its projectile
      {0x58E0, 18},  // the patrolling thrower of type 0x1C and its projectile
      {0x5C8C, 8},   // the carrier of type 0x22
      {0x692F, 4},   // the drifters of type 0x1E and their circler
      {0x695B, 4},   // the patrols of types 0x1F and 0x11 and their circler
      {0x6A3D, 8},   // the sinking block of type 0x07 and its splash
      {0x6F26, 12},  // the splitting walker of type 0x0C and its projectile
      {0x708F, 6},   // the falling ledges of type 0x17
      {0x70E9, 6},
  };
  const std::map<int, std::vector<bool>> drawn = drawn_sprite_tiles();
  for (const Table& table : tables) {
    for (int frame = 0; frame < table.frames; ++frame) {
      for (const int bank : {0x2F, 0x39}) {
        EXPECT_TRUE(shows_a_frame(bank, table.address, frame, drawn.at(bank)))
            << std::hex << "table " << table.address << " frame " << frame << " in bank " << bank;
      }
    }
  }
}

}  // namespace
