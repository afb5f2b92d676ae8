; PLACEHOLDER: the swimmer's stun, dashes, seizes and carries and its set-up
; routine (30:6E70-70AF), the least that its phase machine (swimmer.asm)
; needs of them: each set-up leads to its running substate, each running
; substate moves the object as it must and ends in the substate the phase
; machine expects. The issue that owns this range replaces it and updates
; the tests that depend on it: swimmer_test.cpp (Swimmer.PushSetUps,
; Swimmer.PlaceholderPhasesEnd).

; A = frame, B = substate, C = the phase's count, H = 0xFF: contact kind
; 0x15, the animation from the next update, the wide box.
  org $7095
swimmer_set_up:
  ldh (h_obj_frame), a
  ld l, low(h_obj_props)
  ld a, (hl)
  and $C0
  or $15
  ld (hl), a
  dec l
  ld (hl), b
  ld l, low(h_obj_work + 1)
  ld (hl), c
  swimmer_wide_box
  ret

; Substate 7, touched from below: stunned for 60 blocked updates.
  org $6E70
swimmer_stun_set_up:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  rlca
  ld a, $0C
  jr nc, @ + 4
  ld a, $0E
  ld b, $17
  ld c, $3C
  call swimmer_set_up
  jr swimmer_stunned

; Rising while water is over its head on the left and nothing blocks it on
; the right; blocked, its count runs, and at its end it is pushed the way
; it faces.
  org $6E84
swimmer_stunned:
  flip_frame_when_due 9
  query_above_aside $13, sub, sbc, 9
  call query_block_mode_08
  and a
  jr nz, .blocked
  ld a, (w_query_special_flag)
  and a
  jr z, .blocked
  query_above_aside $13, add, adc, 8
  call query_block_mode_08
  and a
  jr nz, .blocked
  ldh a, (h_frame_tick)
  rra
  ret nc
  one_less_and_return h_obj_y
.blocked:
  ld hl, h_obj_work + 1
  dec (hl)
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, 5
  jr nc, @ + 4
  ld a, 4
  ldh (h_obj_substate), a
  ret

; A dash: SUBSTATE, FRAME, 70 updates, the first step in the same update.
swimmer_dash_set_up macro substate, frame
  ld a, substate
  ldh (h_obj_substate), a
  ld a, frame
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_timer), a
  ld a, $46
  ldh (h_obj_work + 1), a
  endm

; A dash's update: the frames every 10 updates (sound 0x76 on the odd one),
; 20 updates still, then 3 pixels every other frame (X OP 3) until a wall
; (X OP SIDE) turns it (TURN) or the count ends in the walk (WALK).
swimmer_dashing macro op, carry_op, carry_step, side, turn, walk
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .count
  ld (hl), $0A
  flip_frame_bit
  rra
  jr nc, .count
  ld a, $76
  ldh (h_sfx_request + 1), a
.count:
  ld hl, h_obj_work + 1
  dec (hl)
  jr nz, .go
  ld a, walk
  ldh (h_obj_substate), a
  ret
.go:
  ld a, (hl)
  cp $32
  ret nc
  swimmer_wall_ahead op, carry_op, side
  jr z, .move
  ld a, turn
  ldh (h_obj_substate), a
  ret
.move:
  ldh a, (h_frame_tick)
  rra
  ret c
  ld hl, h_obj_x
  ld a, (hl)
  op 3
  ld (hl+), a
  ret nc
  carry_step (hl)
  ret
  endm

  org $6EF5
swimmer_dash_left_set_up:
  swimmer_dash_set_up $1C, 2
  org $6F05
swimmer_dashing_left:
  swimmer_dashing sub, sbc, dec, 9, $0E, SWIMMER_WALK_LEFT

  org $6F5B
swimmer_dash_right_set_up:
  swimmer_dash_set_up $1D, 6
  org $6F6B
swimmer_dashing_right:
  swimmer_dashing add, adc, inc, 8, $0F, SWIMMER_WALK_RIGHT

; A seize: SUBSTATE, FRAME, the player at the swimmer's height, the swimmer
; 7 pixels up, sound 0x4D; the carry in the same update.
swimmer_seize_set_up macro substate, frame
  ld a, substate
  ldh (h_obj_substate), a
  ld a, frame
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_timer), a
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

; A carry's update while the player is held: the frames every 6 updates; a
; pixel the carry's way (STEP) with the player (MOVE_PLAYER), unless a wall
; (X OP SIDE) stops both.
swimmer_carrying macro op, carry_op, side, step, move_player, release
  ld a, (w_player_held)
  and a
  jr z, release
  flip_frame_when_due 6
  swimmer_wall_ahead op, carry_op, side
  ret nz
  step
  ld b, 1
  jp move_player
  endm

; Let go: out of the contact pass for 63 updates, tumbling (TUMBLE).
swimmer_release macro tumble
  ld a, $BF
  ldh (h_obj_prestep), a
  ld a, tumble
  ldh (h_obj_substate), a
  ret
  endm

  org $6FC1
swimmer_seize_carrying_left:
  swimmer_seize_set_up $12, $12
  org $6FE2
swimmer_carrying_left:
  swimmer_carrying sub, sbc, 9, x_minus_one, move_player_left, .release
.release:
  swimmer_release $0B

  org $702C
swimmer_seize_carrying_right:
  swimmer_seize_set_up $13, $10
  org $704D
swimmer_carrying_right:
  swimmer_carrying add, adc, 8, x_plus_one, move_player_right, .release
.release:
  swimmer_release $0A
