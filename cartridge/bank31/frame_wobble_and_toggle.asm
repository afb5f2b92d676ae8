; The two frame animations that bank 31's kinds call with A = the frames each
; picture is shown, counted on h_obj_timer.

; Four phases on h_obj_work (4, 3, 2, 1, then 4 again, the 0 read as phase 0):
; each moves h_obj_frame by the phase's step at 00:3700, so that a base frame
; f shows f+1, f, f+2, f in turn. A phase outside 1-4 reads the home bank's
; bytes after the four steps until it comes round again.
  org $4449
wobble_frame:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl+), a
  dec (hl)
  ld c, (hl)
  jr nz, .step
  ld a, 4
  ld (hl), a
.step:
  add_phase_step_to_frame
  ret

; Bit 0 of h_obj_frame flipped: two pictures in turn.
toggle_frame_bit:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  ret
