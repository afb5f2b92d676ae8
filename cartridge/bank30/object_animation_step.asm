; The animation step that the kinds of bank 30 call: with h_obj_work set to 4
; and h_obj_frame to a base f, it shows f+1, f, f+2, f, f+1, ..., each for A
; frames (the reload of h_obj_timer). A phase outside 1-4 would read past the
; four steps at 00:3700.

; The end marker of the motion table before it.
  org $415F
  db $80

step_object_animation:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  inc l
  frame_step_by_phase
  ret
