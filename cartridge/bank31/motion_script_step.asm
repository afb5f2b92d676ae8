; One step of a motion script: records of three bytes (the calls to hold,
; then a signed dy and dx made once when the record is taken), ended by a
; hold of 0, at which the script starts again at DE in the same call.
; h_obj_row_frames counts the hold down; h_obj_next_row points at the next
; record. A kind starts a script with that pointer and a hold of 1.
  org $446F
step_motion_script:
  ld hl, h_obj_row_frames
  dec (hl)
  ret nz
  inc l
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl+)
  and a
  jr nz, .take_record
  ld h, d
  ld l, e
  ld a, (hl+)
.take_record:
  ldh (h_obj_row_frames), a
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  ld d, h
  ld e, l
  ld hl, h_obj_next_row
  ld (hl), e
  inc l
  ld (hl), d
  ld l, low(h_obj_y)
  ld c, a
; Y += B, signed, then X += C.
  add_signed_step_at_hl b
  inc l
  add_signed_and_return c
