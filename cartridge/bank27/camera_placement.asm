; The view at a level entry, with the LCD off: the stream camera 16 pixels
; above and left of a free camera (on it at a top or left limit, 32 pixels
; above it at the bottom limit, 40 left of it at the right limit), and the
; camera around the player inside the area's page limits.

EDGE_LOW equ 1                ; w_camera_edge_y / _x: at the top or left limit
EDGE_HIGH equ $FF             ; at the bottom or right limit

; A clamped camera coordinate (POSITION, high byte first) at the area's start:
; low byte 0 in the scroll register REG, its HRAM copy SCROLL and the stream
; camera STREAM, whose high byte is the camera's.
camera_at_start_edge macro position, reg, scroll, stream
  xor a
  ldh (position + 1), a
  ldh (reg), a
  ldh (scroll), a
  ld (stream + 1), a
  ldh a, (position)
  ld (stream), a
  endm

; The same at the area's end: low byte LIMIT, the stream camera BEHIND pixels
; before it on the same page.
camera_at_end_edge macro position, reg, scroll, stream, limit, behind
  ld a, limit
  ldh (position + 1), a
  ldh (reg), a
  ldh (scroll), a
  ld a, limit - behind
  ld (stream + 1), a
  ldh a, (position)
  ld (stream), a
  endm

  org $56F2
set_stream_camera:
  ld a, (w_camera_edge_y)
  cp EDGE_LOW
  jr z, .top
  cp EDGE_HIGH
  jr z, .bottom
  ldh a, (h_camera_y + 1)
  ldh (rSCY), a
  ldh (h_scroll_y), a
  sub $10
  ld (w_stream_cam_y + 1), a
  ldh a, (h_camera_y)
  sbc 0
  ld (w_stream_cam_y), a
  jr .horizontal
.top:
  camera_at_start_edge h_camera_y, rSCY, h_scroll_y, w_stream_cam_y
  jr .horizontal
.bottom:
  camera_at_end_edge h_camera_y, rSCY, h_scroll_y, w_stream_cam_y, CAMERA_MAX_Y_LOW, $20
.horizontal:
  ld a, (w_camera_edge_x)
  cp EDGE_LOW
  jr z, .left
  cp EDGE_HIGH
  jr z, .right
  ldh a, (h_camera_x + 1)
  ldh (rSCX), a
  ldh (h_scroll_x), a
  sub $10
  ld (w_stream_cam_x + 1), a
  ldh a, (h_camera_x)
  sbc 0
  ld (w_stream_cam_x), a
  bit 7, a
  ret z
  xor a
  ld (w_stream_cam_x), a
  ld (w_stream_cam_x + 1), a
  ret
.left:
  camera_at_start_edge h_camera_x, rSCX, h_scroll_x, w_stream_cam_x
  ret
.right:
  camera_at_end_edge h_camera_x, rSCX, h_scroll_x, w_stream_cam_x, CAMERA_MAX_X_LOW, $28
  ret

; The clamped cases set only the high byte; set_stream_camera sets the low.
  org $5783
place_camera:
  xor a
  ld (w_camera_edge_y), a
  ld (w_camera_edge_x), a
  ld a, (w_level_kind)
  and $F0
  cp $10
  jr nz, .follow_line
; Kinds 0x10-0x1F: locked to the player's X page.
  ld a, EDGE_LOW
  ld (w_camera_edge_x), a
  ld a, (w_player_x)
  ldh (h_camera_x), a
  jr .vertical
.follow_line:
  follow_line_x
  sub 8
  ld c, a
  ld a, (w_player_x + 1)
  sub c
  ldh (h_camera_x + 1), a
  ld a, (w_player_x)
  sbc 0
  ldh (h_camera_x), a
  bit 7, a
  jr nz, .left_limit
  ld hl, w_level_left_page
  cp (hl)
  jr nc, .right_test
.left_limit:
  ld a, (w_level_left_page)
  ldh (h_camera_x), a
  ld a, EDGE_LOW
  ld (w_camera_edge_x), a
  jr .vertical
.right_test:
  ldh a, (h_camera_x + 1)
  add $A0
  ldh a, (h_camera_x)
  adc 0
  ld hl, w_level_right_page
  cp (hl)
  jr c, .vertical
  ld a, (w_level_right_page)
  dec a
  ldh (h_camera_x), a
  ld a, EDGE_HIGH
  ld (w_camera_edge_x), a
.vertical:
  ld a, (w_camera_line_y)
  sub $10
  ld c, a
  ld a, (w_player_y + 1)
  sub c
  ldh (h_camera_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ldh (h_camera_y), a
  bit 7, a
  jr nz, .top_limit
  ld hl, w_level_top_page
  cp (hl)
  jr c, .top_limit
  jr nz, .bottom_test
  ldh a, (h_camera_y + 1)
  and a
  jr nz, .bottom_test
.top_limit:
  ld a, (w_level_top_page)
  ldh (h_camera_y), a
  ld a, EDGE_LOW
  ld (w_camera_edge_y), a
  ret
.bottom_test:
  ldh a, (h_camera_y + 1)
  add $90
  ldh a, (h_camera_y)
  adc 0
  ld hl, w_level_bottom_page
  cp (hl)
  jr c, .sections
  ld a, (w_level_bottom_page)
  dec a
  ldh (h_camera_y), a
  ld a, EDGE_HIGH
  ld (w_camera_edge_y), a
  ret
; Kinds below 0x10 start at one of two heights per page.
.sections:
  ld a, (w_level_kind)
  cp $10
  ret nc
  ld a, (w_player_y + 1)
  cp $80
  jr c, .upper_half
  ld a, CAMERA_MAX_Y_LOW
  ldh (h_camera_y + 1), a
  ret
.upper_half:
  ld a, (w_player_y)
  dec a
  ldh (h_camera_y), a
  ld hl, w_level_top_page
  cp (hl)
  jr c, .top_limit
  bit 7, a
  jr z, .page_above
  xor a
  ldh (h_camera_y), a
  ld a, EDGE_LOW
  ld (w_camera_edge_y), a
  ret
.page_above:
  ld a, $E8
  ldh (h_camera_y + 1), a
  ret
