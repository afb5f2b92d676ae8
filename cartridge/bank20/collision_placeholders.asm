; PLACEHOLDERS of the level collision of bank 20. The dispatch answers with the
; queried block's code itself instead of running the level's behaviour for it
; (0: nothing), and each probe asks about one point of the player's box, where
; the real probes test several and react to what they find.

PROBE_MODE_SIDE equ $10
PROBE_MODE_HEAD equ $08

; The tile-behaviour dispatch of the block queries: the block at
; w_query_map_addr in cartridge-RAM bank w_query_sram_bank; bank 0 is selected
; again afterwards. Its work lies at the end of the bank, away from the routine
; after it.
  org $4778
dispatch_block_behaviour:
  jp .answer
  org $7F00
.answer:
  xor a
  ld (w_query_special_flag), a
  ld (w_query_floor_flag), a
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (w_query_map_addr)
  ld d, a
  ld a, (w_query_map_addr + 1)
  ld e, a
  ld a, (de)
  ld b, a
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, b
  ret

; At the right side: the box's bottom, its right edge - 1.
  org $4011
probe_right_of_player:
  ld a, (w_player_hitbox + HITBOX_BOTTOM)
  ld b, a
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  dec a
  ld c, a
  ld a, PROBE_MODE_SIDE
  jr probe_player_point

; At the player's position moved by B down and C right (signed), in query mode
; A, for the player (w_probe_result = 1). Leaves the point in h_query_y and
; h_query_x.
probe_player_point:
  ld (w_query_mode), a
  ld a, 1
  ld (w_probe_result), a
  ld hl, w_player_y
  ld de, h_query_y
  ld a, b
  call add_signed_offset
  ld a, c
  call add_signed_offset
  ld hl, h_query_y
  call position_map_address
  jp dispatch_block_behaviour

; [DE] = [HL] + A (16 bits high byte first, A sign-extended); HL and DE step
; past them.
add_signed_offset:
  push bc
  ld c, a
  add a, a
  sbc a, a
  ld b, a
  inc hl
  ld a, (hl-)
  add c
  inc de
  ld (de), a
  dec de
  ld a, (hl+)
  adc b
  ld (de), a
  inc hl
  inc de
  inc de
  pop bc
  ret

; At the left side: the box's bottom, its left edge.
  org $4089
probe_left_of_player:
  ld a, (w_player_hitbox + HITBOX_BOTTOM)
  ld b, a
  ld a, (w_player_hitbox + HITBOX_LEFT)
  ld c, a
  ld a, PROBE_MODE_SIDE
  jp probe_player_point

; Whether the box's top meets a block, above the position.
  org $4186
probe_above_player:
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld b, a
  ld c, 0
  ld a, PROBE_MODE_HEAD
  jp probe_player_point

; More probes of the level map around the player: each answers 0 (nothing
; found) in A; the last leaves no results in game RAM.
  org $4000
  xor a
  ret
  org $4497
  xor a
  ret
  org $454E
  xor a
  ret
  org $457A
  xor a
  ret
  org $459B
  xor a
  ret
  org $460E
  xor a
  ret
  org $4698
  xor a
  ret
  org $46C6
  xor a
  ret

; The level's tile behaviours.
  org $4794
  ret
