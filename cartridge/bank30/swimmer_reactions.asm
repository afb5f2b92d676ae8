; The swimmer's pushes (swimmer.asm): touched at its back, at either side
; out of its walk, or from above, it is pushed away from the player 2 pixels
; an update, its frame flipping every 4, then walks on; a wall on the way
; makes it tumble towards the wall.

SWIMMER_PUSH_COUNT      equ $0F
SWIMMER_PUSH_AWAY_COUNT equ $14

; The push's update: COUNT running out walks on WALK; a wall (X OP SIDE)
; tumbles (TUMBLE); else X CARRY_OP 2.
swimmer_pushed macro walk, op, carry_op, side, tumble
  flip_frame_when_due 4
  ld l, low(h_obj_countdown)
  dec (hl)
  jr nz, .wall
  ld a, walk
  ldh (h_obj_substate), a
  ret
.wall:
  swimmer_wall_ahead op, carry_op, side
  jr z, .move
  ld a, tumble
  ldh (h_obj_substate), a
  ret
.move:
  ld hl, h_obj_x
  ld a, (hl)
  op 2
  ld (hl+), a
  ret nc
  ld a, (hl)
  carry_op 0
  ld (hl), a
  ret
  endm

; Substate 4, touched at its back facing left or from its left: pushed right.
  org $6DA0
swimmer_push_right_set_up:
  ld hl, h_obj_counter_flags
  set OBJ_FACING_BIT, (hl)
  ld a, 4
  ld b, $14
  ld c, SWIMMER_PUSH_COUNT
  call swimmer_set_up
swimmer_pushed_right:
  swimmer_pushed SWIMMER_WALK_RIGHT, add, adc, 8, $0B

  org $6DF6
swimmer_push_left_set_up:
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld a, 0
  ld b, $15
  ld c, SWIMMER_PUSH_COUNT
  call swimmer_set_up
swimmer_pushed_left:
  swimmer_pushed SWIMMER_WALK_LEFT, sub, sbc, 9, $0A

; Substate 6, touched from above: pushed away from the player (to the right
; when level with him), from the next update.
  org $6E4C
swimmer_push_away_set_up:
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr c, .left
  set OBJ_FACING_BIT, (hl)
  ld a, 4
  ld b, $14
  jr .set_up
.left:
  res OBJ_FACING_BIT, (hl)
  ld a, 0
  ld b, $15
.set_up:
  ld c, SWIMMER_PUSH_AWAY_COUNT
  call swimmer_set_up
  ret
