# The stand-in's graphics: qv_tiles turns the tile sources of this folder into
# the two-plane run-length streams (NAME.bin) that the banks' sources take with
# incbin and, for the sources whose tiles frames and block tables name, the
# tile names (NAMES: an include of constants, one per image) that
# tolvermoor.asm includes. Both land in TOLVERMOOR_GRAPHICS_DIR; the assembler
# finds them there, and TOLVERMOOR_GRAPHICS lists them for its dependencies.

set(TOLVERMOOR_GRAPHICS_DIR ${CMAKE_CURRENT_BINARY_DIR}/graphics)
set(TOLVERMOOR_GRAPHICS "")

# tolvermoor_tile_source_files(SOURCE OUT): the paths of SOURCE and of the
# sources it includes (an include names a source of this folder), which its
# stream is drawn from; a change to SOURCE configures again.
function(tolvermoor_tile_source_files source out)
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/graphics/${source})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  set(paths ${path})
  file(STRINGS ${path} includes REGEX "^[ \t]*include[ \t]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*include[ \t]+([^ \t;]+).*" "\\1" included ${line})
    tolvermoor_tile_source_files(${included} included_paths)
    list(APPEND paths ${included_paths})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# tolvermoor_tile_stream(NAME SOURCE TILES [FIRST_TILE N] [INDEX_MAP ABCD] [SPRITE_INDEX_MAP ABCD]
#                        [NAMES FILE] [FORMAT plain] [OVERRUN N] [STREAM_SIZE N]):
# the stream of a decoder window of TILES tiles, drawn by tile numbers from N;
# its sprites' colours mapped apart; plain instead of two-plane, with a further
# run of N bytes past the window, or of an exact size (qv_tiles --help).
function(tolvermoor_tile_stream name source tiles)
  cmake_parse_arguments(S "" "FIRST_TILE;INDEX_MAP;SPRITE_INDEX_MAP;NAMES;FORMAT;OVERRUN;STREAM_SIZE" "" ${ARGN})
  set(stream ${TOLVERMOOR_GRAPHICS_DIR}/${name}.bin)
  set(outputs ${stream})
  set(options --window ${tiles} -o ${stream})
  foreach(option FIRST_TILE INDEX_MAP SPRITE_INDEX_MAP FORMAT OVERRUN STREAM_SIZE)
    if(S_${option})
      string(TOLOWER ${option} flag)
      string(REPLACE "_" "-" flag ${flag})
      list(APPEND options --${flag} ${S_${option}})
    endif()
  endforeach()
  if(S_NAMES)
    list(APPEND options --names ${TOLVERMOOR_GRAPHICS_DIR}/${S_NAMES})
    list(APPEND outputs ${TOLVERMOOR_GRAPHICS_DIR}/${S_NAMES})
  endif()
  tolvermoor_tiles_command("${outputs}" "${options}" ${source} "Drawing the tile stream ${name}")
endfunction()

# tolvermoor_tile_names(NAMES SOURCE TILES FIRST_TILE): only the tile names
# (an include of constants) of a source that sheets include at tile
# FIRST_TILE, which their own names leave out.
function(tolvermoor_tile_names names source tiles first_tile)
  set(file ${TOLVERMOOR_GRAPHICS_DIR}/${names})
  tolvermoor_tiles_command(${file} "--window;${tiles};--first-tile;${first_tile};--names;${file}" ${source}
                           "Naming the tiles of ${source}")
endfunction()

# qv_tiles with OPTIONS on SOURCE, writing OUTPUTS, which TOLVERMOOR_GRAPHICS
# lists in the caller's caller.
macro(tolvermoor_tiles_command outputs options source comment)
  tolvermoor_tile_source_files(${source} sources)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVERMOOR_GRAPHICS_DIR}
    COMMAND qv_tiles_cli ${options} ${CMAKE_CURRENT_SOURCE_DIR}/graphics/${source}
    DEPENDS qv_tiles_cli ${sources}
    COMMENT "${comment}"
    VERBATIM)
  set(TOLVERMOOR_GRAPHICS ${TOLVERMOOR_GRAPHICS} ${outputs} PARENT_SCOPE)
endmacro()

# The levels' background: the monochrome model's streams write each colour as
# the index that the levels' BGP, D2, shows in that shade (index 1 white, 2 light
# grey, 0 dark grey, 3 black); the colour model's palettes go from light to dark.
set(levels_monochrome INDEX_MAP 1203)
tolvermoor_tile_stream(level_tiles1_colour level_tiles1.tiles 80 NAMES level_tiles1.inc)
tolvermoor_tile_stream(level_tiles1_monochrome level_tiles1.tiles 80 ${levels_monochrome})
tolvermoor_tile_stream(level_tiles2_colour level_tiles2.tiles 48 FIRST_TILE 0x50 NAMES level_tiles2.inc)
tolvermoor_tile_stream(level_tiles2_monochrome level_tiles2.tiles 48 FIRST_TILE 0x50 ${levels_monochrome})
tolvermoor_tile_stream(level_tiles2_alternative_colour level_tiles2_alternative.tiles 48 FIRST_TILE 0x50)
tolvermoor_tile_stream(level_tiles2_alternative_monochrome level_tiles2_alternative.tiles 48 FIRST_TILE 0x50
                       ${levels_monochrome})
# The road's levels (1, 25-29) take their walls and ground from tile set 2,
# each in one of three looks of the same layout: heath, cobbles and sand.
tolvermoor_tile_stream(heath_tiles2_colour level_tiles2_heath.tiles 48 FIRST_TILE 0x50 NAMES road_tiles2.inc)
foreach(look heath cobbles sand)
  if(NOT look STREQUAL heath)
    tolvermoor_tile_stream(${look}_tiles2_colour level_tiles2_${look}.tiles 48 FIRST_TILE 0x50)
  endif()
  tolvermoor_tile_stream(${look}_tiles2_monochrome level_tiles2_${look}.tiles 48 FIRST_TILE 0x50 ${levels_monochrome})
endforeach()
tolvermoor_tile_stream(level_tiles3_colour level_tiles3.tiles 32 FIRST_TILE 0xA0 NAMES level_tiles3.inc)
tolvermoor_tile_stream(level_tiles3_monochrome level_tiles3.tiles 32 FIRST_TILE 0xA0 ${levels_monochrome})

# Sprites, the same on both models (OBP0 D2 shows index 1 white, 2 light grey,
# 3 black): the player in 8000-89FF, its form in the alternate set 1 (its shirt
# and outline colours swapped), the object sets' objects, with the shapes of
# the kinds that have none of their own after them.
tolvermoor_tile_stream(player_tiles player.tiles 160 NAMES player_tiles.inc)
tolvermoor_tile_stream(player_form_tiles player.tiles 64 INDEX_MAP 0132)
tolvermoor_tile_stream(objects_a object_kinds_a.tiles 32 FIRST_TILE 0xC0 NAMES object_kinds_a.inc OVERRUN 4)
tolvermoor_tile_stream(objects_b object_kinds_b.tiles 32 FIRST_TILE 0xE0 NAMES object_kinds_b.inc)
# The second family's sets take one stream into 8A00-8FFF (38:4000 and
# 78:4000), the same objects at the same tile numbers.
tolvermoor_tile_stream(objects_second_family object_kinds_second_family.tiles 96 FIRST_TILE 0xA0)
tolvermoor_tile_names(objects_a.inc objects_a.tiles 32 0xC0)
tolvermoor_tile_names(objects_b.inc objects_b.tiles 32 0xE0)
# VRAM bank 1's 8000-89FF on the colour model, which nothing draws from.
tolvermoor_tile_stream(blank_tiles blank.tiles 160)

# The screen graphics of the scene screens, named by bank and address, each
# row the stream, its window in tiles, its source and the colour indices it
# draws that source with: the blocks of 8A00-8BFF the scene pictures, of
# 8C00-8FFF the objects' sprites (objects_a, objects_b) that the screens'
# actors show, of 9000-97FF the scenery that the screens' maps name (kit_a in
# 9000-94FF, kit_b in 9500-97FF, kit both). Each set keeps colour 0 (the
# sprites' clear, the sky) as index 0 on the colour model and as index 1, the
# white of BGP D2, in the backgrounds of the monochrome model, and a
# background's two halves draw with the same indices. Plain streams fill
# their block and end there; two-plane streams run on past their window,
# where the decoder stops.
set(scene_sources pictures scene_pictures.tiles objects_a objects_a.tiles objects_b objects_b.tiles
                  kit_a scene_kit_a.tiles kit_b scene_kit_b.tiles kit scene_kit.tiles)
# tolvermoor_scene_streams(FORMAT ROWS...): the streams of ROWS (stream, tiles,
# source, index map), plain or two-plane.
function(tolvermoor_scene_streams format)
  set(rows ${ARGN})
  while(rows)
    list(POP_FRONT rows stream tiles source map)
    list(FIND scene_sources ${source} at)
    math(EXPR at "${at} + 1")
    list(GET scene_sources ${at} file)
    if(format STREQUAL plain)
      tolvermoor_tile_stream(screen_tiles_${stream} ${file} ${tiles} INDEX_MAP ${map} FORMAT plain)
    else()
      tolvermoor_tile_stream(screen_tiles_${stream} ${file} ${tiles} INDEX_MAP ${map} OVERRUN 4)
    endif()
  endwhile()
  set(TOLVERMOOR_GRAPHICS ${TOLVERMOOR_GRAPHICS} PARENT_SCOPE)
endfunction()
tolvermoor_scene_streams(plain
  11_43e8 32 pictures 0123  11_4562 32 pictures 0132  11_46e0 32 pictures 0213  11_48a1 32 pictures 0231
  11_4b90 32 objects_a 0123  11_4d56 32 objects_a 0132  11_4efd 32 objects_a 0213
  11_5224 32 objects_b 0123  11_534a 32 objects_b 0132  11_54b5 32 objects_b 0213  11_57a3 32 objects_b 0231
  11_5636 32 objects_b 0312
  11_59a8 128 kit 0231  11_60ea 128 kit 0312)
tolvermoor_scene_streams(two-plane
  11_4a0f 32 pictures 0312  11_50bb 32 objects_a 0231  10_54bc 32 objects_a 0312  10_43ca 32 objects_a 0321
  3d_4563 32 objects_b 0321  3d_4d70 32 objects_b 0123  3d_6396 32 objects_b 0132
  0c_48ec 80 kit_a 0123  0c_4fb6 80 kit_a 0132  0c_5dcb 80 kit_a 0312  0c_6baf 80 kit_a 0321
  0c_6515 80 kit_a 1203  03_541e 80 kit_a 0213  03_4ccc 80 kit_a 0231  03_5b80 80 kit_a 1023
  3b_4000 80 kit_a 1032
  0c_53df 48 kit_b 0132  0c_4d35 48 kit_b 0123  0c_5909 48 kit_b 0123  0c_5680 48 kit_b 0123
  0c_627c 48 kit_b 0312  0c_7040 48 kit_b 0321  0c_699e 48 kit_b 1203  03_7128 48 kit_b 0123
  03_58c7 48 kit_b 0213  03_5155 48 kit_b 0231  03_5fc1 48 kit_b 1023  03_66fc 48 kit_b 1032)
tolvermoor_tile_stream(screen_tiles_11_58cf scene_frame.tiles 32 OVERRUN 4)
# The same screens' sets on the monochrome model, all two-plane streams, each
# twin of a colour-model set by block.
tolvermoor_scene_streams(two-plane
  51_43d4 32 pictures 0123  51_453d 32 pictures 0132  51_4686 32 pictures 0213  51_485f 32 pictures 0231
  51_49f8 32 pictures 0312
  51_4b79 32 objects_a 0123  51_4cfa 32 objects_a 0132  51_4eb3 32 objects_a 0213  51_4ffc 32 objects_a 0231
  50_5524 32 objects_a 0312  50_43ca 32 objects_a 0321
  51_519d 32 objects_b 0123  51_52be 32 objects_b 0132  51_544f 32 objects_b 0213  51_5761 32 objects_b 0231
  51_55d8 32 objects_b 0312  7d_456b 32 objects_b 0321  7d_4d80 32 objects_b 0123  7d_63de 32 objects_b 0132
  51_598b 128 kit 1230  51_609c 128 kit 1320
  4c_48e4 80 kit_a 1203  4c_4f9e 80 kit_a 1302  4c_5df3 80 kit_a 1023  4c_6bd7 80 kit_a 1032
  4c_652d 80 kit_a 1230  43_5406 80 kit_a 1320  43_4ca4 80 kit_a 1302  43_5b60 80 kit_a 1023
  7b_4000 80 kit_a 1032
  4c_53c7 48 kit_b 1302  4c_4d1d 48 kit_b 1203  4c_5931 48 kit_b 1203  4c_56a0 48 kit_b 1203
  4c_629c 48 kit_b 1023  4c_7058 48 kit_b 1032  4c_69c6 48 kit_b 1230  43_7120 48 kit_b 1203
  43_58a7 48 kit_b 1320  43_5125 48 kit_b 1302  43_5fb1 48 kit_b 1023  43_66e4 48 kit_b 1032)
tolvermoor_tile_stream(screen_tiles_51_58b2 scene_frame.tiles 32 OVERRUN 4)
# The full tile set of the family-2 screens and the totals screen (11:6583
# colour, plain, of the size its place holds; 51:67BD monochrome, two-plane,
# in the shades of BGP D2), its sprites in their own colours.
tolvermoor_tile_stream(screen_tiles_11_6583 full_tile_set.tiles 384 FORMAT plain)
tolvermoor_tile_stream(screen_tiles_51_67d8 full_tile_set.tiles 384 ${levels_monochrome} SPRITE_INDEX_MAP 0123)
# The counter screens' sets of the colour model: each mode's 384 tiles and the
# 160 that its demonstrations draw over their start, the same first tiles
# with colours 1 and 2 swapped, so that the actors keep their figures in the
# demonstration's colours.
tolvermoor_tile_stream(screen_tiles_15_4042 counter_screens.tiles 384 INDEX_MAP 0123 FORMAT plain STREAM_SIZE 4895
                       NAMES counter_screens.inc)
tolvermoor_tile_stream(screen_tiles_15_5361 counter_screens_first_tiles.tiles 160 INDEX_MAP 0213 FORMAT plain
                       STREAM_SIZE 2516 NAMES counter_screens_first_tiles.inc)
tolvermoor_tile_stream(screen_tiles_15_5d35 counter_screens.tiles 384 INDEX_MAP 0132 FORMAT plain STREAM_SIZE 5471)
tolvermoor_tile_stream(screen_tiles_15_7294 counter_screens_first_tiles.tiles 160 INDEX_MAP 0312 FORMAT plain
                       STREAM_SIZE 2450)
# The counter screens' sets of the monochrome model in the shades that BGP D2
# shows, light to dark, but for the order of the two greys in mode 1's sets,
# the demonstrations' again with colours 1 and 2 swapped.
tolvermoor_tile_stream(screen_tiles_55_4235 counter_screens.tiles 384 INDEX_MAP 1203 SPRITE_INDEX_MAP 0123 FORMAT plain
                       STREAM_SIZE 5083)
tolvermoor_tile_stream(screen_tiles_55_5610 counter_screens_first_tiles.tiles 160 INDEX_MAP 1023 SPRITE_INDEX_MAP 0213
                       STREAM_SIZE 2040)
tolvermoor_tile_stream(screen_tiles_55_5e09 counter_screens.tiles 384 INDEX_MAP 1023 SPRITE_INDEX_MAP 0123
                       STREAM_SIZE 4706)
tolvermoor_tile_stream(screen_tiles_55_7072 counter_screens_first_tiles.tiles 160 INDEX_MAP 1203 SPRITE_INDEX_MAP 0213
                       STREAM_SIZE 1479)
# Scene 6's revealed tiles, as they are, for each model.
tolvermoor_tile_stream(scene_6_revealed_tiles scene_frame.tiles 32 FORMAT raw)
tolvermoor_tile_stream(scene_6_revealed_tiles_monochrome scene_frame.tiles 32 INDEX_MAP 0213 FORMAT raw)
# Game state 16's two screens (bank 3F), plain streams of the sizes their
# places hold.
tolvermoor_tile_stream(screen_tiles_3f_5744 game_state_16_screens.tiles 256 FORMAT plain STREAM_SIZE 3353)
tolvermoor_tile_stream(screen_tiles_3f_64ae game_state_16_screens.tiles 256 INDEX_MAP 0312 FORMAT plain
                       STREAM_SIZE 2025)
# Game state 9's scenes, both models: the cursor's sprite tiles and the BG
# tiles of 8800 in one plain stream of the size its place holds.
tolvermoor_tile_stream(other_model_save_tiles other_model_save.tiles 384 FORMAT plain STREAM_SIZE 1256
                       NAMES other_model_save_tiles.inc)
# Game state 6's picture: the colour model's plain stream and the monochrome
# model's two-plane stream of one sheet, each of the size its bank gives it.
tolvermoor_tile_stream(state6_tiles_colour state6_picture.tiles 384 NAMES state6_picture.inc
                       FORMAT plain STREAM_SIZE 4691)
tolvermoor_tile_stream(state6_tiles_monochrome state6_picture.tiles 384 STREAM_SIZE 3485)
# Game state 0's backdrops, the full tile set 8000-97FF for each model, of the
# sizes their places hold.
tolvermoor_tile_stream(screen_tiles_22_43e1 game_state_0_backdrops.tiles 384 FORMAT plain STREAM_SIZE 4803
                       NAMES game_state_0_tiles.inc)
tolvermoor_tile_stream(screen_tiles_3f_4230 game_state_0_backdrops.tiles 384 FORMAT plain STREAM_SIZE 4767)
# The shared panel frame's names, for the maps of the sheets that include it
# at tile 01.
tolvermoor_tile_names(panel_frame.inc panel_frame.tiles 12 1)

# The tile set of the level entry, save, confirmation and pause screens
# (02:5771 colour, 42:52F1 monochrome, in the shades that BGP D2 shows, its
# sprites in those of OBP0 D2), with the shared font and tall digits; its tile
# names serve the screens' maps.
tolvermoor_tile_stream(menu_screens_colour menu_screens.tiles 384 FORMAT plain NAMES menu_screens.inc)
tolvermoor_tile_stream(menu_screens_monochrome menu_screens.tiles 384 ${levels_monochrome} SPRITE_INDEX_MAP 0123)
# The level-end screen's tiles (26:4146 colour, 66:5800 monochrome in the
# shades of BGP D2 and, its sprites, of OBP0 D2), plain streams of 4096 bytes
# decoded from 8800.
tolvermoor_tile_stream(level_end_colour level_end.tiles 256 FIRST_TILE 0x80 FORMAT plain NAMES level_end.inc)
tolvermoor_tile_stream(level_end_monochrome level_end.tiles 256 FIRST_TILE 0x80 FORMAT plain ${levels_monochrome}
                       SPRITE_INDEX_MAP 0123)
# The scene screens' scenery, which their maps name: its two parts' names.
tolvermoor_tile_names(scene_kit_a.inc scene_kit_a.tiles 80 0)
tolvermoor_tile_names(scene_kit_b.inc scene_kit_b.tiles 48 0x50)
# The screens' actors' figures, which the player's sheet and the sheets that
# include it draw from tile 22.
tolvermoor_tile_names(scene_figures.inc scene_figures.tiles 16 0x22)
# The level-selection map's tiles (02:4370 colour, 42:4000 monochrome), which
# the level-marks screen and game state 12's map load as well: one set drawn in
# the indices that both models' palettes show alike, 8000-97FF; its tile names
# serve the map's data.
tolvermoor_tile_stream(level_selection_map_colour level_selection_map.tiles 384 FORMAT plain
                       NAMES level_selection_map.inc)
tolvermoor_tile_stream(level_selection_map_monochrome level_selection_map.tiles 384)
# Game state 16's play screen (28:621A colour, 8000-8FFF; 68:4000 monochrome,
# 8000-97FF): its background and sprites; its tile names serve bank 28's maps
# and frames.
tolvermoor_tile_stream(game_state_16_play_screen_colour game_state_16_play_screen.tiles 256 FORMAT plain
                       NAMES game_state_16_play_screen.inc)
tolvermoor_tile_stream(game_state_16_play_screen_monochrome game_state_16_play_screen.tiles 384)
# The state-10 demonstration's sprite tiles (13:6FE2 colour, a plain stream;
# 13:73E0 monochrome, two-plane, of exactly its place: the decoder stops at
# 13:7652, before the last run and end byte).
tolvermoor_tile_stream(demonstration_sprites_colour demonstration_sprites.tiles 64 FORMAT plain)
tolvermoor_tile_stream(demonstration_sprites_monochrome demonstration_sprites.tiles 64 OVERRUN 1 STREAM_SIZE 630)
