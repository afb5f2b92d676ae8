; The crouch of the air states: Down held once the state's action timer has
; reached 0x18 starts it (w_player_down_held, which the level probes read),
; and while Down stays held two crouch frames of 04:4DCB take turns, 8 calls
; each. Each routine has a half for each facing: the facing is read once, so a
; turn while crouched shows at the next frame the cycle writes.

; Each half keeps its instructions where the translated entry points of the
; routine expect them: the branch forms and the zero gaps (never run) are the
; halves' parameters.

; States 0x02 and 0x36: before the crouch the state's waiting pose for 7
; calls, then the rest pose of 04:42BD; a release shows the rest pose at once
; and keeps it (the step byte at 7).
crouch_step_in_air macro waiting_frame, rest_frame, crouch_frame, first_frame, second_frame, cycle_branch, cycle_gap
  ld a, (w_player_down_held)
  and a
  jr nz, .crouched
  start_crouch_by_down jr, crouch_frame, .waiting
  ds 3
.waiting:
  ld a, (w_player_anim_counter)
  cp 7
  jp nc, .rest
  inc a
  ld (w_player_anim_counter), a
  ld a, waiting_frame
  ld (w_player_frame), a
  ret
.crouched:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  cycle_branch nz, .cycle
  xor a
  ld (w_player_down_held), a
  ld a, 7
  ld (w_player_anim_counter), a
.rest:
  ld a, rest_frame
  ld (w_player_frame), a
  set_anim_table ANIM_STAND
  ret
.cycle:
  count_crouch_cycle .first_frame
  ld b, second_frame
  jr .cycle_frame
  ds cycle_gap
.first_frame:
  ld b, first_frame
.cycle_frame:
  show_crouch_cycle_frame
  endm

  org $70FB
animate_in_air:
  ld a, (w_player_facing)
  dec a
  jp z, animate_in_air_facing_1
  crouch_step_in_air $03, $19, $04, $1A, $1B, jr, 2

  org $718C
animate_in_air_facing_1:
  crouch_step_in_air $07, $1A, $08, $1D, $1E, jp, 3

; State 0x07 (with an object): the standing pose of 04:4A7D on every call
; before the crouch and on its release, the step byte left as it is.
crouch_step_holding macro standing_frame, crouch_frame, first_frame, second_frame, test_branch, standing_gap, held_gap, cycle_gap, first_gap
  ld a, (w_player_down_held)
  and a
  jr nz, .crouched
  start_crouch_by_down test_branch, crouch_frame, .standing
  ds standing_gap
.standing:
  ld a, standing_frame
  ld (w_player_frame), a
  set_anim_table ANIM_OBJECT_HOLD
  ret
  ds held_gap
.crouched:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr nz, .cycle
  xor a
  ld (w_player_down_held), a
  jp .standing
  ds cycle_gap
.cycle:
  count_crouch_cycle .first_frame
  ld b, second_frame
.cycle_frame:
  show_crouch_cycle_frame
  ds first_gap
.first_frame:
  ld b, first_frame
  jr .cycle_frame
  endm

  org $7216
animate_holding_in_air:
  ld a, (w_player_facing)
  dec a
  jr z, animate_holding_in_air_facing_1
  crouch_step_holding $14, $04, $1A, $1B, jp, 1, 0, 4, 0

; Its last jump is the instruction at 7307, whose operand byte 7308 starts
; the translation of the dash step that follows.
  org $7291
animate_holding_in_air_facing_1:
  crouch_step_holding $17, $08, $1D, $1E, jr, 0, 2, 6, 2
