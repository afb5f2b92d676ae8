; The upward bounce: the set-up (state $1A) starts a count of seven updates
; from the first step of the rise's rows; the bounce (state $1B) rises one step
; in each of the next six and sets state $11 in the seventh, without moving,
; so that the type lets the object fall. The rise tests no blocks.

BOUNCE_RISING equ $1B
BOUNCE_OVER equ $11
BOUNCE_UPDATES equ 7

  org $53CD
bounce_start:
  ld a, BOUNCE_RISING
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, BOUNCE_UPDATES
  ldh (h_obj_countdown), a
  jp restore_saved_bank

  org $53DD
bounce_step:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, rise_update
  ld a, BOUNCE_OVER
  ldh (h_obj_state), a
  jp restore_saved_bank
