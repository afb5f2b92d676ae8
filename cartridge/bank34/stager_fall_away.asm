; The type-0x44 object's fall while the level kind is 0 (the player dropped
; out of the view): out of both contact passes, 2 pixels a call on its own
; palette, and freed once an update left it outside the window.

  org $579B
stager_fall_away:
  ld a, $81
  ldh (h_obj_prestep), a
  call move_y_plus_2
  ld a, 5
  ldh (h_obj_attr), a
  ld hl, h_obj_flags
  set 3, (hl)
  bit 1, (hl)
  ret nz
  ld (hl), 0
  ret
