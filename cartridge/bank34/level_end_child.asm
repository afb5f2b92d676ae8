; The child that the struck level-end trigger leaves: never in a contact,
; drawn every other update, it ends the level in its 36th update (1 from type
; 0x40, 2 from type 0x41 into w_progress_flags), then cycles three frames
; with a sound each time the first comes back, until the level's objects go.

  org $61D9
level_end_child:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  ld a, (hl)
  xor 1 << 4
  ld (hl), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .cycling
  dec (hl)
  jr z, .end_the_level
  eight_frame_climb
.end_the_level:
  ld a, 3
  ldh (h_obj_work), a
  ld a, 8
  ldh (h_obj_timer), a
  ld a, $11
  ldh (h_obj_frame), a
  end_level_by_type
  ret
.cycling:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 8
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .first_again
  inc (hl)
  ret
.first_again:
  ld a, $50
  ldh (h_sfx_request + 1), a
  ld a, 3
  ldh (h_obj_work), a
  dec (hl)
  dec (hl)
  ret
