; Type 0x0C, the swimmer: it swims left or right through the blocks that set
; w_query_special_flag (water), rising now and then, turns at a wall, and
; out of the water tumbles down until it lands or meets a wall; it charges at
; a player ahead, carries a player who touches its front, rises when touched
; from below and is pushed away by other touches (swimmer_reactions.asm). Its
; handler dispatches on h_obj_substate, never on h_obj_state: a set-up (n
; below 0x10) leads to its running substate n + 0x10. Bit 7 of
; h_obj_counter_flags is its facing (set: right).

SWIMMER_WALK_LEFT  equ $08
SWIMMER_WALK_RIGHT equ $09

; Z clear when a wall stands 8 pixels above its feet and SIDE pixels to one
; side (X OP SIDE, as query_x_at_hl).
swimmer_wall_ahead macro op, carry_op, side
  query_above_aside 8, op, carry_op, side
  call query_block_mode_10
  and $0F
  endm

; SUBSTATE with FRAME, the animation's next step in this update.
swimmer_substate_and_frame macro substate, frame
  ld a, substate
  ldh (h_obj_substate), a
  ld a, frame
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_timer), a
  endm

; The animation from the next update and the wide box, H = 0xFF.
swimmer_wide_box macro
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld l, low(h_obj_box + 3)
  ld (hl), 8
  dec l
  ld (hl), -9 & $FF
  endm

  org $6A08
swimmer:
  ldh a, (h_obj_substate)
  rst $28
  dw swimmer_start, swimmer_start, swimmer_carry_left_set_up, swimmer_carry_right_set_up      ; 00
  dw swimmer_push_right_set_up, swimmer_push_left_set_up, swimmer_push_away_set_up          ; 04
  dw swimmer_rise_set_up                                                                    ; 07
  dw swimmer_walk_left_set_up, swimmer_walk_right_set_up                                    ; 08
  dw swimmer_tumble_left_set_up, swimmer_tumble_right_set_up                                ; 0A
  dw swimmer_charge_left_set_up, swimmer_charge_right_set_up                                ; 0C
  dw swimmer_turn_right_set_up, swimmer_turn_left_set_up                                    ; 0E
  dw swimmer_start, swimmer_start, swimmer_carrying_left, swimmer_carrying_right            ; 10
  dw swimmer_pushed_right, swimmer_pushed_left, swimmer_start, swimmer_rising               ; 14
  dw swimmer_walking_left, swimmer_walking_right, swimmer_tumbling_left, swimmer_tumbling_right ; 18
  dw swimmer_charging_left, swimmer_charging_right, swimmer_turning_right, swimmer_turning_left ; 1C

; A turn at a wall: 10 updates, two frames of TABLE, then the walk the other
; way (WALK).
swimmer_turn_set_up macro turning
  set_contact_kind $15
  ld a, turning
  ldh (h_obj_substate), a
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), 4
  inc l
  ld (hl), $0A
  set_box_sides -6 & $FF, 5
  endm

swimmer_turning macro walk, table
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, @ + 7
  ld a, walk
  ldh (h_obj_substate), a
  ret
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  frame_table_step table, 4
  ret
  endm

swimmer_turn_right_set_up:
  swimmer_turn_set_up $1E
swimmer_turning_right:
  swimmer_turning SWIMMER_WALK_RIGHT, swimmer_turn_right_frames

  org $6A8F
swimmer_turn_right_frames:
  db $09, $05, $08, $05

swimmer_turn_left_set_up:
  swimmer_turn_set_up $1F
swimmer_turning_left:
  swimmer_turning SWIMMER_WALK_LEFT, swimmer_turn_left_frames

  org $6AD7
swimmer_turn_left_frames:
  db $08, $05, $09, $05

; The start, and the substates that lead back to it: the walk by the
; facing, set up on the next update.
swimmer_start:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  xor a
  ldh (h_obj_frame), a
  ld a, SWIMMER_WALK_LEFT
  ldh (h_obj_substate), a
  ret
.right:
  ld a, 4
  ldh (h_obj_frame), a
  ld a, SWIMMER_WALK_RIGHT
  ldh (h_obj_substate), a
  ret
