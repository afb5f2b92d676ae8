; The hold of a carried object above the player's head (08:45D1 while the
; player faces right, state $49, far jump 00:3A6B; 08:4678 while the player
; faces left, state $48, far jump 00:3A78), once per update. The low nibble of
; h_player_submode is the carry phase: 3 hands the object to the throw's
; wind-up, 2 places it above the player and tests that place against the
; blocks (its top edge with mode 8, then, 8 pixels above its origin, its
; front edge with mode $10), anything else lets it go. A blocked place knocks
; it loose backwards and empties the player's hands. The twins differ in the
; side they face and in which bits of each answer block.

HOLD_PRESTEP equ $81            ; out of the contact pass while held
LOOSE_PRESTEP equ $9F           ; and for 31 pre-steps after a knock
OBJ_HELD_BIT equ 2
HOLD_ABOVE equ 30
SIDE_TEST_ABOVE equ 8
SET_DOWN_SPEED equ 1
LOOSE_SPEED equ 2
OBJ_STATE_LET_GO equ $12
OBJ_STATE_MOVING_LEFT equ $14
OBJ_STATE_MOVING_RIGHT equ $15
OBJ_STATE_WIND_UP_LEFT equ $4A
OBJ_STATE_WIND_UP_RIGHT equ $4B
SFX_KNOCKED_LOOSE equ $1B
CARRY_PHASE_HOLD equ 2
CARRY_PHASE_WIND_UP equ 3

; The object knocked loose out of the player's hands: the knock's sound
; (SFX_STORE, ld or ldh, the form of its request's store), speed and
; pre-steps, and STATE. The lift knocks objects loose alike.
knock_loose macro state, sfx_store
  xor a
  ldh (h_player_submode), a
  ld a, SFX_KNOCKED_LOOSE
  sfx_store (h_sfx_request + 1), a
  ld a, LOOSE_SPEED
  ldh (h_obj_speed), a
  ld a, LOOSE_PRESTEP
  ldh (h_obj_prestep), a
  ld a, state
  ldh (h_obj_state), a
  endm

; name: the routine; wind_up: its phase-3 state; x_add, x_carry, x_offset:
; the hold X as player X x_add x_offset; set_down, loose: the states of a let
; go while ducking and of a knock; top_bits, side_bits: the answer bits that
; block ("a" for all); front_edge: the side test's X; leave, exit: the
; tail's jumps, 45D1's to its phase-3 exit, 4678's straight to the bank's
; restore (their lengths place the routines' ends).
carried_object_hold macro name, wind_up, x_add, x_carry, x_offset, set_down, loose, top_bits, side_bits, front_edge, leave, exit
name:
  ld a, HOLD_PRESTEP
  ldh (h_obj_prestep), a
  ldh a, (h_player_submode)
  and $0F
  cp CARRY_PHASE_WIND_UP
  jr z, .wind_up
  cp CARRY_PHASE_HOLD
  jp z, .hold
  ldh a, (h_obj_flags)
  and ~(1 << OBJ_HELD_BIT)
  ldh (h_obj_flags), a
  ld a, (w_player_ducking)
  and a
  jr z, .let_go
  ld a, SET_DOWN_SPEED
  ldh (h_obj_speed), a
  ld a, set_down
  ldh (h_obj_state), a
  jp restore_saved_bank
.let_go:
  ld a, OBJ_STATE_LET_GO
  ldh (h_obj_state), a
  jp restore_saved_bank
.wind_up:
  ld a, wind_up
  ldh (h_obj_state), a
.done:
  jp restore_saved_bank
.hold:
  ld a, (w_player_y + 1)
  sub HOLD_ABOVE
  ldh (h_obj_y), a
  ld a, (w_player_y)
  sbc 0
  ldh (h_obj_y + 1), a
  ld a, (w_player_x + 1)
  x_add x_offset
  ldh (h_obj_x), a
  ldh (h_query_x + 1), a
  ld a, (w_player_x)
  x_carry 0
  ldh (h_obj_x + 1), a
  ldh (h_query_x), a
  ldh a, (h_obj_box)            ; the top edge: Y less the negated top offset
  cpl
  inc a
  ld b, a
  ldh a, (h_obj_y)
  sub b
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc 0
  ldh (h_query_y), a
  call query_block_mode_08
  and top_bits
  jr nz, .loose
  ld hl, h_obj_y
  ld a, (hl+)
  sub SIDE_TEST_ABOVE
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  front_edge
  call query_block_mode_10
  and side_bits
  leave z, exit
.loose:
  knock_loose loose, ldh
  ld hl, h_obj_flags
  res OBJ_HELD_BIT, (hl)
  leave exit
  endm

  org $45D1
  carried_object_hold carried_object_hold_right, OBJ_STATE_WIND_UP_RIGHT, add, adc, 6, OBJ_STATE_MOVING_RIGHT, OBJ_STATE_MOVING_LEFT, $0F, a, front_edge_right, jr, .done

  org $4678
  carried_object_hold carried_object_hold_left, OBJ_STATE_WIND_UP_LEFT, sub, sbc, 7, OBJ_STATE_MOVING_LEFT, OBJ_STATE_MOVING_RIGHT, a, $0F, front_edge_left b, jp, restore_saved_bank
