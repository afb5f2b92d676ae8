; STAND-IN of the grid game's cell and marker routines that another part of
; the bank builds, for the tests of the steps that call them: the slide and
; the marker move do nothing; the placement and the opening change what
; those steps read afterwards.

; The slide: nothing.
  org $4443
  ret

; The marker move: nothing.
  org $446B
  ret

; The marker at Y $98 under digit w_chosen_number (X $10 x (digit + 1)) in
; state 9.
  org $4491
  ld a, (w_chosen_number)
  inc a
  swap a
  ld (w_actor1 + 1), a
  ld a, $98
  ld (w_actor1), a
  ld bc, $0904
  jp set_grid_actor1_state

; The next cell of w_reveal_order opened: its cover's bit cleared, its
; number in w_cell_current, the order's index on ($80 after the ninth) and
; w_actor3's opening animation.
  org $44C2
  ld a, (w_reveal_index)
  ld hl, w_reveal_order
  call add_a_to_hl
  ld a, (hl)
  ld (w_cell_current), a
  ld hl, w_cell_mask
  dec a
  cp 8
  jr c, .bit
  inc hl
  sub 8
.bit:
  ld b, a
  inc b
  ld a, 1
.shift:
  dec b
  jr z, .clear
  add a
  jr .shift
.clear:
  cpl
  and (hl)
  ld (hl), a
  ld hl, w_reveal_index
  inc (hl)
  ld a, (hl)
  cp 9
  jr nz, .figure
  ld (hl), $80
.figure:
  ld bc, $0206
  jp set_grid_actor3_state
