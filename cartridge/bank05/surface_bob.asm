; Of its own translation: the bobbing of states 0x18 and 0x19, a pixel every
; fourth frame, six down and six up, without the camera.
  org $5018
bob_at_surface:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_bob_step
  inc (hl)
  ld a, (hl)
  cp 7
  jr nc, .up
  ld b, 1
  call add_b_to_player_y
  ret
.up:
  cp 12                           ; its operand at 502D
  jr c, .step_up
  ld (hl), 0
.step_up:
  ld b, 1
  call subtract_b_from_player_y
  ret
