; Actor 0 with two trailing copies: its routine animates and draws it, then
; in states 1 and 2 the record is drawn twice more at offsets from its place
; (the copies show its current frame), and its place is restored.

; The record's y and x set to the saved ones (D, E) plus the two offsets at
; HL, which then points past them.
trail_copy_place macro
  ld a, d
  add (hl)
  ld (w_scene_actor_0), a
  inc hl
  ld a, e
  add (hl)
  ld (w_scene_actor_0 + 1), a
  inc hl
  endm

  org $53EB
draw_actor0_with_trail:
  call scene_actor0_walker
  ld a, (w_scene_actor_0 + SCENE_REC_STATE)
  ld hl, .state_1_offsets
  dec a
  jr z, .copies
  ld hl, .state_2_offsets
  dec a
  ret nz
.copies:
  ld a, (w_scene_actor_0)
  ld d, a
  ld a, (w_scene_actor_0 + 1)
  ld e, a
  push de
  trail_copy_place
  push hl
  call scene_actor0_copy
  pop hl
  pop de
  push de
  trail_copy_place
  call scene_actor0_copy
  pop de
  ld a, d
  ld (w_scene_actor_0), a
  ld a, e
  ld (w_scene_actor_0 + 1), a
  ret
; (y, x) offsets of the first copy, then of the second.
.state_1_offsets:
  db 5, -8, -11, -12
.state_2_offsets:
  db 4, -4, -4, -3
