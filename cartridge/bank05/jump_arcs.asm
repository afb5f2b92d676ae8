; The jump arcs: one vertical step a frame along one of five tables of signed
; steps (negative = up), indexed by w_player_action_timer; from index $18 on
; every arc descends, and the index stops at $27, so a fall goes on at 4
; pixels a frame. And the horizontal steering in the air.

; One step of arc A (1-5); any other A changes nothing. A, B, DE and HL are
; clobbered.
  org $61DE
step_arc:
  dec a
  jr z, .arc_1
  dec a
  jr z, .arc_2
  dec a
  jr z, .arc_3
  dec a
  jr z, .arc_4
  dec a
  jr z, .arc_5
  ret
.arc_5:
  ld hl, arc_5
  jr step_along_arc
.arc_4:
  ld hl, arc_4
  jr step_along_arc
.arc_3:
  ld hl, arc_3
  jr step_along_arc
.arc_2:
  ld hl, arc_2
  jr step_along_arc
.arc_1:
  ld hl, arc_1
; The step of the table at HL; a step down also ends w_water_jump.
step_along_arc:
  read_arc_step
  jr z, .down
  rise_by_arc_step
  ret
.down:
  ld b, a
  xor a
  ld (w_water_jump), a
  fall_by_arc_step
  ret c
  ld (hl), $27
  ret

; Steering by the d-pad: Right wins over Left; neither changes nothing.
  org $6231
steer_in_air:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jp nz, steer_right
  bit 5, a                        ; Left
  jp nz, steer_left
  ret

; A step the way the player faces, whatever the d-pad holds.
  org $623F
steer_ahead:
  ld a, (w_player_facing)
  cp 1
  jp z, steer_right
  jp steer_left

; The five arcs, 40 steps each (rises of 36, 50, 66, 82 and 20 pixels); the
; byte $20 after three of them is never read.
  org $7AD9
arc_2:
  db -4, -4, -3, -3, -3, -3, -2, -2, -2, -2
  db -1, -1, -1, -1, -1, -1, -1, -1, 0, 0
  db 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
  db 2, 2, 2, 2, 3, 3, 3, 3, 4, 4
  db $20
arc_3:
  db -4, -4, -4, -4, -4, -4, -3, -3, -3, -3
  db -2, -2, -2, -2, -1, -1, -1, -1, -1, -1
  db 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
  db 2, 2, 2, 2, 3, 3, 3, 3, 4, 4
  db $20
arc_4:
  db -4, -4, -4, -4, -4, -4, -4, -4, -4, -4
  db -3, -3, -3, -3, -3, -2, -2, -2, -2, -1
  db -1, -1, 0, 0, 1, 1, 2, 2, 3, 3
  db 3, 3, 4, 4, 4, 4, 4, 4, 4, 4
arc_5:
  db -4, -4, -4, -4, -4, -4, -4, -4, -4, -4
  db -4, -4, -4, -4, -4, -4, -4, -3, -3, -3
  db -2, -2, -1, 0, 1, 1, 2, 2, 3, 3
  db 3, 3, 4, 4, 4, 4, 4, 4, 4, 4
arc_1:
  db -2, -2, -2, -2, -1, -1, -1, -1, -1, -1
  db -1, -1, -1, -1, -1, -1, 0, 0, 0, 0
  db 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
  db 2, 2, 2, 2, 3, 3, 3, 3, 4, 4
  db $20
