; The swimmer's charge at a player ahead (substates 0x0C, 0x0D): 20 updates
; of wind-up, then 3 pixels every other update until a wall turns it or its
; 70 updates end in the walk.

; The set-up: SUBSTATE, FRAME, 70 updates, the first step in the same update.
swimmer_charge_set_up macro substate, frame
  swimmer_substate_and_frame substate, frame
  ld a, $46
  ldh (h_obj_countdown), a
  endm

; An update: the frames every 10 updates (sound 0x76 on the odd one), then
; X OP 3 on the even frames once the wind-up is over, unless a wall (X OP
; SIDE) turns it (TURN); the count's end gives the walk (WALK).
swimmer_charging macro op, carry_op, carry_step, side, turn, walk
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
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .walk
  ld a, (hl)
  cp $32
  ret nc
  swimmer_wall_ahead op, carry_op, side
  jr nz, .turn
  ldh a, (h_frame_tick)
  and 1
  ret nz
  ld hl, h_obj_x
  ld a, (hl)
  op 3
  ld (hl+), a
  ret nc
  carry_step (hl)
  ret
.walk:
  ld a, walk
  ldh (h_obj_substate), a
  ret
.turn:
  ld a, turn
  ldh (h_obj_substate), a
  ret
  endm

  org $6EF5
swimmer_charge_left_set_up:
  swimmer_charge_set_up $1C, 2
  org $6F05
swimmer_charging_left:
  swimmer_charging sub, sbc, dec, 9, $0E, SWIMMER_WALK_LEFT

  org $6F5B
swimmer_charge_right_set_up:
  swimmer_charge_set_up $1D, 6
  org $6F6B
swimmer_charging_right:
  swimmer_charging add, adc, inc, 8, $0F, SWIMMER_WALK_RIGHT
