; The four-frame animation step of the bank's object types, A the frames each
; of four frames lasts: once h_obj_timer runs out it is reloaded with A and
; the next frame shown, the first again (3 lower) after the fourth, counted by
; h_obj_work from 4 down. H = $FF on return, so that callers go on reading
; high RAM through L alone; B = 4 after a return to the first frame.
  org $449E
four_frame_step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .first_again
  inc (hl)
  ret
.first_again:
  ld b, 4
  dec (hl)
  dec (hl)
  dec (hl)
  ld l, low(h_obj_work)
  ld (hl), b
  ret
