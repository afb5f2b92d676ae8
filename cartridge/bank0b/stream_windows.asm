; The camera windows of the streaming: the level position, a multiple of 8, of
; the first cell of the strip that a camera move exposes, in w_stream_cam_y and
; w_stream_cam_x. Columns and the top row start two cells above the camera's
; cell, columns and rows two cells left of it or 176 pixels right of it, the
; bottom row 160 pixels below it; a column never reaches below the level's
; bottom, the bottom row lies at most on its last cell row, the right column at
; most at 09F8.

; The left column.
  org $423E
stream_window_left_column:
  include "window_column_y.inc"
  include "window_x_left.inc"
  ret

; The right column.
  org $42DC
stream_window_right_column:
  include "window_column_y.inc"
  ldh a, (h_camera_x + 1)
  and $F8
  add a, $B0
  ld l, a
  ldh a, (h_camera_x)
  adc a, 0
  ld h, a
  cp high($0A00)
  jr c, .store_x
  ld hl, $0A00 - 8
.store_x:
  ld a, h
  ld (w_stream_cam_x), a
  ld a, l
  ld (w_stream_cam_x + 1), a
  ret

; The VRAM address of the strip's first cell in the map at 9800, which repeats
; every 256 pixels both ways: into w_stream_vram_addr (high byte first) and HL.
  org $437C
stream_vram_address:
  ld a, (w_stream_cam_y + 1)
  and $F8
  ld l, a
  ld h, 0
  add hl, hl
  add hl, hl
  ld a, (w_stream_cam_x + 1)
  rrca
  rrca
  rrca
  and $1F
  or l
  ld l, a
  ld a, h
  add a, $98
  ld h, a
  ld (w_stream_vram_addr), a
  ld a, l
  ld (w_stream_vram_addr + 1), a
  ret

; The top row.
  org $57C7
stream_window_top_row:
  include "window_row_y_above.inc"
  include "window_x_left.inc"
  ret

; The bottom row: 160 pixels below the camera's cell, at most the level's last
; cell row, 02F8 or, with w_level_type_flag set, 05F8.
  org $5800
stream_window_bottom_row:
  ldh a, (h_camera_y + 1)
  and $F8
  add a, $A0
  ld l, a
  ldh a, (h_camera_y)
  adc a, 0
  ld h, a
  ld a, (w_level_type_flag)
  and a
  ld a, h
  jr nz, .deep_level
  cp high($0300)
  jr c, .store_y
  ld hl, $0300 - 8
  jr .store_y
.deep_level:
  cp high($0600)
  jr c, .store_y
  ld hl, $0600 - 8
.store_y:
  ld a, h
  ld (w_stream_cam_y), a
  ld a, l
  ld (w_stream_cam_y + 1), a
  include "window_x_left.inc"
  ret
