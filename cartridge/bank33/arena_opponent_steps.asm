; The arena opponent's bob and its three-frame cycle.

; The bob: the next offset of its table added to Y, the table read again
; from its start at the end marker. HL ends in h_obj_y.
  org $609A
arena_opponent_bob_step:
  ld hl, h_obj_motion_index
  ld b, high(diver_bob)
.read:
  ld a, (hl)
  add low(diver_bob)
  ld c, a
  ld a, (bc)
  cp MOTION_END
  jr nz, .step
  ld (hl), 0
  jr .read
.step:
  inc (hl)
  ld l, low(h_obj_y)
  add_signed_offset_and_return

; The three-frame cycle: once h_obj_timer runs out (reloaded with A) the
; frame steps on, and back by 2 when the count h_obj_work (3, 2, 1) runs
; out, so that it runs b, b + 1, b + 2. HL = h_obj_timer while the timer
; runs, h_obj_frame after (H = $FF either way).
arena_opponent_frame_cycle:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .wrap
  inc (hl)
  ret
.wrap:
  ld a, 3
  ldh (h_obj_work), a
  ld a, (hl)
  sub 2
  ld (hl), a
  ret
