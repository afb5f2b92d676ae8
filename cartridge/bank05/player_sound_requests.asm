; The sounds of the player's steps and states, each paced its own way. A
; request is 0 to the first byte of h_sfx_request, then the effect; a later one
; in the frame takes its place. The repeating sounds count w_repeat_counter,
; which any user leaves as it stands.

; The footstep, one foot or the other by bit 0 of the divider, once every four
; animation steps (when the step, just moved on, is a multiple of 4).
  org $6F8F
sound_footstep:
  ld a, (w_player_anim_counter)
  and 3
  ret nz
  ldh a, (rDIV)
  and 1
  jr nz, .other_foot
  ld a, 0
  ldh (h_sfx_request), a
  ld a, SFX_STEP_LEFT_FOOT
  ldh (h_sfx_request + 1), a
  ret
.other_foot:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, SFX_STEP_LEFT_FOOT + 1
  ldh (h_sfx_request + 1), a
  ret

; Every call.
sound_cycle_wrap:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $12
  ldh (h_sfx_request + 1), a
  ret

; Every sixth call (a count left at 6 or more sounds at once): $08 or $09 by
; bit 0 of the divider.
sound_every_sixth:
  ld a, (w_repeat_counter)
  inc a
  ld (w_repeat_counter), a
  cp 6
  ret c
  xor a
  ld (w_repeat_counter), a
  ldh a, (rDIV)
  and 1
  jr nz, .other
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $08
  ldh (h_sfx_request + 1), a
  ret
.other:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $09
  ldh (h_sfx_request + 1), a
  ret

; On every eighth game tick.
sound_every_eighth_tick:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $0B
  ldh (h_sfx_request + 1), a
  ret

; Every thirtieth call, as the sixth above, with the one effect $33.
sound_every_thirtieth:
  ld a, (w_repeat_counter)
  inc a
  ld (w_repeat_counter), a
  cp $1E
  ret c
  xor a
  ld (w_repeat_counter), a
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $33
  ldh (h_sfx_request + 1), a
  ret
