; PLACEHOLDERS of their own translation: the swimming animations. Only the
; swimming dash's does what its callers rely on (w_ignore_held cleared at its
; 14th frame); the others return at once.

  org $73E4
animate_swimming:
  ret
  org $7411
animate_swim_dash:
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp 6
  jr z, show_dash_stroke_frame
  cp $0E
  ret nz
  xor a
  ld (w_ignore_held), a
  set_frame_by_facing $16, $19
  ret
show_dash_stroke_frame:
  set_frame_by_facing $15, $18
  ret
  org $7442
animate_floating:
  ret
  org $7477
animate_swimming_at_surface:
  ret
  org $74A3
animate_surface_dash:
  ret
  org $74B8
animate_two_frames:
  ret
