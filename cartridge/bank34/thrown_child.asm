; The thrown child's start wait and its main handler: gone once out of the
; window, its fuse, its two-frame animation and the dispatch on its state.

; Two runs beside the thrower, out of the contact pass.
  org $5BC3
thrown_child:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler thrown_child_main
  ret

; Out of the window (HL = h_obj_flags): the slot is free.
  org $5BD5
thrown_child_gone:
  ld (hl), 0
  ret

; A lit fuse (h_obj_substate) explodes the child when it runs out and turns
; the frames to the blinking pair 2/3 at 0x78; the frame's bit 0 flips every
; five runs, sound 0xA8 with each frame 3.
thrown_child_main:
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  jr z, thrown_child_gone
  ld l, low(h_obj_substate)
  ld a, (hl)
  and a
  jr z, .animate
  dec (hl)
  jp z, thrown_child_explosion
  cp THROWN_CHILD_BLINK_AT
  jr nz, .animate
  ld a, 2
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_timer), a
.animate:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .dispatch
  ld (hl), 5
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  cp 3
  jr nz, .dispatch
  ld a, THROWN_CHILD_BLINK_SFX
  ldh (h_sfx_request + 1), a
.dispatch:
  ldh a, (h_obj_state)
  rst $28
