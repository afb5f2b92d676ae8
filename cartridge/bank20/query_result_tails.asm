; The result tails of the block query: every tile behaviour ends in one of
; them, directly or after a block-change tail. Each maps cartridge-RAM bank 0
; again, clears the one-query flags and returns the verdict in A and in
; w_query_verdict.

; Nothing reaches this jump; the tails' region decodes its operand bytes.
  org $47A8
  jp solid_tail

; 0: passable.
  org $47AB
passable_tail:
  xor a
  ldh (h_sram_bank), a
.sram_bank_cleared:
  ld (RAM_BANK), a
  ld (w_query_break), a
  ld (w_query_object_breaks), a
  ld (w_query_verdict), a
  ret

; 1: solid, the query point moved to the block's top; 0 instead for a player's
; wall query after a frame on a slope.
  org $47BC
solid_tail:
  ldh a, (h_query_y + 1)
  and $F0
  ldh (h_query_y + 1), a
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld (w_query_break), a
  ld (w_query_object_breaks), a
  ld a, (w_probe_result)
  and a
  jr z, .solid
  ld a, (w_slope_kind_prev)
  and a
  jr z, .solid
  ld a, (w_query_mode)
  and QUERY_WALL
  jr z, .solid
  xor a
  jr .verdict
.solid:
  ld a, 1
.verdict:
  ld (w_query_verdict), a
  ret

; 0x10: a slope, the query point already moved onto its surface.
  org $47ED
slope_tail:
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld (w_query_break), a
  ld (w_query_object_breaks), a
  ld a, $10
  ld (w_query_verdict), a
  ret

; The block-change tails: the queried block becomes (old code AND 0x80) OR B,
; the change is queued for the screen and the debris effect runs; the
; recording ones first note the block as the chain's last (bank, address,
; old code).

; Recorded, replaced: solid.
  org $4B36
record_and_replace_solid:
  record_chain_block
  replace_queried_block_keep_address
  call break_effect
  jp solid_tail

; Recorded, the objects halted, replaced: passable while the player's status
; mode runs, else solid.
  org $4C83
record_halt_and_replace:
  record_chain_block
  ld a, 1
  ld (w_object_halt), a
replace_by_status_mode:
  replace_queried_block_keep_address
  call break_effect
  ld a, (w_player_status_mode)
  and a
  jp nz, passable_tail
  jp solid_tail

; Recorded, replaced: passable.
  org $4CBB
record_and_replace_passable:
  record_chain_block
replace_passable:
  replace_queried_block_keep_address
  call break_effect
  jp passable_tail
