; The random hop start (08:53EB, action state $1C, entered through the far
; jump 00:399B): bit 0 of DIV picks the hop to the right (state $38, bit 1)
; or to the left ($39, bit 0), which the hop services run in the following
; updates from the first step of the vertical table, one pixel sideways per
; update for four updates. The four work values are written downwards from
; h_obj_state; the other work bytes and the counter flags stay.

OBJ_STATE_HOP_RIGHT equ $38
OBJ_STATE_HOP_LEFT equ $39
HOP_SPEED equ 1
HOP_UPDATES equ 4

  org $53EB
random_hop_start:
  ldh a, (rDIV)
  rra
  jr nc, .left
  ld a, OBJ_STATE_HOP_RIGHT
  jr .chosen
.left:
  ld a, OBJ_STATE_HOP_LEFT
.chosen:
  ld hl, h_obj_state
  ld (hl-), a
  dec l
  ld (hl), 0                    ; h_obj_motion_index: the vertical table's index
  dec l
  ld (hl), HOP_SPEED            ; h_obj_speed
  dec l
  dec l
  ld (hl), HOP_UPDATES          ; h_obj_countdown
  jp restore_saved_bank
