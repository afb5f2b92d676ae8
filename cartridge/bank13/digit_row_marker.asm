; The marker over the digit row (w_actor1): Right and Left move it over the
; digits 0-9 with a sound, without passing either end; the placement puts it
; over w_chosen_number in its looping cursor state.

DIGIT_ROW_LAST   equ 9
DIGIT_ROW_Y      equ $98
DIGIT_MARKER_STATE_PARAMETER equ 4
SOUND_MARKER_MOVE equ $C6

; A move by the buttons newly pressed.
  org $446B
move_digit_marker:
  ld a, (w_joy_pressed)
; A move by the bits in A (bit 4 Right, bit 5 Left); Right is taken first.
move_digit_marker_by:
  bit 4, a
  jr nz, .right
  bit 5, a
  ret z
  ld a, (w_chosen_number)
  cp 0
  ret z
  dec a
  jp .store                             ; long form
.right:
  ld a, (w_chosen_number)
  cp DIGIT_ROW_LAST
  ret z
  inc a
.store:
  ld (w_chosen_number), a
  xor a
  ldh (h_sfx_request), a
  ld a, SOUND_MARKER_MOVE
  ld (h_sfx_request + 1), a             ; long form
; The marker over w_chosen_number; no sound.
place_digit_marker:
  ld a, DIGIT_ROW_Y
  ld (w_actor1), a
  ld a, (w_chosen_number)
  add a, a
  ld hl, digit_row_table
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor1 + 1), a
  ld b, (hl)
  ld c, DIGIT_MARKER_STATE_PARAMETER
  jp set_grid_actor1_state

; The marker's X and state over each digit d: X $10 x (d + 1), state 9.
digit_row_record macro digit
  db $10 * (digit + 1), 9
  endm

  org $44AE
digit_row_table:
  digit_row_record 0
  digit_row_record 1
  digit_row_record 2
  digit_row_record 3
  digit_row_record 4
  digit_row_record 5
  digit_row_record 6
  digit_row_record 7
  digit_row_record 8
  digit_row_record 9
