; PLACEHOLDER of the effect spawn of bank 02 (02:40D5, far-called through
; 00:10D6): it fills the next of the four 8-byte effect records at CCB0 in turn
; with the type in B, a 0 and the position h_query_y/h_query_x, counting a
; record that was free; no effect moves yet.

  org $40D5
spawn_effect_record:
  ld a, (w_effect_next)
  ld e, a
  inc a
  and 3
  ld (w_effect_next), a
  ld a, e
  add a, a
  add a, a
  add a, a
  ld e, a
  ld d, 0
  ld hl, w_effect_records
  add hl, de
  ld a, (hl)
  and a
  jr nz, .fill
  ld a, (w_effect_count)
  inc a
  ld (w_effect_count), a
.fill:
  ld a, b
  ld (hl+), a
  xor a
  ld (hl+), a
  ldh a, (h_query_y)
  ld (hl+), a
  ldh a, (h_query_y + 1)
  ld (hl+), a
  ldh a, (h_query_x)
  ld (hl+), a
  ldh a, (h_query_x + 1)
  ld (hl), a
  ret
