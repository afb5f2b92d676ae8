; The swimmer out of the water (swimmer.asm): it tumbles through eight
; frames, a pixel down on frames whose DIV bit 0 is 0 and a pixel sideways
; every eighth frame, until it lands or meets a wall; then it walks the
; other way (WALK).

; The tumble's set-up: contact kind 0x15, the narrow box; the first step in
; the same update. The set-ups run in the interpreter.
swimmer_tumble_set_up macro tumbling
  set_contact_kind $15
  ld a, tumbling
  ldh (h_obj_substate), a
  ld a, $10
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  set_box_sides -6 & $FF, 5
  endm

swimmer_tumbling macro table, op, carry_op, side, step, walk
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .sink
  frame_table_step table, $10
.sink:
  ldh a, (rDIV)
  rra
  jr c, .floor
  ld hl, h_obj_y
  inc (hl)
  jr nz, .floor
  inc l
  inc (hl)
.floor:
  query_here
  call query_block_mode_04
  and a
  jr nz, .walk
  ldh a, (h_frame_tick)
  and 7
  jr nz, .wall
  step .wall
.wall:
  swimmer_wall_ahead op, carry_op, side
  ret z
.walk:
  ld a, walk
  ldh (h_obj_substate), a
  ret
  endm

  org $6C6C
swimmer_tumble_left_set_up:
  swimmer_tumble_set_up $1A
swimmer_tumbling_left:
  swimmer_tumbling swimmer_tumble_left_frames, sub, sbc, 9, x_step_left, SWIMMER_WALK_RIGHT

; (frame, updates) pairs, read from the last to the first.
  org $6CF7
swimmer_tumble_left_frames:
  db $0B, $08, $0A, $08, $05, $05, $04, $08, $09, $08, $08, $08, $01, $05, $00, $08

swimmer_tumble_right_set_up:
  swimmer_tumble_set_up $1B
swimmer_tumbling_right:
  swimmer_tumbling swimmer_tumble_right_frames, add, adc, 8, x_step_right, SWIMMER_WALK_LEFT

  org $6D90
swimmer_tumble_right_frames:
  db $0A, $08, $0B, $08, $00, $05, $01, $08, $08, $08, $09, $08, $05, $05, $04, $08
