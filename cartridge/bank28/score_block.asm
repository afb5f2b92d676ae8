; The score's eight digit tiles written into the map in the play screen's
; VBlank while w_score_block_request asks for them: the upper row at
; w_score_block_addr and the lower row 32 cells on, each four cells stepped
; in the low address byte only, so both rows lie in one page of the map.
  org $55F6
write_score_block:
  ld a, (w_score_block_request)
  and a
  ret z
  ld a, (w_score_block_addr)
  ld d, a
  ld a, (w_score_block_addr + 1)
  ld e, a
  ld b, e                     ; the block's first column, for the lower row
  ld hl, w_score_block_tiles
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  ld a, b
  add $20
  ld e, a
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl+)
  ld (de), a
  inc e
  ld a, (hl)
  ld (de), a
  ret
