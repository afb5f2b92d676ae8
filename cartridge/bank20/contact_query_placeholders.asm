; PLACEHOLDERS of two queries of bank 20 that the contact routines of bank 01
; reach through the home bank. Like the probes of collision_placeholders.asm
; they ask the stand-in's level map about one point and take any non-zero block
; as the answer, where the real queries run the tile behaviours. The cases of
; ContactHandlers.EachKindBySideAndPlayerState with blocks (a block overhead,
; the head bump onto ground) rely on these answers.

; The block query in mode 0x80 (through 00:0E0D). It sets w_probe_overhead for
; any non-zero block, an answer of its own: the real one leaves that to the
; behaviours of some blocks.
  org $46C6
query_overhead_block:
  xor a
  ld (w_probe_overhead), a
  ld (w_push_request), a
  ld (w_current_dir), a
  inc a
  ld (w_probe_result), a
  ld a, $80
  ld (w_query_mode), a
  ld hl, h_query_y
  call position_map_address
  call dispatch_block_behaviour
  and a
  ret z
  ld a, 1
  ld (w_probe_overhead), a
  ret

; The floor probe under the player (through 00:0DCB), at the player's position
; only: a block answers 1 with h_query_y at its top line; else, standing on an
; object, 1 with h_query_y = w_player_y; else 0.
  org $459B
probe_floor_at_player:
  ld hl, w_player_y
  ld de, h_query_y
  ld b, 4
.copy_position:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .copy_position
  ld hl, h_query_y
  call position_map_address
  call dispatch_block_behaviour
  and a
  jr z, .no_block
  ldh a, (h_query_y + 1)
  and $F0
  ldh (h_query_y + 1), a
  ld a, 1
  ret
.no_block:
  ld a, (w_on_solid_object)
  and a
  ret z
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld a, (w_player_y + 1)
  ldh (h_query_y + 1), a
  ld a, 1
  ret
