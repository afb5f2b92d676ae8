; The whole-screen maps of the bank-01 screen loaders, back to back: for each
; screen its tile map, then its colour-model attribute map, each a run-length
; stream (control byte 0 ends; 1-0x7F repeats the next byte; 0x80 + n copies n
; bytes) of exactly 1024 cells, a 32 x 32 BG map row by row; then the palette
; sets, eight palettes of four 15-bit colours each. Stand-in data: each map is
; a framed box with its lines (panel_map_rows.inc) in the tiles of the menu
; screens' tile set (graphics/menu_screens.tiles).

SCREEN_BOX_PALETTE equ 1
SCREEN_TEXT_PALETTE equ 2

  org $55FB
; The picture of game state 1 with a kept level.
kept_level_picture_tiles:
  box_screen_cells " LEVEL KEPT ", "  PRESS A   ", 107
  org $5666
kept_level_picture_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 397

  org $57F3
; The picture of game state 1 without one.
fresh_picture_tiles:
  box_screen_cells "TO THE  MOOR", "  PRESS A   ", 116
  org $5867
fresh_picture_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 397

  org $59F4
; The two-way choice screen of game state 1: its cursor stands under YES
; (choice 1, Left) or NO (choice 0, Right) on row 11.
choice_screen_tiles:
  box_screen_cells "LEAVE LEVEL?", " YES     NO ", 114
  org $5A66
choice_screen_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 397

  org $5BF3
; The screen before the progress save of game state 5: the save's marks come
; one by one on row 10, from column 7.
state5_save_screen_tiles:
  box_screen_cells "   SAVING   ", "            ", 117
  org $5C68
state5_save_screen_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 401

  org $5DF9
; The screen before the progress save of game state 3, the same.
state3_save_screen_tiles:
  box_screen_cells "   SAVING   ", "            ", 117
  org $5E6E
state3_save_screen_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 401

  org $5FFF
; The screen after a progress save.
saved_screen_tiles:
  box_screen_cells "   SAVED!   ", "  PRESS A   ", 100
  org $6063
saved_screen_attributes:
  box_screen_attributes SCREEN_BOX_PALETTE, SCREEN_TEXT_PALETTE, 401


  org $61F4
; BG palettes of the three screens of game state 1.
screen_bg_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $19F7, $0CEB, $0000
; OBJ palettes of the two-way choice screen.
choice_obj_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $19F7, $0CEB, $0000
  dw $7FFF, $5EE6, $2D63, $0000
; BG palettes of the save screens and the screen after a save.
save_bg_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $19F7, $0CEB, $0000
; A palette set that no routine reads.
unused_palettes:
  dw $7FFF, $19F7, $0CEB, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5EF7, $2D6B, $0000
