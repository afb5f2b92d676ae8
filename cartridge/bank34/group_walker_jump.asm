; The group walker's jump with one hit left: 39 updates rising a pixel each,
; its feet sounding on every fourth count; then it faces the player with the
; group and hangs 30 updates before its fall.

  org $4D6D
group_walker_jump:
  ld a, 5
  call group_walker_step
  ld l, low(h_obj_countdown)    ; the step leaves H = 0xFF
  ld a, (hl)
  and 3
  jr nz, .rise
  ld a, GROUP_WALKER_STEP_SFX_EVERY_FOURTH
  ldh (h_sfx_request + 1), a
.rise:
  dec (hl)
  jp nz, move_y_minus_1
; Left of the player (both screen X taken 0x2A further, so that just off
; the view's left edge counts as left) it turns right; level with the
; player or right of it, left.
  compare_with_player_x
  jr c, .face_right
  ld l, low(h_obj_counter_flags)
  res 7, (hl)
  xor a
  ldh (h_obj_frame), a
  inc a                         ; GROUP_PHASE_LEFT
  jr .phase
.face_right:
  ld l, low(h_obj_counter_flags)
  set 7, (hl)
  ld a, GROUP_PHASE_RIGHT
  ldh (h_obj_frame), a
.phase:
  ld (w_group_phase), a
  ld hl, h_obj_countdown
  ld (hl), $1E                  ; the hang
  xor a
  ldh (h_obj_substate), a
  ldh (h_obj_motion_index), a
  ld a, 4
  set_object_handler group_walker_fall
  ldh (h_obj_timer), a
  ret
