; PLACEHOLDERS of the tile-behaviour handlers that the stand-in's tests and
; scripts reach before the handlers themselves are built.

; The chain breakables of level 0's table (kind: the direction of the chain's
; next block, 1 right, 2 left, 3 up, 4 down): only the chain walk's query joins
; one to the chain (bits 3-7 of w_block_chain_state set, bits 0-2 clear): the
; kind joins the state, the block is recorded and replaced by B (bit 7 kept)
; and queued for the screen; every other query finds it solid. More than the
; least: the join, which block_chain_test.cpp relies on.
  org $4A72
  ld bc, $7901
  jp join_block_chain
  org $4AD5
  ld bc, $7903
  jp join_block_chain
  org $4B6E
  ld bc, $7802
  jp join_block_chain
  org $4BD2
  ld bc, $7804
  jp join_block_chain

  org $7E00
join_block_chain:
  ld a, (w_block_chain_state)
  ld h, a
  and $07
  jp nz, block_solid
  ld a, h
  and $F8
  jp z, block_solid
  ld a, h
  or c
  ld (w_block_chain_state), a
  ldh a, (h_sram_bank)
  ld (w_block_chain_bank), a
  ld hl, w_query_map_addr
  ld d, (hl)
  inc hl
  ld e, (hl)
  ld a, d
  ld (w_block_chain_addr), a
  ld a, e
  ld (w_block_chain_addr + 1), a
  ld a, (de)
  ld (w_block_chain_old), a
  and $80
  or b
  ld (de), a
  ld h, d
  ld l, e
  call queue_block_change
  jp block_solid

; Water: marks the query; to an object's query it answers 0 at once, the
; player's body is in it. More than the least: the water of the tests'
; fixtures (player_level.h, contact.h).
  org $4E8A
  ld a, 1
  ld (w_query_water), a
  ld a, (w_probe_result)
  and a
  ret z
  ld a, (w_query_mode)
  bit 7, a
  jp z, block_passable
  ld a, 1
  ld (w_inside_block_flag), a
  jp block_passable

; The exit taken on contact, and the mark of an exit taken with Up (to the body
; probe), for the player. More than the least: the exits of the tests'
; fixtures (player_level.h).
  org $4EA7
  xor a
  ld (w_exit_restore_view), a
  ld a, (w_probe_result)
  and a
  jp z, block_passable
  ld a, $D1
  ld (w_block_exit_code), a
  jp block_passable

  org $4EDB
  ld a, (w_probe_result)
  and a
  jp z, block_passable
  xor a
  ld (w_exit_alt_graphics), a
  ld a, (w_query_mode)
  bit 7, a
  jp z, block_passable
  ld a, $41
  ld (w_block_exit_code), a
  jp block_passable
