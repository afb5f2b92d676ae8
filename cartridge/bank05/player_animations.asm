; PLACEHOLDER of its own translation: the footstep sound of the walk cycles.

; The footstep, at the first step of the walking cycle: one foot or the other
; by bit 0 of the divider.
  org $6F8F
sound_footstep:
  ld a, (w_player_anim_counter)
  and 3
  ret nz
  ldh a, (rDIV)
  and 1
  add SFX_STEP_LEFT_FOOT
  ld b, a
  xor a
  ldh (h_sfx_request), a
  ld a, b
  ldh (h_sfx_request + 1), a
  ret
