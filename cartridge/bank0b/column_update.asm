; A new background column at the streaming position w_stream_cam_y/x: its 23
; VRAM addresses, top to bottom, appended to the address list; its tile
; numbers, and on the colour model its attribute bytes, from the half of each
; block that bit 3 of the position's X picks; the entry count raised last, so
; that the strip routines write from the count before the strip.
COLUMN_CELLS equ 23

  org $406F
stream_column:
  call stream_vram_address
  ld a, (w_bg_update_addr_len)
  ld e, a
  ld a, low(w_bg_update_addrs)
  add a, e
  ld e, a
  ld d, high(w_bg_update_addrs)
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  include "column_address_step.inc"
  ld a, (w_bg_update_addr_len)
  add a, COLUMN_CELLS * 2
  ld (w_bg_update_addr_len), a
  ld hl, w_stream_cam_y
  call position_map_address
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (w_stream_cam_x + 1)
  bit 3, a
  jr z, .left_halves
  push hl
  call tile_column_right
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .count
  ld a, (w_query_sram_bank)     ; the tiles may have run into the next bank
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call render_scrolling_background_2    ; attribute_column_right
  jr .count
.left_halves:
  push hl
  call tile_column_left
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .count
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call render_scrolling_background_1    ; attribute_column_left
.count:
  ld a, (w_bg_update_count)
  add a, COLUMN_CELLS
  ld (w_bg_update_count), a
  ret
