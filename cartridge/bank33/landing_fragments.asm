; The arena opponent's landing fragments (type byte 0x38, spawned from two
; records only): out of the contact pass, each flies up and outward, then
; falls a pixel an update, drifting outward on even ticks through its four
; frames, and frees its slot once it lies outside the window in its fall.

LANDING_FRAGMENT_PAIRS equ $0C
LANDING_FRAGMENT_LEVEL_FLIGHT equ 5

  org $631F
landing_fragment:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  and a
  jr z, .flight
  ld hl, h_obj_flags
  ld a, (hl)
  and 1 << OBJ_IN_WINDOW
  jr z, .free
  ld a, LANDING_FRAGMENT_PAIRS
  ld de, landing_fragment_frames
  call frame_pair_step
  call y_plus_one
  ldh a, (h_frame_tick)
  rrca
  ret c
  jump_by_direction x_plus_one, x_minus_one_pixel
; A = 0.
.free:
  ld (hl), a
  ret
; Up 2 pixels an update while 5 or more of its updates are left, then level.
.flight:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .fall
  ld a, (hl)
  cp LANDING_FRAGMENT_LEVEL_FLIGHT
  jr c, .aside
  call y_minus_two
.aside:
  jump_by_direction x_plus_one, x_minus_one_pixel
.fall:
  ld a, 1
  ldh (h_obj_state), a
  ret

; The fall's (frame, updates) pairs, read from the last back.
landing_fragment_frames:
  db $19, 4, $1A, 4, $1B, 8, $1A, 4, $19, 4, $18, 8
