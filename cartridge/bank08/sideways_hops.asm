; Sideways hops, small, medium and large, to the left and to the right: an
; object rises along a rise table of bank 08 (its second row for objects with
; h_obj_props bit 7 set) while it moves h_obj_speed pixels a frame; the
; hop ends when its frames in h_obj_countdown run out (falling on in its
; direction) or when its head or its leading side meets a block (falling
; back). A start sets the step state, the table's index and the frames, and
; takes the first step at once. Entered through the far jumps of the home
; bank; every path leaves through restore_saved_bank.

OBJ_STATE_FALL_LEFT equ $26
OBJ_STATE_FALL_RIGHT equ $27
HOP_HEAVY_BIT equ 7                 ; h_obj_props
HOP_ROW_HEAVY_BIT equ 4             ; the second row of a rise table: +$10
HOP_OFF_SCREEN_SHIFT equ $28        ; h_obj_screen_x moved so that the edge bands
HOP_SIDE_TEST_HEIGHT equ 8          ; above the position
HOP_BLOCK_MASK equ $0F              ; a query's answer that stops a hop

; The start: the step state, the rise from the table's first entry, and the
; frames of the hop (B: fewer for a heavy object).
hop_start macro step_state, frames, heavy_frames
  ld a, step_state
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld b, frames
  ldh a, (h_obj_props)
  bit HOP_HEAVY_BIT, a
  jr z, .frames_set
  ld b, heavy_frames
.frames_set:
  ld a, b
  ldh (h_obj_countdown), a
  endm

; One frame of a hop, from the rise table in HL up to the head test: the
; rise, the move (move_op, and carry_step for the high byte), bit 2 cleared
; once the screen X of the last update lies in the band beyond the edge that
; the object moves to (kept while the shifted X compares keep_flag with
; edge), and the query at the top of the box. An answer that counts ends the
; hop at .blocked.
hop_rise_move_and_head_test macro move_op, carry_step, edge, keep_flag
  ldh a, (h_obj_props)
  rla
  jr nc, .row_set
  set HOP_ROW_HEAVY_BIT, l
.row_set:
  ldh a, (h_obj_motion_index)
  add l
  ld l, a
  ld a, (hl)
  cp STEP_TABLE_END
  jr nz, .advance
  dec l                             ; the last step again, the index kept
  ld a, (hl)
  jr .rise
.advance:
  ld hl, h_obj_motion_index
  inc (hl)
.rise:
  and a
  jr z, .move
  ld hl, h_obj_y
  add (hl)
  ld (hl+), a
  jr c, .move
  dec (hl)
.move:
  ldh a, (h_obj_speed)
  ld b, a
  ld hl, h_obj_x
  ld a, (hl)
  move_op b
  ld (hl+), a
  jr nc, .off_screen
  carry_step (hl)
.off_screen:
  ldh a, (h_obj_screen_x)
  add HOP_OFF_SCREEN_SHIFT
  cp edge
  jr keep_flag, .head_test
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
.head_test:
  ldh a, (h_obj_box)                ; the top offset, negated: its height
  cpl
  inc a
  ld b, a
  ld hl, h_obj_y
  query_above_from_hl b
  call query_block_mode_08
  and HOP_BLOCK_MASK
  jr nz, .blocked
  endm

; The side test's Y, 8 above the position, with HL = h_obj_y; HL is left at
; h_obj_x.
hop_side_test_y macro
  ld hl, h_obj_y
  ld a, (hl+)
  sub HOP_SIDE_TEST_HEIGHT
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  endm

; The side test's answer, the count of the frames and the two ends: the hop
; run out falls on (ran_out_state), the blocked one falls back
; (blocked_state); either takes back the struck bit.
hop_count_and_end macro ran_out_state, blocked_state
  and HOP_BLOCK_MASK
  jr nz, .blocked
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, restore_saved_bank
  ld a, ran_out_state
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  res OBJ_FLAG_NOT_STRUCK, (hl)
  jp restore_saved_bank
.blocked:
  ld a, blocked_state
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  res OBJ_FLAG_NOT_STRUCK, (hl)
  jp restore_saved_bank
  endm

  org $5208
large_hop_left:
  hop_start $54, 6, 2
large_hop_left_step:
  ld hl, large_hop_steps
  jr hop_left_step
small_hop_left:
  hop_start $50, 4, 1
small_hop_left_step:
  ld hl, small_hop_steps
  jr hop_left_step
medium_hop_left:
  hop_start $52, 5, 2
medium_hop_left_step:
  ld hl, medium_hop_steps
hop_left_step:
  hop_rise_move_and_head_test sub, dec, $F0, c
  hop_side_test_y
  front_edge_left b
  call query_block_mode_10
  hop_count_and_end OBJ_STATE_FALL_LEFT, OBJ_STATE_FALL_RIGHT

  org $52EC
large_hop_right:
  hop_start $55, 6, 2
large_hop_right_step:
  ld hl, large_hop_steps
  jr hop_right_step
small_hop_right:
  hop_start $51, 4, 1
small_hop_right_step:
  ld hl, small_hop_steps
  jr hop_right_step
medium_hop_right:
  hop_start $53, 5, 2
medium_hop_right_step:
  ld hl, medium_hop_steps
hop_right_step:
  hop_rise_move_and_head_test add, inc, $10, nc
  hop_side_test_y
  front_edge_right_stepping_first
  call query_block_mode_10
  hop_count_and_end OBJ_STATE_FALL_RIGHT, OBJ_STATE_FALL_LEFT
