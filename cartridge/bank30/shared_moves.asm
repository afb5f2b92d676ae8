; What the kinds of types 0x07-0x0F share: a countdown of h_obj_timer that
; flips the frame between two pictures, and the moves of a slide by the speed
; in h_obj_speed, which the slides jump to as their last step.

; The countdown that flips the frame between two pictures.
  org $4179
count_down_and_flip_frame:
  count_down_and_flip_frame_body

; X minus the speed, 16 bits; the update ends.
move_left_by_speed:
  ldh a, (h_obj_speed)
  ld b, a
  less_and_return h_obj_x, b

; X plus the speed, 16 bits; the update ends.
move_right_by_speed:
  ldh a, (h_obj_speed)
  ld hl, h_obj_x
  add (hl)
  ld (hl), a
  ret nc
  inc l
  inc (hl)
  ret
