; The block query: the mode entries turn the point in h_query_y/h_query_x into
; the block's map address (00:2353), store the query mode and enter the
; dispatch, which maps the block's cartridge-RAM bank and jumps into the level's
; tile-behaviour table (tile_behaviour_tables.asm); the handler of the block's
; code answers through a result tail: 0 passable, 1 solid (h_query_y moved to
; the block's top), $10 slope (h_query_y already on the surface), in A and in
; w_query_verdict.

QUERY_GROUND equ $01
QUERY_POINT equ $02
QUERY_FEET equ $04
QUERY_HEAD equ $08
QUERY_WALL equ $10
QUERY_FEET_BREAKING equ $40
QUERY_BODY equ $80

; The ground under a point.
  org $46D9
query_ground:
  xor a
  ld (w_tile_push_direction), a
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_GROUND
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; Whether the exact point lies in the solid part of its block.
query_point:
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_POINT
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; The ground under the edges of the feet.
query_feet:
  xor a
  ld (w_tile_push_direction), a
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_FEET
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; The edges of the feet while the player breaks downwards.
query_feet_breaking:
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_FEET_BREAKING
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; The block at the head.
query_head:
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_HEAD
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; The block one column left or right of the last query's, in its mode (the
; column wraps within its row page).
query_column_left:
  ld a, (w_query_map_addr + 1)
  dec a
  ld (w_query_map_addr + 1), a
  jp dispatch_block_behaviour
query_column_right:
  ld a, (w_query_map_addr + 1)
  inc a
  ld (w_query_map_addr + 1), a
  jp dispatch_block_behaviour

; A wall beside the body; the answer in A and B.
  org $473B
query_wall:
  ld hl, h_query_y
  call position_map_address
  ld a, QUERY_WALL
  ld (w_query_mode), a
.dispatch:
  call dispatch_block_behaviour
  ld b, a
  ret

; The block one row above the last query's, in its mode: row page A0 of a bank
; goes on at page BF of the bank before. The answer in A and B.
query_row_above:
  ld a, (w_query_map_addr)
  dec a
  cp $9F
  jr nz, .store
  ld a, (w_query_sram_bank)
  dec a
  ld (w_query_sram_bank), a
  ld a, $BF
.store:
  ld (w_query_map_addr), a
  jp query_wall.dispatch

; The space the body occupies; the body handlers' results start cleared.
  org $4763
query_body:
  ld hl, h_query_y
  call position_map_address
  xor a
  ld (w_block_exit_code), a
  ld (w_water_current), a
  ld a, QUERY_BODY
  ld (w_query_mode), a
  jp dispatch_block_behaviour

; The tile-behaviour dispatch: the per-query flags cleared, the block's RAM bank
; mapped, DE = the block's map address, then the level's table block.
dispatch_block_behaviour:
  xor a
  ld (w_query_water), a
  ld (w_query_floor_flag), a
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld hl, w_query_map_addr
  ld d, (hl)
  inc hl
  ld e, (hl)
  ld hl, w_tile_dispatch
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  jp hl

; The level set-up's choice of the level's table block.
select_level_tile_table:
  ld a, (w_level)
  add a
  ld e, a
  ld d, 0
  ld hl, level_tile_table_ptrs
  add hl, de
  ld a, (hl+)
  ld (w_tile_dispatch + 1), a
  ld a, (hl)
  ld (w_tile_dispatch), a
  ret
