; A new background row at the streaming position: its 25 VRAM addresses, left
; to right, appended to the address list; its tile numbers, and on the colour
; model its attribute bytes, from the half of each block that bit 3 of the
; position's Y picks; the entry count raised last.
ROW_CELLS equ 25

  org $4500
stream_row:
  call stream_map_address
  ld a, (w_bg_update_addr_len)
  ld e, a
  ld a, low(w_bg_update_addrs)
  add a, e
  ld e, a
  ld d, high(w_bg_update_addrs)
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  include "row_address_step.inc"
  ld a, (w_bg_update_addr_len)
  add a, ROW_CELLS * 2
  ld (w_bg_update_addr_len), a
  ld hl, w_stream_cam_y
  call position_map_address
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (w_stream_cam_y + 1)
  bit 3, a
  jr z, .top_halves
  push hl
  call tile_row_bottom
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .count
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call render_scrolling_background_4    ; attribute_row_bottom
  jr .count
.top_halves:
  push hl
  call tile_row_top
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .count
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call render_scrolling_background_3    ; attribute_row_top
.count:
  ld a, (w_bg_update_count)
  add a, ROW_CELLS
  ld (w_bg_update_count), a
  ret
