#pragma once
// The screens whose pictures the program check judges (its table of cases):
// each by name, the distinct 8x8 cells its frame shows at least, and the tiles
// its maps name that are blank on purpose (their 16 bytes zero on the colour
// model; on the monochrome model blank tiles are drawn in the white of BGP
// D2, which is not zero).

#include <set>
#include <string>

struct ScreenPicture {
  std::string name;
  int distinct_cells;
  std::set<int> blank_tiles;
};

// The blank tiles of the menu screens' tile set: the space of the font, the
// fill of the map and the fill of the map at 9C00 (graphics/menu_screens.tiles).
inline const std::set<int> kMenuScreenBlanks = {0x20, 0x7F, 0xFF};
// The sky of the scene screens and of the counter screens, which draw their
// landscape with the same scenery (graphics/scene_kit_a.tiles).
inline const std::set<int> kSceneBlanks = {0x04};
// The sky and the price rows' unmarked blank of the counter screens
// (graphics/scene_kit_a.tiles).
inline const std::set<int> kCounterScreenBlanks = {0x04, 0x1F};
// The sky and the blank of the text on the screens at the end of the scenes
// and on the totals screen (graphics/full_tile_set.tiles).
inline const std::set<int> kClosingBlanks = {0x04, 0x1F, 0x40};
// The blank border of the copy-the-moves game's screens
// (graphics/game_state_16_screens.tiles, game_state_16_play_screen.tiles).
inline const std::set<int> kCopyTheMovesBlanks = {0xFF};
// Level 0's sky (graphics/level_tiles1.tiles).
inline const std::set<int> kLevelSky = {0x04};

inline const ScreenPicture kScreenPictures[] = {
    {"intro's first scene", 12, {0x7F}},
    {"intro's title scene", 12, {0x7F}},
    {"title menu", 12, {0x20, 0x7F, 0xFF}},
    {"opening scene 1", 20, kSceneBlanks},
    {"opening scene 2", 20, kSceneBlanks},
    {"opening scene 3", 20, kSceneBlanks},
    {"opening scene 4", 20, kSceneBlanks},
    {"opening scene 5", 20, kSceneBlanks},
    {"opening scene 6", 20, kSceneBlanks},
    {"opening scene 7", 20, kSceneBlanks},
    {"level 0 entry screen", 40, kMenuScreenBlanks},
    {"level 0", 8, kLevelSky},
    {"level end", 24, {0x20, 0x7F}},
    {"counter screen", 16, kCounterScreenBlanks},
    // Slid down to the board of the level marks: its frame and empty places,
    // then with levels won their marks too.
    {"number grid's level marks", 10, kCounterScreenBlanks},
    {"number grid's level marks, levels won", 22, kCounterScreenBlanks},
    {"save screen", 12, kMenuScreenBlanks},
    {"saved screen", 12, kMenuScreenBlanks},
    {"level 1 entry screen", 40, kMenuScreenBlanks},
    {"pause menu", 30, kMenuScreenBlanks},
    // No level is marked yet: the sky, its clouds and the ground.
    {"pause menu's level marks", 33, {}},
    // The board of the marks under the sky: empty, with levels won, and with
    // every level won.
    {"level-marks window", 14, kSceneBlanks},
    {"level-marks window, levels won", 30, kSceneBlanks},
    {"level-marks window, every level won", 60, kSceneBlanks},
    {"level-selection map", 24, {}},
    {"map's confirmation", 16, kMenuScreenBlanks},
    {"card game's cards", 48, kCounterScreenBlanks},
    {"card game", 40, kCounterScreenBlanks},
    {"scene 1 after a level", 20, kSceneBlanks},
    {"closing screen", 12, kClosingBlanks},
    {"closing screen's final section", 12, kClosingBlanks},
    {"totals screen", 8, kClosingBlanks},
    {"copy-the-moves menu", 12, kCopyTheMovesBlanks},
    {"copy-the-moves play screen", 12, kCopyTheMovesBlanks},
    {"scene 6 after a level", 20, kSceneBlanks},
};

// The screens that the play-through passes beyond those above, judged on its
// replay.
inline const ScreenPicture kRoadScreenPictures[] = {
    {"card game", 30, kCounterScreenBlanks},
    {"scene 2", 20, kSceneBlanks},
    {"level-selection map", 20, {}},
};
