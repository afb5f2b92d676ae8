; The swimmer's walk (swimmer.asm): a pixel every other frame, a pixel up on
; frames whose DIV has bits 0 and 1 set; a player ahead within reach in its
; band (24 above to 7 below it) makes it charge; its head out of the water
; makes it tumble; a wall makes it turn.

; The walk's set-up: contact kind 6 (its front seizes), the facing (FACE
; set or res), FRAME, the walking box; the first step in the same update.
swimmer_walk_set_up macro walking, face, frame
  set_contact_kind $06
  ld a, walking
  ldh (h_obj_substate), a
  ld hl, h_obj_counter_flags
  face OBJ_FACING_BIT, (hl)
  ld l, low(h_obj_frame)
  ld (hl), frame
  swimmer_wide_box
  endm

; One step of the walk towards the side of SIDE (X OP SIDE for the probes,
; STEP the move): the player's screen X distance (the swimmer's less his)
; within reach when it sets the carry CLOSE (after cp REACH) starts DASH;
; no water at the head starts TUMBLE; a wall starts TURN.
swimmer_walking macro close, reach, charge, op, carry_op, side, step, tumble, turn
  ld a, (w_player_screen_y)
  ld b, a
  ldh a, (h_obj_screen_y)
  sub b
  cp 8
  jr c, .in_band
  cp $E8
  jr c, .walk
.in_band:
  ld a, (w_player_screen_x)
  ld b, a
  ldh a, (h_obj_screen_x)
  sub b
  cp reach
  jr close, .walk
  ld a, charge
  ldh (h_obj_substate), a
  ret
.walk:
  flip_frame_when_due $10
  ldh a, (rDIV)
  and 3
  cp 3
  jr nz, .head
  ld hl, h_obj_y
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .head
  dec (hl)
.head:
  query_above_aside $13, op, carry_op, side
  call query_block_mode_08
  and a
  jr nz, .tumble
  ld a, (w_query_special_flag)
  and a
  jr nz, .move
.tumble:
  ld a, tumble
  ldh (h_obj_substate), a
  ret
.move:
  ldh a, (h_frame_tick)
  rra
  jr c, .wall
  step .wall
.wall:
  swimmer_wall_ahead op, carry_op, side
  ret z
  ld a, turn
  ldh (h_obj_substate), a
  ret
  endm

  org $6AF2
swimmer_walk_left_set_up:
  swimmer_walk_set_up $18, res, 0
swimmer_walking_left:
  swimmer_walking nc, $40, $0C, sub, sbc, 9, x_step_left, $0A, $0E

  org $6BB0
swimmer_walk_right_set_up:
  swimmer_walk_set_up $19, set, 4
swimmer_walking_right:
  swimmer_walking c, $C0, $0D, add, adc, 8, x_step_right, $0B, $0F
