; SYNTHETIC data: the window map of the pause menu's level-marks screen and its
; attributes, run-length streams of 1024 cells each (a 32 x 32 map at 9C00 row
; by row; 00:2BCC), in the level-selection map's tiles. A row of trees stands
; above a path that rings the visible 20 x 18 cells: along rows 2-3 through the
; castle between the sites of levels 0 and 1, down columns 0-1 and 18-19 and
; along rows 16-17. Inside it lies the grass of the grid where each finished
; level's picture is drawn (rows 4-15, columns 2-17); the cells right of and
; below the visible ones are grass. Attributes (colour model): the ground's
; palette 4, the castle's stone 7 (bank 02's palettes).

MARKS_PALETTE_GROUND equ 4
MARKS_PALETTE_STONE equ 7

; Five trees side by side: their top tiles (PART 0) or their bottom ones (2).
five_trees macro part
  db MAP_TREE + part, MAP_TREE + part + 1, MAP_TREE + part, MAP_TREE + part + 1
  db MAP_TREE + part, MAP_TREE + part + 1, MAP_TREE + part, MAP_TREE + part + 1
  db MAP_TREE + part, MAP_TREE + part + 1
  endm

; A row of the grid: grass between the ring's paths down columns 0-1 and 18-19.
grid_row macro
  db $82, MAP_PATH_LEFT, MAP_PATH_RIGHT, 16, MAP_GRASS
  db $82, MAP_PATH_LEFT, MAP_PATH_RIGHT, 12, MAP_GRASS
  endm

; The tile map, 1024 cells.
  org $4000
  db $80 + 20                                                    ; row 0: trees
  five_trees 0
  five_trees 0
  db 12, MAP_GRASS
  db $80 + 20                                                    ; row 1
  five_trees 2
  five_trees 2
  db 12, MAP_GRASS
  db $81, MAP_PATH_END_TOP_LEFT, 8, MAP_PATH_TOP                ; row 2
  db $82, MAP_CASTLE, MAP_CASTLE + 1
  db 8, MAP_PATH_TOP, $81, MAP_PATH_END_TOP_RIGHT, 12, MAP_GRASS
  db $82, MAP_PATH_LEFT, MAP_PATH_CORNER_BOTTOM_RIGHT           ; row 3
  db 7, MAP_PATH_BOTTOM, $82, MAP_CASTLE + 2, MAP_CASTLE + 3, 7, MAP_PATH_BOTTOM
  db $82, MAP_PATH_CORNER_BOTTOM_LEFT, MAP_PATH_RIGHT, 12, MAP_GRASS
  grid_row                                                       ; rows 4-15
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  grid_row
  db $82, MAP_PATH_LEFT, MAP_PATH_CORNER_TOP_RIGHT, 16, MAP_PATH_TOP ; row 16
  db $82, MAP_PATH_CORNER_TOP_LEFT, MAP_PATH_RIGHT, 12, MAP_GRASS
  db $81, MAP_PATH_END_BOTTOM_LEFT, 18, MAP_PATH_BOTTOM          ; row 17
  db $81, MAP_PATH_END_BOTTOM_RIGHT
  db 127, MAP_GRASS, 127, MAP_GRASS, 127, MAP_GRASS, 79, MAP_GRASS ; the rest
  db 0

; The attributes, 1024 cells.
  org $4179
  db 73, MARKS_PALETTE_GROUND, 2, MARKS_PALETTE_STONE            ; to row 2's castle
  db 30, MARKS_PALETTE_GROUND, 2, MARKS_PALETTE_STONE            ; row 3's castle
  db 127, MARKS_PALETTE_GROUND, 127, MARKS_PALETTE_GROUND, 127, MARKS_PALETTE_GROUND
  db 127, MARKS_PALETTE_GROUND, 127, MARKS_PALETTE_GROUND, 127, MARKS_PALETTE_GROUND
  db 127, MARKS_PALETTE_GROUND, 28, MARKS_PALETTE_GROUND
  db 0
