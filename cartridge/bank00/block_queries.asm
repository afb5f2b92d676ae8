; Block queries: what kind of block stands at a position of the level map.
; Each turns the position at h_query_y/h_query_x into a map address (or moves
; the last query's address by one block), chooses the query mode and asks the
; tile-behaviour dispatch of bank 20. Its answer comes back in A and B (0:
; nothing), with the caller's bank mapped again.

QUERY_MODE_01 equ $01
QUERY_MODE_02 equ $02
QUERY_MODE_04 equ $04
QUERY_MODE_08 equ $08
QUERY_MODE_10 equ $10
QUERY_MODE_40 equ $40
QUERY_MODE_80 equ $80
BEHAVIOUR_DISPATCH equ $4778  ; bank 20

  org $13CD
query_block_mode_01:
  ld a, QUERY_MODE_01
  ld (w_query_mode), a
  ld hl, h_query_y
  call position_map_address
.ask_cleared:
  xor a
  ld (w_probe_result), a
  ld (w_tile_push_direction), a
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

; The block left of the last query, in its mode; 0 at once where the column
; wraps to 0xFF.
  org $13F5
query_block_left:
  call step_query_column_left
  ld a, (hl)
  inc a
  ret z
  jr query_block_mode_01.ask_cleared

; The block right of the last query; 0 at once where the column wraps to 0.
  org $13FD
query_block_right:
  call step_query_column_right
  ld a, (hl)
  and a
  ret z
  jr query_block_mode_01.ask_cleared

; The last query's column one block left or right. Return HL = its address.
  org $1405
step_query_column_left:
  ld hl, w_query_map_addr + 1
  dec (hl)
  ret

  org $140A
step_query_column_right:
  ld hl, w_query_map_addr + 1
  inc (hl)
  ret

  org $140F
query_block_mode_02:
  ld a, QUERY_MODE_02
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld hl, h_query_y
  call position_map_address
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

  org $1434
query_block_mode_04:
  ld a, QUERY_MODE_04
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld (w_tile_push_direction), a
  ld hl, h_query_y
  call position_map_address
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

; Nothing calls it.
  org $145C
query_block_mode_40:
  ld a, QUERY_MODE_40
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld hl, h_query_y
  call position_map_address
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

  org $1481
query_block_mode_08:
  ld a, QUERY_MODE_08
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld hl, h_query_y
  call position_map_address
.ask:
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

; The blocks left and right of the last query, without the wrap test and
; without clearing anything; nothing calls them.
  org $14A6
query_block_left_unchecked:
  ld a, (w_query_map_addr + 1)
  dec a
  ld (w_query_map_addr + 1), a
  jr query_block_mode_08.ask

  org $14AF
query_block_right_unchecked:
  ld a, (w_query_map_addr + 1)
  inc a
  ld (w_query_map_addr + 1), a
  jr query_block_mode_08.ask

; The most used query.
  org $14B8
query_block_mode_10:
  ld a, QUERY_MODE_10
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld hl, h_query_y
  call position_map_address
.ask:
  far_call_keep_a $20, BEHAVIOUR_DISPATCH

; The block above the last query, in its mode. With w_level_type_flag set, the
; row above page A0 is page BF of the previous cartridge-RAM bank; nothing calls
; it.
  org $14DD
query_block_above:
  ld hl, w_query_map_addr
  ld a, (hl)
  dec a
  ld (hl), a
  cp $9F
  jr nz, query_block_mode_10.ask
  ld a, (w_level_type_flag)
  and a
  jr z, query_block_mode_10.ask
  ld a, (w_query_sram_bank)
  dec a
  ld (w_query_sram_bank), a
  ld a, $BF
  ld (w_query_map_addr), a
  jr query_block_mode_10.ask

; Answers with the byte w_query_verdict that the behaviour leaves, not with
; its A.
  org $14FB
query_block_mode_80:
  ld a, QUERY_MODE_80
  ld (w_query_mode), a
  xor a
  ld (w_probe_result), a
  ld hl, h_query_y
  call position_map_address
  xor a
  ld (w_tile_event), a
  ld (w_push_request), a
  map_rom_bank $20
  call BEHAVIOUR_DISPATCH
  restore_rom_bank
  ld a, (w_query_verdict)
  ret
