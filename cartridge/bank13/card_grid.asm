; The card grid of the card game: the cursor figure moved over the two rows
; of four slots, the figure sent to the picked slot, the dealt cards drawn
; each frame by the one card actor moved from slot to slot, and the face
; under the cursor.

; The d-pad on w_joy_pressed moves the cursor.
  org $4336
move_grid_cursor:
  ld a, (w_chosen_number)
  dec a
  ld b, a
  ld a, (w_joy_pressed)
; The same with the pressed bits in A and the slot - 1 in B: the first of
; Right, Left, Up, Down decides; the grid's edges block, nothing wraps.
move_grid_cursor_by:
  bit 4, a
  jr z, .not_right
  ld a, b
  cp 3
  ret z
  cp 7
  ret z
  inc a
  jr .moved
.not_right:
  bit 5, a
  jr z, .not_left
  ld a, b
  and 3
  ret z
  ld a, b
  dec a
  jr .moved
.not_left:
  bit 6, a
  jr z, .not_up
  ld a, b
  cp 4
  ret c
  sub 4
  jr .moved
.not_up:
  bit 7, a
  ret z
  ld a, b
  add 4
  cp 8
  ret nc
.moved:
  ld b, a
  inc a
  ld (w_chosen_number), a
  ld a, b
  add a
  add b
  ld hl, grid_cursor_places
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor4), a
  ld a, (hl+)
  ld (w_actor4 + 1), a
  ld b, (hl)
  ld c, 4
  request_counter_sound SFX_MENU_MOVE
  jp set_card_actor4_state

; w_actor2 onto slot w_chosen_number.
place_actor2_on_chosen:
  ld a, (w_chosen_number)
  dec a
  add a
  ld hl, picked_slot_places
  call add_a_to_hl
  ld a, (hl+)
  ld (w_actor2), a
  ld a, (hl)
  ld (w_actor2 + 1), a
  ret

; The dealt slots 1 to w_reveal_index drawn with w_actor1, skipping the
; cursor's slot; the card actor's animation runs on the first slot drawn,
; the other slots show its frame, or their own face once it shows one.
draw_dealt_cards:
  ld a, (w_reveal_index)
  and a
  ret z
  ld a, (w_actor1 + 6)
  and a
  ret z
  ld a, 1
  ld (w_cell_loop), a
.slot:
  call place_card_on_slot
  ld a, (w_chosen_number)
  ld b, a
  ld a, (w_cell_loop)
  cp b
  jr z, .drawn
  cp 1
  jr z, .animate
  cp 2
  jp nz, .plain
  ld a, b
  cp 1
  jr nz, .plain
.animate:
  call run_card_actor1
  jr .drawn
.plain:
  call draw_card_actor1
.drawn:
  ld a, (w_cell_loop)
  ld b, a
  ld a, (w_reveal_index)
  cp b
  jr nz, .next
  xor a
  ld (w_cell_loop), a
  ret
.next:
  ld a, b
  inc a
  ld (w_cell_loop), a
  ld a, (w_actor1 + 2)
  cp 4
  jp c, .slot
  call show_slot_face
  jp .slot

; w_actor1's frame = the face of slot w_cell_loop + 3.
show_slot_face:
  ld a, (w_cell_loop)
  dec a
  ld hl, w_card_faces
  call add_a_to_hl
  ld a, (hl)
  add 3
  ld (w_actor1 + 2), a
  ret

; w_actor1 onto slot w_cell_loop: its column's X, Y $6C or $8C by row.
place_card_on_slot:
  ld a, (w_cell_loop)
  dec a
  ld b, a
  and 3
  ld hl, card_columns
  call add_a_to_hl
  ld a, (hl)
  ld (w_actor1 + 1), a
  ld a, b
  and 4
  add a
  add a
  add a
  add $6C
  ld (w_actor1), a
  ret

; The X of the cards of columns 0-3.
  org $4429
card_columns:
  db $1C, $44, $6C, $94

; A = B = the face under the cursor, w_card_face_frame = face + 3; A = 0
; without a cursor.
face_under_cursor:
  ld a, (w_chosen_number)
  and a
  ret z
  dec a
  ld hl, w_card_faces
  call add_a_to_hl
  ld a, (hl)
  ld b, a
  inc a
  inc a
  inc a
  ld (w_card_face_frame), a
  ld a, b
  ret

; The cursor figure beside slots 1-8: Y, X, state (3 left half, 4 right).
  org $646E
grid_cursor_places:
  db $62, $2C, 3, $62, $54, 3, $62, $5C, 4, $62, $84, 4
  db $82, $2C, 3, $82, $54, 3, $82, $5C, 4, $82, $84, 4

; w_actor2 on slots 1-8: Y, X, the cards' own positions.
picked_slot_places:
  db $6C, $1C, $6C, $44, $6C, $6C, $6C, $94
  db $8C, $1C, $8C, $44, $8C, $6C, $8C, $94
