; The routines of the priority queue's codes 1-16, run in VBlank: the looks
; of the pause panel's two lines (bit plane 1 cleared, or copied from bit
; plane 0), the cursors of the pause and overlay panels and three rotating
; cells of the third panel.

PAUSE_UPPER_CURSOR equ $9C6A  ; rows 3 and 4, column 10 of the map at 9C00
PAUSE_LOWER_CURSOR equ $9C8A
OVERLAY_UPPER_CURSOR equ $9D6A ; rows 11 and 12
OVERLAY_LOWER_CURSOR equ $9D8A
ROTATION_CELLS equ $9E8D      ; row 20, columns 13, 15 and 17
CURSOR_FRAME_0 equ $8D
CURSOR_FRAME_1 equ $8E
CURSOR_FRAME_2 equ $8F

; Eight rows of a plane clear from HL: each row's second byte becomes A (0).
clear_plane_rows macro
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  inc hl
  ld (hl+), a
  endm

; Eight rows of a plane copy from HL: each row's first byte to its second.
copy_plane_rows macro
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  endm

; The priority queue's head (never 0 here) through the table of its codes.
  org $544F
serve_priority_request:
  ld a, (w_s16_priority_queue)
  dec a
  rst $28
priority_routines:
  dw clear_lower_line
  dw copy_upper_line
  dw clear_upper_line
  dw copy_lower_line
  dw pause_cursor_frame_0
  dw pause_cursor_frame_1
  dw pause_cursor_frame_2
  dw copy_marked_tiles
  dw clear_marked_tiles
  dw overlay_cursor_frame_0
  dw overlay_cursor_frame_1
  dw overlay_cursor_frame_2
  dw erase_overlay_cursor
  dw rotation_0
  dw rotation_1
  dw rotation_2

; Code 1: the lower line's tiles 44, 45, 54 and 55 cleared in plane 1.
clear_lower_line:
  xor a
  ld hl, $8440
  ld b, 2
.tiles_44_45:
  clear_plane_rows
  dec b
  jr nz, .tiles_44_45
  ld hl, $8540
  ld b, 2
.tiles_54_55:
  clear_plane_rows
  dec b
  jr nz, .tiles_54_55
  ret

; Code 2: the upper line's tiles B0-B6 copied into plane 1.
copy_upper_line:
  ld hl, $8B00
  ld b, 7
.tile:
  copy_plane_rows
  dec b
  jr nz, .tile
  ret

; Code 3: the same tiles cleared in plane 1.
clear_upper_line:
  xor a
  ld hl, $8B00
  ld b, 7
.tile:
  clear_plane_rows
  dec b
  jr nz, .tile
  ret

; Code 4: the lower line's tiles copied into plane 1.
copy_lower_line:
  ld hl, $8440
  ld b, 2
.tiles_44_45:
  copy_plane_rows
  dec b
  jr nz, .tiles_44_45
  ld hl, $8540
  ld b, 2
.tiles_54_55:
  copy_plane_rows
  dec b
  jr nz, .tiles_54_55
  ret

; Codes 5-7: the pause panel's cursor, frame tile B at the chosen line and the
; blank tile C at the other, read from w_s16_pause_choice when served.
pause_cursor_frame_0:
  ld bc, CURSOR_FRAME_0 << 8 | BLANK_CELL
.draw:
  ld a, (w_s16_pause_choice)
  and a
  jr nz, .lower
  ld hl, PAUSE_UPPER_CURSOR
  ld (hl), b
  ld hl, PAUSE_LOWER_CURSOR
  ld (hl), c
  ret
.lower:
  ld hl, PAUSE_UPPER_CURSOR
  ld (hl), c
  ld hl, PAUSE_LOWER_CURSOR
  ld (hl), b
  ret
pause_cursor_frame_1:
  ld bc, CURSOR_FRAME_1 << 8 | BLANK_CELL
  jr pause_cursor_frame_0.draw
pause_cursor_frame_2:
  ld bc, CURSOR_FRAME_2 << 8 | BLANK_CELL
  jr pause_cursor_frame_0.draw

; Code 8: tiles 96, 97, 9A and BA copied into plane 1.
copy_marked_tiles:
  ld hl, $8960
  ld b, 2
.tiles_96_97:
  copy_plane_rows
  dec b
  jr nz, .tiles_96_97
  ld hl, $89A0
  copy_plane_rows
  ld hl, $8BA0
  copy_plane_rows
  ret

; Code 9: the same tiles cleared in plane 1.
clear_marked_tiles:
  xor a
  ld hl, $8960
  ld b, 2
.tiles_96_97:
  clear_plane_rows
  dec b
  jr nz, .tiles_96_97
  ld hl, $89A0
  clear_plane_rows
  ld hl, $8BA0
  clear_plane_rows
  ret

; Codes 10-13: the overlay panel's cursor as codes 5-7 draw the pause
; panel's; code 13 writes the blank tile to both cells.
overlay_cursor_frame_0:
  ld bc, CURSOR_FRAME_0 << 8 | BLANK_CELL
.draw:
  ld a, (w_s16_pause_choice)
  and a
  jr nz, .lower
  ld hl, OVERLAY_UPPER_CURSOR
  ld (hl), b
  ld hl, OVERLAY_LOWER_CURSOR
  ld (hl), c
  ret
.lower:
  ld hl, OVERLAY_UPPER_CURSOR
  ld (hl), c
  ld hl, OVERLAY_LOWER_CURSOR
  ld (hl), b
  ret
overlay_cursor_frame_1:
  ld bc, CURSOR_FRAME_1 << 8 | BLANK_CELL
  jr overlay_cursor_frame_0.draw
overlay_cursor_frame_2:
  ld bc, CURSOR_FRAME_2 << 8 | BLANK_CELL
  jr overlay_cursor_frame_0.draw
erase_overlay_cursor:
  ld bc, BLANK_CELL << 8 | BLANK_CELL
  jr overlay_cursor_frame_0.draw

; Codes 14-16: the three rotation cells get C, B and D, two columns apart.
rotation_0:
  ld bc, CURSOR_FRAME_1 << 8 | CURSOR_FRAME_0
  ld d, CURSOR_FRAME_2
.draw:
  ld hl, ROTATION_CELLS
  ld (hl), c
  ld l, low(ROTATION_CELLS + 2)
  ld (hl), b
  ld l, low(ROTATION_CELLS + 4)
  ld (hl), d
  ret
rotation_1:
  ld bc, CURSOR_FRAME_2 << 8 | CURSOR_FRAME_1
  ld d, CURSOR_FRAME_0
  jr rotation_0.draw
rotation_2:
  ld bc, CURSOR_FRAME_0 << 8 | CURSOR_FRAME_2
  ld d, CURSOR_FRAME_1
  jr rotation_0.draw
