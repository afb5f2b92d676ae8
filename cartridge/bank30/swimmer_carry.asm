; The swimmer's carry (substates 2, 3: the player touched its front): it
; holds the player and swims backwards, away from the side it faced, dragging
; him a pixel an update, until he breaks free.

; The set-up: SUBSTATE, FRAME, the player at the swimmer's height, the
; swimmer 7 pixels up, sound 0x4D; the carry's step in the same update.
swimmer_carry_set_up macro substate, frame
  swimmer_substate_and_frame substate, frame
  ld hl, h_obj_y + 1
  ld a, (hl-)
  ld (w_player_y), a
  ld a, (hl)
  ld (w_player_y + 1), a
  sub 7
  ld (hl+), a
  jr nc, @ + 3
  dec (hl)
  ld a, $4D
  ldh (h_sfx_request + 1), a
  endm

; X a pixel to the left and to the right, 16 bits, no jump out.
x_minus_one macro
  ld hl, h_obj_x
  ld a, (hl)
  sub 1
  ld (hl+), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  endm

x_plus_one macro
  ld hl, h_obj_x
  ld a, (hl)
  inc a
  ld (hl+), a
  jr nz, @ + 3
  inc (hl)
  endm

; An update while the player is held: the frames every 6 updates; a pixel
; the carry's way (STEP) with the player (MOVE_PLAYER, the update's end),
; unless a wall (X OP SIDE) stops both. Once he is free: out of the contact
; pass for 63 updates, sinking (SINK).
swimmer_carrying macro op, carry_op, side, step, move_player, sink
  ld a, (w_player_captured)
  and a
  jr z, .free
  flip_frame_when_due 6
  swimmer_wall_ahead op, carry_op, side
  ret nz
  step
  ld b, 1
  jp move_player
.free:
  ld a, $BF
  ldh (h_obj_prestep), a
  ld a, sink
  ldh (h_obj_substate), a
  ret
  endm

  org $6FC1
swimmer_carry_left_set_up:
  swimmer_carry_set_up $12, $12
  org $6FE2
swimmer_carrying_left:
  swimmer_carrying sub, sbc, 9, x_minus_one, move_player_left, $0B

  org $702C
swimmer_carry_right_set_up:
  swimmer_carry_set_up $13, $10
  org $704D
swimmer_carrying_right:
  swimmer_carrying add, adc, 8, x_plus_one, move_player_right, $0A
