; The background streaming of one frame: at most one new column (the right
; one first) and then at most one new row (the top one first), each built in
; the map-update queue and its level-placed objects spawned. A request bit is
; cleared after its strip and before its object scan; a request that loses
; stays for a later frame. Bits 4-7 of w_stream_request are left alone.
STREAM_RIGHT equ 0
STREAM_LEFT equ 1
STREAM_UP equ 2
STREAM_DOWN equ 3

  org $4000
stream_background:
  ld a, (w_stream_request)
  and a
  ret z
  bit STREAM_RIGHT, a
  jp nz, .right_column
  bit STREAM_LEFT, a
  jp nz, .left_column
.rows:
  ld a, (w_stream_request)
  bit STREAM_UP, a
  jp nz, .top_row
  bit STREAM_DOWN, a
  jp nz, .bottom_row
  ret
.top_row:
  call stream_window_top_row
  call stream_row
  ld hl, w_stream_request
  res STREAM_UP, (hl)
  call scan_object_map_row
  ret
.bottom_row:
  call stream_window_bottom_row
  call stream_row
  ld hl, w_stream_request
  res STREAM_DOWN, (hl)
  call scan_object_map_row
  ret
.right_column:
  call stream_window_right_column
  call stream_column
  ld hl, w_stream_request
  res STREAM_RIGHT, (hl)
  call scan_object_map_column
  jp .rows

  org $4055
.left_column:
  call stream_window_left_column
  call stream_column
  ld hl, w_stream_request
  res STREAM_LEFT, (hl)
  call scan_object_map_column
  jp .rows
