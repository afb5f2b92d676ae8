; The small hops of scene actors 4, 5 and 6: a hop byte of 1 sets the
; actor's motion counter and turns the byte to 2, which steps the actor along
; its curve from that same frame on, one step a frame, and clears the byte
; with the last step. Actors 4 and 5 hop up and back in 16 frames; actor 6
; jumps off in 32, ending 16 pixels lower and 32 to the right.

SMALL_HOP_STEPS equ $10
JUMP_OFF_STEPS equ $20

; The hop machine of ACTOR, whose hop byte is HOP: one frame, called while
; the byte is not 0. It starts along CURVE (its end) with COUNT steps, X
; moved by DX each step; .start and .step are the states' routines.
small_hop_machine macro actor, hop, curve, count, dx
  ld a, (hop)
  dec a
  rst $28
  dw .start
  dw .step
.start:
  ld a, count
  ld (actor - 1), a
  ld a, 2
  ld (hop), a
.step:
  ld hl, actor
  ld de, curve
  ld c, dx
  call motion_step
  and a
  ret nz
  ld (hop), a
  ret
  endm

  org $4EC8
hop_scene_actor4:
  small_hop_machine w_scene_actor4, w_actor_hop_4, small_hop_curve_end, SMALL_HOP_STEPS, 0

  org $4EEC
hop_scene_actor5:
  small_hop_machine w_scene_actor5, w_actor_hop_5, small_hop_curve_end, SMALL_HOP_STEPS, 0

  org $4F10
jump_off_scene_actor6:
  small_hop_machine w_scene_actor6, w_actor_hop_6, jump_off_curve_end, JUMP_OFF_STEPS, 1

; Y steps, read from the first byte on. The jump-off: 8 pixels up, then 24
; down, ending 16 below the start (synthetic).
  org $4F34
jump_off_curve:
  db -2, -2, -1, -1, -1, -1, 0, 0
  db 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 1, 1, 1, 1, 2, 2
jump_off_curve_end:

; The small hop: 8 pixels up and back (synthetic).
small_hop_curve:
  db -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
small_hop_curve_end:
