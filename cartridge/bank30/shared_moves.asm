; What the kinds of types 0x07-0x0F share: a countdown of h_obj_timer that
; flips the frame between two pictures, and the moves of a slide by the speed
; in h_obj_work + 3, which the slides jump to as their last step.

; h_obj_timer counted down; at 0 reloaded with A and bit 0 of h_obj_frame
; flipped. HL = h_obj_timer while the count runs, h_obj_frame after a reload
; (H = 0xFF either way: callers go on reading HRAM through L alone).
  org $4179
count_down_and_flip_frame:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  ret

; X minus the speed, 16 bits; the update ends.
move_left_by_speed:
  ldh a, (h_obj_work + 3)
  ld b, a
  ld hl, h_obj_x
  ld a, (hl)
  sub b
  ld (hl+), a
  ret nc
  dec (hl)
  ret

; X plus the speed, 16 bits; the update ends.
move_right_by_speed:
  ldh a, (h_obj_work + 3)
  ld hl, h_obj_x
  add (hl)
  ld (hl), a
  ret nc
  inc l
  inc (hl)
  ret
