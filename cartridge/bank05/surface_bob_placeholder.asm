; PLACEHOLDER of its own translation: the bobbing at the surface, a pixel every
; fourth frame, six down and six up, without the camera.
  org $5018
bob_at_surface:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_surface_bob
  inc (hl)
  ld a, (hl)
  ld b, 1
  cp 7
  jp c, add_b_to_player_y
  cp 12
  jr c, .up
  ld (hl), 0
.up:
  jp subtract_b_from_player_y
