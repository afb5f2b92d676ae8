# The stand-in's graphics: qv_tiles turns the tile sources of this folder into
# the two-plane run-length streams (NAME.bin) that the banks' sources take with
# incbin and, for the sources whose tiles frames and block tables name, the
# tile names (NAMES: an include of constants, one per image) that
# tolvermoor.asm includes. Both land in TOLVERMOOR_GRAPHICS_DIR; the assembler
# finds them there, and TOLVERMOOR_GRAPHICS lists them for its dependencies.

set(TOLVERMOOR_GRAPHICS_DIR ${CMAKE_CURRENT_BINARY_DIR}/graphics)
set(TOLVERMOOR_GRAPHICS "")

# tolvermoor_tile_stream(NAME SOURCE TILES [FIRST_TILE N] [INDEX_MAP ABCD] [NAMES FILE]
#                        [FORMAT plain] [OVERRUN N] [STREAM_SIZE N]):
# the stream of a decoder window of TILES tiles, drawn by tile numbers from N;
# plain instead of two-plane, with a further run of N bytes past the window, or
# of an exact size (qv_tiles --help).
function(tolvermoor_tile_stream name source tiles)
  cmake_parse_arguments(S "" "FIRST_TILE;INDEX_MAP;NAMES;FORMAT;OVERRUN;STREAM_SIZE" "" ${ARGN})
  set(stream ${TOLVERMOOR_GRAPHICS_DIR}/${name}.bin)
  set(outputs ${stream})
  set(options --window ${tiles})
  if(S_FIRST_TILE)
    list(APPEND options --first-tile ${S_FIRST_TILE})
  endif()
  if(S_INDEX_MAP)
    list(APPEND options --index-map ${S_INDEX_MAP})
  endif()
  foreach(option FORMAT OVERRUN STREAM_SIZE)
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
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVERMOOR_GRAPHICS_DIR}
    COMMAND qv_tiles_cli ${options} -o ${stream} ${CMAKE_CURRENT_SOURCE_DIR}/graphics/${source}
    DEPENDS qv_tiles_cli ${CMAKE_CURRENT_SOURCE_DIR}/graphics/${source}
    COMMENT "Drawing the tile stream ${name}"
    VERBATIM)
  set(TOLVERMOOR_GRAPHICS ${TOLVERMOOR_GRAPHICS} ${outputs} PARENT_SCOPE)
endfunction()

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
tolvermoor_tile_stream(level_tiles3_colour level_tiles3.tiles 32 FIRST_TILE 0xA0 NAMES level_tiles3.inc)
tolvermoor_tile_stream(level_tiles3_monochrome level_tiles3.tiles 32 FIRST_TILE 0xA0 ${levels_monochrome})

# Sprites, the same on both models (OBP0 D2 shows index 1 white, 2 light grey,
# 3 black): the player in 8000-89FF, its form in the alternate set 1 (its shirt
# and outline colours swapped), the objects of level 0's object set.
tolvermoor_tile_stream(player_tiles player.tiles 160 NAMES player_tiles.inc)
tolvermoor_tile_stream(player_form_tiles player.tiles 64 INDEX_MAP 0132)
tolvermoor_tile_stream(objects_a objects_a.tiles 32 FIRST_TILE 0xC0 NAMES objects_a.inc OVERRUN 4)
tolvermoor_tile_stream(objects_b objects_b.tiles 32 FIRST_TILE 0xE0 NAMES objects_b.inc)
# VRAM bank 1's 8000-89FF on the colour model, which nothing draws from.
tolvermoor_tile_stream(blank_tiles blank.tiles 160)

# The screen graphics of the scene and counter screens (colour model), named
# by bank and address: each set draws the scene pictures with colour indices
# of its own. Plain streams fill their block and end there; two-plane streams
# run on past their window, where the decoder stops.
set(screen_tiles_plain_32 11_43e8 0123 11_4562 0132 11_46e0 0213 11_48a1 0231 11_4b90 0312 11_4d56 0321
                          11_4efd 1023 11_5224 2301 11_534a 1203 11_54b5 1230 11_57a3 1302 11_5636 1320)
while(screen_tiles_plain_32)
  list(POP_FRONT screen_tiles_plain_32 stream map)
  tolvermoor_tile_stream(screen_tiles_${stream} scene_pictures.tiles 32 INDEX_MAP ${map} FORMAT plain)
endwhile()
set(screen_tiles_two_plane 11_4a0f 32 2013 11_50bb 32 2031 10_54bc 32 2103 10_43ca 32 2130 3d_4563 32 2310
                           3d_4d70 32 3012 3d_6396 32 3021
                           0c_48ec 80 3102 0c_4fb6 80 3120 0c_5dcb 80 3201 0c_6baf 80 3210 0c_6515 80 0123
                           03_541e 80 0132 03_4ccc 80 0213 03_5b80 80 0231 3b_4000 80 0312
                           0c_53df 48 0321 0c_4d35 48 1023 0c_5909 48 1032 0c_5680 48 1203 0c_627c 48 1230
                           0c_7040 48 1302 0c_699e 48 1320 03_7128 48 2013 03_58c7 48 2031 03_5155 48 2103
                           03_5fc1 48 2130 03_66fc 48 2301)
while(screen_tiles_two_plane)
  list(POP_FRONT screen_tiles_two_plane stream tiles map)
  tolvermoor_tile_stream(screen_tiles_${stream} scene_pictures.tiles ${tiles} INDEX_MAP ${map} OVERRUN 4)
endwhile()
tolvermoor_tile_stream(screen_tiles_11_58cf scene_frame.tiles 32 OVERRUN 4)
tolvermoor_tile_stream(screen_tiles_11_59a8 scene_pictures.tiles 128 INDEX_MAP 3012 FORMAT plain)
tolvermoor_tile_stream(screen_tiles_11_60ea scene_pictures.tiles 128 INDEX_MAP 3021 FORMAT plain)
# The same screens' sets on the monochrome model, all two-plane streams that
# run on past their window, each drawn with the colour indices of its
# colour-model twin.
set(screen_tiles_monochrome 51_43d4 32 0123 51_453d 32 0132 51_4686 32 0213 51_485f 32 0231 51_49f8 32 2013
                            51_4b79 32 0312 51_4cfa 32 0321 51_4eb3 32 1023 51_4ffc 32 2031
                            51_519d 32 2301 51_52be 32 1203 51_544f 32 1230 51_5761 32 1302 51_55d8 32 1320
                            51_598b 128 3012 51_609c 128 3021
                            50_5524 32 2103 50_43ca 32 2130 7d_456b 32 2310 7d_4d80 32 3012 7d_63de 32 3021
                            4c_48e4 80 3102 4c_4f9e 80 3120 4c_5df3 80 3201 4c_6bd7 80 3210 4c_652d 80 0123
                            43_5406 80 0132 43_4ca4 80 0213 43_5b60 80 0231 7b_4000 80 0312
                            4c_53c7 48 0321 4c_4d1d 48 1023 4c_5931 48 1032 4c_56a0 48 1203 4c_629c 48 1230
                            4c_7058 48 1302 4c_69c6 48 1320 43_7120 48 2013 43_58a7 48 2031 43_5125 48 2103
                            43_5fb1 48 2130 43_66e4 48 2301)
while(screen_tiles_monochrome)
  list(POP_FRONT screen_tiles_monochrome stream tiles map)
  tolvermoor_tile_stream(screen_tiles_${stream} scene_pictures.tiles ${tiles} INDEX_MAP ${map} OVERRUN 4)
endwhile()
tolvermoor_tile_stream(screen_tiles_51_58b2 scene_frame.tiles 32 OVERRUN 4)
# The full tile set of the family-2 screens and the counter screens' sets, of
# the sizes their places hold.
tolvermoor_tile_stream(screen_tiles_11_6583 scene_pictures.tiles 384 INDEX_MAP 3102 FORMAT plain)
# The monochrome model's full tile set (51:67BD), two-plane, in the shades of BGP D2.
tolvermoor_tile_stream(screen_tiles_51_67d8 scene_pictures.tiles 384 ${levels_monochrome})
tolvermoor_tile_stream(screen_tiles_15_4042 scene_pictures.tiles 384 INDEX_MAP 3120 FORMAT plain STREAM_SIZE 4895)
tolvermoor_tile_stream(screen_tiles_15_5361 scene_frame.tiles 160 INDEX_MAP 3201 FORMAT plain STREAM_SIZE 2516)
tolvermoor_tile_stream(screen_tiles_15_5d35 scene_pictures.tiles 384 INDEX_MAP 3210 FORMAT plain STREAM_SIZE 5471)
tolvermoor_tile_stream(screen_tiles_15_7294 scene_frame.tiles 160 INDEX_MAP 2310 FORMAT plain STREAM_SIZE 2450)
# The counter screens' sets of the monochrome model in the shades that BGP D2
# shows, light to dark, but for the order of the two greys in mode 1's sets.
tolvermoor_tile_stream(screen_tiles_55_4235 scene_pictures.tiles 384 INDEX_MAP 1203 FORMAT plain STREAM_SIZE 5083)
tolvermoor_tile_stream(screen_tiles_55_5610 scene_frame.tiles 160 INDEX_MAP 1203 STREAM_SIZE 2040)
tolvermoor_tile_stream(screen_tiles_55_5e09 scene_pictures.tiles 384 INDEX_MAP 1023 STREAM_SIZE 4706)
tolvermoor_tile_stream(screen_tiles_55_7072 scene_frame.tiles 160 INDEX_MAP 1023 STREAM_SIZE 1479)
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
tolvermoor_tile_stream(screen_tiles_22_43e1 game_state_0_backdrops.tiles 384 FORMAT plain STREAM_SIZE 4803)
tolvermoor_tile_stream(screen_tiles_3f_4230 game_state_0_backdrops.tiles 384 FORMAT plain STREAM_SIZE 4767)
# The level-selection map's tiles (02:4370 colour, 42:4000 monochrome), which
# the level-marks screen and game state 12's map load as well: one set drawn in
# the indices that both models' palettes show alike, 8000-97FF; its tile names
# serve the map's data.
tolvermoor_tile_stream(level_selection_map_colour level_selection_map.tiles 384 FORMAT plain
                       NAMES level_selection_map.inc)
tolvermoor_tile_stream(level_selection_map_monochrome level_selection_map.tiles 384)
