; The boss's decoration child (type 0x11, records 3E:48E3 and 3E:48FA): frames
; 0 to 8 for 4 frames each, over and over, out of the player's reach, until
; the object system frees its slot.

DECORATION_FRAME_TIME equ 4
DECORATION_FRAMES equ 9

  org $4D4D
boss_decoration:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), DECORATION_FRAME_TIME
  inc l
  dec (hl)
  jp nz, .next_frame              ; long form
  ld (hl), DECORATION_FRAMES
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub DECORATION_FRAMES - 1
  ld (hl), a
  ret
.next_frame:
  ld l, low(h_obj_frame)
  inc (hl)
  ret
