; The objects' update of one frame. A full pass runs the strike pass, then
; visits every slot in use: copies it into h_obj, runs the pre-step and the
; object's handler, the visibility window for one half of the slots, sets the
; screen position, copies it back; last it draws. While the objects are halted
; only the window, the screen positions and the drawing run.
;
; The slot work is unrolled: each slot has its block with absolute addresses,
; sixteen times in two loop copies that differ in which half gets the window
; test, and the halted screen positions eight times.

PRE_STEP          equ $6576
STRIKE_PASS       equ $679B
VISIBILITY_WINDOW equ $73BA
HALTED_WINDOW     equ $7151
DRAW_MONOCHROME   equ $643E
DRAW_COLOUR       equ $71C9
COPY_DEFERRED     equ $6549
OBJECT_HANDLER    equ $4000

; h_obj byte `to` = the next slot byte, HL moving on.
copy_byte_in macro to
  ld a, (hl+)
  ldh (to), a
  endm

copy_five_bytes_in macro to
  copy_byte_in to
  copy_byte_in to + 1
  copy_byte_in to + 2
  copy_byte_in to + 3
  copy_byte_in to + 4
  endm

; The next slot byte = h_obj byte `from`, HL moving on.
copy_byte_back macro from
  ldh a, (from)
  ld (hl+), a
  endm

copy_five_bytes_back macro from
  copy_byte_back from
  copy_byte_back from + 1
  copy_byte_back from + 2
  copy_byte_back from + 3
  copy_byte_back from + 4
  endm

; A slot in use (HL at its byte 1, A its flags rotated right) into h_obj: all
; 32 bytes, HL left at byte 31.
copy_slot_in macro
  rlca
  ldh (h_obj_flags), a
  copy_five_bytes_in h_obj + 1
  copy_five_bytes_in h_obj + 6
  copy_five_bytes_in h_obj + 11
  copy_five_bytes_in h_obj + 16
  copy_five_bytes_in h_obj + 21
  copy_five_bytes_in h_obj + 26
  ld a, (hl)
  ldh (h_obj_handler + 1), a
  endm

; The handler of a type-0 object through 4000 in bank 08; of any other type
; in bank $30 + the type's high nibble.
run_object_handler macro
  ldh a, (h_obj_type)
  swap a
  jr nz, .other_types
  call OBJECT_HANDLER
  jr .handled
.other_types:
  and $0F
  or $30
  ld b, a
  call call_object_handler
.handled:
  endm

; OAM coordinates from the low bytes of the world position and the scroll
; position, modulo 256.
set_screen_position macro
  ldh a, (h_scroll_y)
  ld b, a
  ldh a, (h_obj_y)
  add $10
  sub b
  ld c, low(h_obj_screen_y)
  ldh (c), a
  ldh a, (h_scroll_x)
  ld b, a
  ldh a, (h_obj_x)
  add $08
  sub b
  inc c
  ldh (c), a
  endm

; h_obj back into the slot at `slot`, all but bytes 1, 2 and 29. Leaves H = $C0.
copy_slot_back macro slot
  ld hl, slot
  copy_byte_back h_obj_flags
  inc l
  inc l
  copy_five_bytes_back h_obj + 3
  copy_five_bytes_back h_obj + 8
  copy_five_bytes_back h_obj + 13
  copy_five_bytes_back h_obj + 18
  copy_five_bytes_back h_obj + 23
  copy_byte_back h_obj + 28
  inc l
  copy_byte_back h_obj_handler
  ldh a, (h_obj_handler + 1)
  ld (hl), a
  endm

; Loads L, tests the slot's flags with H = $C0; a free slot goes on at `next`.
enter_slot macro slot, next
  ld l, low(slot)
  ld a, (hl+)
  rrca
  jp nc, next
  copy_slot_in
  call PRE_STEP
  run_object_handler
  endm

leave_slot macro slot
  set_screen_position
  copy_slot_back slot
  endm

; The block of a slot whose window test runs in this loop copy: 242 bytes.
update_slot_with_window macro slot, next
  enter_slot slot, next
  call VISIBILITY_WINDOW
  leave_slot slot
  endm

; The block of a slot whose window test waits for the other copy: 239 bytes.
update_slot macro slot, next
  enter_slot slot, next
  leave_slot slot
  endm

; Z for the monochrome model, whose drawing differs.
test_colour_model macro
  ldh a, (h_kqv_flag)
  and a
  endm

; The halted screen position of the slot at `slot`, straight in work RAM; a
; free slot goes on at `next`: 29 bytes.
set_slot_screen_position macro slot, next
  ld a, (slot)
  rrca
  jr nc, next
  ld hl, h_scroll_y
  ld a, (slot + 3)
  add $10
  sub (hl)
  ld (slot + 14), a
  ld a, (slot + 5)
  add $08
  inc l
  inc l
  sub (hl)
  ld (slot + 15), a
  endm

SLOT0 equ w_object_slots
SLOT1 equ w_object_slots + $20
SLOT2 equ w_object_slots + $40
SLOT3 equ w_object_slots + $60
SLOT4 equ w_object_slots + $80
SLOT5 equ w_object_slots + $A0
SLOT6 equ w_object_slots + $C0
SLOT7 equ w_object_slots + $E0

  org $5407
halted_screen_positions:
  set_slot_screen_position SLOT0, halted_screen_position1
halted_screen_position1:
  set_slot_screen_position SLOT1, halted_screen_position2
halted_screen_position2:
  set_slot_screen_position SLOT2, halted_screen_position3
halted_screen_position3:
  set_slot_screen_position SLOT3, halted_screen_position4
halted_screen_position4:
  set_slot_screen_position SLOT4, halted_screen_position5
halted_screen_position5:
  set_slot_screen_position SLOT5, halted_screen_position6
halted_screen_position6:
  set_slot_screen_position SLOT6, halted_screen_position7
halted_screen_position7:
  set_slot_screen_position SLOT7, halted_screen_positions_done
halted_screen_positions_done:
  test_colour_model
  jp z, DRAW_MONOCHROME
  jp DRAW_COLOUR

; The window step of every slot in use, with the slot's offset kept in the first
; byte of w_obj_scratch; it returns with L = the offset + 1.
update_halted_objects:
  ld h, high(w_object_slots)
  ld a, 0
.slot:
  ld (w_obj_scratch), a
  call HALTED_WINDOW
  ld a, l
  add $1F
  jr nc, .slot
  jp halted_screen_positions

  org $550A
update_object_slots:
  ld a, (w_object_halt)
  and a
  jr nz, update_halted_objects
  xor a
  ld (w_deferred_sprites_flag), a
  call STRIKE_PASS
  ld h, high(w_object_slots)
  ldh a, (h_frame_tick)
  rrca
  jp nc, update_loop_b

; Loop A, on odd ticks: the window test of the even slots.
update_loop_a:
  update_slot_with_window SLOT0, update_a1
update_a1:
  update_slot SLOT1, update_a2
update_a2:
  update_slot_with_window SLOT2, update_a3
update_a3:
  update_slot SLOT3, update_a4
update_a4:
  update_slot_with_window SLOT4, update_a5
update_a5:
  update_slot SLOT5, update_a6
update_a6:
  update_slot_with_window SLOT6, update_a7
update_a7:
  update_slot SLOT7, update_a_done
update_a_done:
  test_colour_model
  jp z, DRAW_MONOCHROME
  call DRAW_COLOUR
  jp COPY_DEFERRED

; Loop B, on even ticks: the window test of the odd slots.
update_loop_b:
  update_slot SLOT0, update_b1
update_b1:
  update_slot_with_window SLOT1, update_b2
update_b2:
  update_slot SLOT2, update_b3
update_b3:
  update_slot_with_window SLOT3, update_b4
update_b4:
  update_slot SLOT4, update_b5
update_b5:
  update_slot_with_window SLOT5, update_b6
update_b6:
  update_slot SLOT6, update_b7
update_b7:
  update_slot_with_window SLOT7, update_b_done
update_b_done:
  test_colour_model
  jr z, DRAW_MONOCHROME
  call DRAW_COLOUR
  jp COPY_DEFERRED
