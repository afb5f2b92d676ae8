# The stand-in's graphics: qv_tiles turns the tile sources of this folder into
# the two-plane run-length streams (NAME.bin) that the banks' sources take with
# incbin and, for the sources whose tiles frames and block tables name, the
# tile names (NAMES: an include of constants, one per image) that
# tolvermoor.asm includes. Both land in TOLVERMOOR_GRAPHICS_DIR; the assembler
# finds them there, and TOLVERMOOR_GRAPHICS lists them for its dependencies.

set(TOLVERMOOR_GRAPHICS_DIR ${CMAKE_CURRENT_BINARY_DIR}/graphics)
set(TOLVERMOOR_GRAPHICS "")

# tolvermoor_tile_stream(NAME SOURCE TILES [FIRST_TILE N] [INDEX_MAP ABCD] [NAMES FILE]):
# the stream of a decoder window of TILES tiles, drawn by tile numbers from N.
function(tolvermoor_tile_stream name source tiles)
  cmake_parse_arguments(S "" "FIRST_TILE;INDEX_MAP;NAMES" "" ${ARGN})
  set(stream ${TOLVERMOOR_GRAPHICS_DIR}/${name}.bin)
  set(outputs ${stream})
  set(options --window ${tiles})
  if(S_FIRST_TILE)
    list(APPEND options --first-tile ${S_FIRST_TILE})
  endif()
  if(S_INDEX_MAP)
    list(APPEND options --index-map ${S_INDEX_MAP})
  endif()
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
tolvermoor_tile_stream(objects_a objects_a.tiles 32 FIRST_TILE 0xC0 NAMES objects_a.inc)
tolvermoor_tile_stream(objects_b objects_b.tiles 32 FIRST_TILE 0xE0 NAMES objects_b.inc)
# VRAM bank 1's 8000-89FF on the colour model, which nothing draws from.
tolvermoor_tile_stream(blank_tiles blank.tiles 160)

# The test screen (BGP E4 shows each index as its own shade).
tolvermoor_tile_stream(test_screen_tiles test_screen.tiles 64 NAMES test_screen_tiles.inc)
tolvermoor_tile_stream(test_screen_digits test_screen_digits.tiles 32 FIRST_TILE 0xA0 NAMES test_screen_digits.inc)
