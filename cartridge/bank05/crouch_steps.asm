; The crouch of the air states: Down held once the state's action timer has
; reached 0x18 starts it (w_player_down_held, which the level probes read),
; and while Down stays held two crouch frames of 04:4DCB take turns, 8 calls
; each. Each routine has a half for each facing: the facing is read once, so a
; turn while crouched shows at the next frame the cycle writes.

; States 0x02 and 0x36: before the crouch the state's waiting pose for 7
; calls, then the rest pose of 04:42BD; a release shows the rest pose at once
; and keeps it (the step byte at 7).
crouch_step_in_air macro waiting_frame, rest_frame, crouch_frame, first_frame, second_frame
  ld a, (w_player_down_held)
  and a
  jr nz, .crouched
  start_crouch_by_down crouch_frame, .waiting
.waiting:
  ld a, (w_player_anim_counter)
  cp 7
  jp nc, .rest
  inc a
  ld (w_player_anim_counter), a
  ld a, waiting_frame
  ld (w_player_frame), a
  ret
.rest:
  set_anim_table ANIM_STAND
  ld a, rest_frame
  ld (w_player_frame), a
  ret
.crouched:
  end_crouch_unless_down .cycle
  ld a, 7
  ld (w_player_anim_counter), a
  jr .rest
.cycle:
  keep_crouch_cycle first_frame, second_frame
  endm

  org $70FB
animate_in_air:
  ld a, (w_player_facing)
  dec a
  jp z, animate_in_air_facing_1
  crouch_step_in_air $03, $19, $04, $1A, $1B

  org $718C
animate_in_air_facing_1:
  crouch_step_in_air $07, $1A, $08, $1D, $1E

; State 0x07 (with an object): the standing pose of 04:4A7D on every call
; before the crouch and on its release, the step byte left as it is.
crouch_step_holding macro standing_frame, crouch_frame, first_frame, second_frame
  ld a, (w_player_down_held)
  and a
  jr nz, .crouched
  start_crouch_by_down crouch_frame, .standing
.standing:
  set_anim_table ANIM_OBJECT_HOLD
  ld a, standing_frame
  ld (w_player_frame), a
  ret
.crouched:
  end_crouch_unless_down .cycle
  jr .standing
.cycle:
  keep_crouch_cycle first_frame, second_frame
  endm

  org $7216
animate_holding_in_air:
  ld a, (w_player_facing)
  dec a
  jp z, animate_holding_in_air_facing_1
  crouch_step_holding $14, $04, $1A, $1B

; Placed so that its last frame store is the instruction at 7307, whose
; operand byte 7308 starts the translation of the dash step that follows.
  org $729A
animate_holding_in_air_facing_1:
  crouch_step_holding $17, $08, $1D, $1E
