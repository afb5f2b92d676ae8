; Type 0x43: an object that moves straight up and down for ever, a pixel on
; every other frame: 31 pixels one way over 64 frames, then 31 back. The
; downward phase counts the even ticks, the upward one the odd ticks, and the
; turn at the lowest point requests sound effect 0x7B while in the window.

BOBBING_STEPS equ $20                   ; the runs of a phase, the last a turn

; The first update: the phase HANDLER installed, the object out of the
; object-against-object contact, its box BOTTOM, left and right, the phase's
; count started and the object kept out of this frame's player contact.
bobbing_object_init macro handler, bottom
  set_object_handler handler
  ld hl, h_obj_flags
  set 3, (hl)
  ld l, low(h_obj_box + 3)
  ld (hl), $14
  dec l
  ld (hl), -21 & $FF
  dec l
  ld (hl), bottom
  ld hl, h_obj_countdown
  ld (hl), BOBBING_STEPS
  ld l, low(h_obj_prestep)
  ld (hl), $81
  ret
  endm

; Template 3E:466F starts downward, its box from 16 to 4 pixels above it.
  org $5488
bobbing_object_init_down:
  bobbing_object_init bobbing_object_down, -4 & $FF

; Template 3E:4665 starts upward, its box from 3 to 16 pixels below it.
bobbing_object_init_up:
  bobbing_object_init bobbing_object_up, $10

; The downward phase, on even ticks: a pixel down, or at its 32nd run the
; turn up with the sound while in the window.
bobbing_object_down:
  ldh a, (h_frame_tick)
  rra
  ret c
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, move_y_plus_1
  ld (hl), BOBBING_STEPS
  set_object_handler bobbing_object_up
  ld hl, h_obj_flags
  bit 1, (hl)
  ret z
  ld a, $7B
  ldh (h_sfx_request + 1), a
  ret

; The upward phase, on odd ticks: a pixel up, or at its 32nd run the turn
; down.
bobbing_object_up:
  ldh a, (h_frame_tick)
  rra
  ret nc
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, move_y_minus_1
  ld a, BOBBING_STEPS
  ld (hl), a
  set_object_handler bobbing_object_down
  ret
