; The grabber's defeat after its last stunned phase: knocked toward the
; screen's middle in an arc through bank 08 for 11 updates, dazed in the air
; for 50, then a pause of 30 and the final jump off the screen, which frees
; its slot. Drawn all the while outside the window (state $48) and out of
; the contact pass.

  org $6457
arena_grabber_defeat_start:
  ld a, $48
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, GRABBER_KNOCK_SPEED
  ldh (h_obj_speed), a
  ld a, GRABBER_KNOCK_TIME
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_timer), a
  ld hl, h_obj_handler
  ldh a, (h_obj_screen_x)
  cp GRABBER_DEFEAT_MIDDLE
  jr c, .right
  ld (hl), low(arena_grabber_knocked_left)
  inc l
  ld (hl), high(arena_grabber_knocked_left)
  ret
.right:
  ld (hl), low(arena_grabber_knocked_right)
  inc l
  ld (hl), high(arena_grabber_knocked_right)
  ret

  org $67B5
arena_grabber_knocked_left:
  grabber_knocked_away drift_left, arena_grabber_dazed_left

  org $67D0
arena_grabber_dazed_left:
  grabber_dazed_countdown
  ld (hl), GRABBER_JUMP_WAIT
  ld l, low(h_obj_handler)
  ld (hl), low(arena_grabber_jump_left)
  inc l
  ld (hl), high(arena_grabber_jump_left)
  jp arena_grabber_leap

arena_grabber_jump_left:
  grabber_final_jump drift_left

arena_grabber_knocked_right:
  grabber_knocked_away drift_right, arena_grabber_dazed_right

  org $6821
arena_grabber_dazed_right:
  grabber_dazed_countdown
  ld (hl), GRABBER_JUMP_WAIT
  ld hl, h_obj_handler
  ld (hl), low(arena_grabber_jump_right)
  inc l
  ld (hl), high(arena_grabber_jump_right)
; Both dazes end here: the leaping frame, the arc from its start at 2 pixels
; an update.
arena_grabber_leap:
  frame_for_facing GRABBER_LEAPING, GRABBER_LEAPING + 1
  xor a
  ldh (h_obj_motion_index), a
  ld a, GRABBER_JUMP_SPEED
  ldh (h_obj_speed), a
  ret

  org $684D
arena_grabber_jump_right:
  grabber_final_jump drift_right
