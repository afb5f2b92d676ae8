; The bomber's first phase: it sinks to its patrol line and patrols it
; between two columns, diving 53 pixels and back on the way. A hit by the
; player knocks it to the edge of the view it was hit towards; the third
; throws its debris child and sends it to the middle for the second phase.
; It rises away while the player is out of the arena (w_level_kind 0).

; The third hit: the hit frame of the frame pair shown, and the debris child
; thrown the way the bomber is knocked.
  org $7518
bomber_phase_change:
  ldh a, (h_obj_frame)
  and $FE
  ld b, BOMBER_HIT_LEFT
  jr z, .frame
  ld b, BOMBER_HIT_RIGHT
  cp BOMBER_WALKING_RIGHT
  jr z, .frame
  ld b, BOMBER_HIT_AHEAD
.frame:
  ld a, b
  ldh (h_obj_frame), a
  ldh a, (h_obj_state)
  ld bc, debris_right_record
  cp BOMBER_KNOCKED_RIGHT
  jr z, .throw
  ld bc, debris_left_record
.throw:
  jp spawn_child_object

; The hit's tail, A = the strength's counter flags after the drop.
bomber_hit_tail:
  and $0F
  cp BOMBER_SECOND_PHASE
  ret nz
  jr bomber_phase_change

bomber_hit_from_left:
  ld a, BOMBER_KNOCKED_RIGHT
  jr bomber_hit

; Out to the right edge (screen X $A0 or $A1), then facing left.
bomber_knocked_right:
  call bomber_flash_step
  ldh a, (h_obj_screen_x)
  and $FE
  cp BOMBER_KNOCKED_RIGHT_TO
  jp c, x_plus_two
  ld l, low(h_obj_counter_flags)
  res OBJ_FACING_BIT, (hl)
  jr bomber_knocked_back

bomber_hit_from_right:
  ld a, BOMBER_KNOCKED_LEFT
; A = the knock-back's state; strength 1 stays.
bomber_hit:
  ldh (h_obj_state), a
  lower_strength_unless_last
  ld (w_boss_counter_copy), a
  jr bomber_hit_tail

; Out to the left edge (screen X $10 or $11), then facing right.
bomber_knocked_left:
  call bomber_flash_step
  ldh a, (h_obj_screen_x)
  and $FE
  cp BOMBER_KNOCKED_LEFT_TO
  jp nc, x_minus_two
  ld l, low(h_obj_counter_flags)
  set OBJ_FACING_BIT, (hl)
; HL = h_obj_counter_flags.
bomber_knocked_back:
  xor a
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and $0F
  cp BOMBER_SECOND_PHASE
  jr z, .to_the_middle
  ld l, low(h_obj_attr)
  ld (hl), BOMBER_ATTR
  ld l, low(h_obj_countdown)
  ld (hl), BOMBER_TURN_PAUSE
  ret
.to_the_middle:
  set_object_handler bomber_way_to_the_middle
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_HOVER_AHEAD
  ld l, low(h_obj_countdown)
  ld (hl), BOMBER_MIDDLE_WAIT
  ret

; The first phase's handler: touchable in states 0, 4 and 5.
bomber_first_phase:
  ld hl, w_level_kind
  ld a, (hl)
  and a
  jr nz, .in_the_arena
  set_object_handler bomber_withdrawal
  ret
.in_the_arena:
  ldh a, (h_obj_state)
  and a
  jr z, .substate
  cp BOMBER_KNOCKED_RIGHT
  jp z, bomber_knocked_right
  cp BOMBER_KNOCKED_LEFT
  jp z, bomber_knocked_left
  cp BOMBER_HIT_FROM_LEFT
  jp z, bomber_hit_from_left
  cp BOMBER_HIT_FROM_RIGHT
  jr z, bomber_hit_from_right
  xor a
  ldh (h_obj_state), a
.substate:
  ldh a, (h_obj_substate)
  and a
  jr z, bomber_sinking
  dec a
  jp z, bomber_patrol
  ret

; Down to the patrol line, then facing the player, walking.
bomber_sinking:
  ld a, 4
  call two_frame_toggle
  call bomber_hum
  ldh a, (h_obj_screen_y)
  cp BOMBER_PATROL_LINE
  jp nz, y_plus_one
  ld a, 1
  ldh (h_obj_substate), a
  xor a
  ldh (h_obj_motion_index), a
  ld l, low(h_obj_counter_flags)
  ld a, (w_player_screen_x)
  add $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add $2A
  cp b
  jr nc, .left
  set OBJ_FACING_BIT, (hl)
  ld a, BOMBER_WALKING_RIGHT
  jr .frame
.left:
  res OBJ_FACING_BIT, (hl)
  ld a, BOMBER_WALKING_LEFT
.frame:
  ldh (h_obj_frame), a
  ret

; Its hum on every fourth frame tick.
bomber_hum:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld a, SFX_BOMBER_HUM
  ldh (h_sfx_request + 1), a
  ret

; A pixel an update between the turning columns, the patrol's steps going
; on while it walks; a pause at each turn. The marks end every update.
bomber_patrol:
  ld a, 4
  call two_frame_toggle
  call bomber_hum
  ldh a, (h_obj_countdown)
  and a
  jr nz, .pause
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  ldh a, (h_obj_screen_x)
  jr nz, .right
  cp BOMBER_PATROL_LEFT
  jr z, .turn_right
  call x_minus_one_pixel
  jr .steps
.right:
  cp BOMBER_PATROL_RIGHT
  jr z, .turn_left
  call x_plus_one
.steps:
  bomber_motion_offset bomber_patrol_steps
  bomber_motion_restart_and_step bomber_patrol_steps, .marks_after_steps
.marks_after_steps:
  jp bomber_first_phase_marks
.turn_right:
  set OBJ_FACING_BIT, (hl)
  jr .turn
.turn_left:
  res OBJ_FACING_BIT, (hl)
.turn:
  ld hl, h_obj_countdown
  ld (hl), BOMBER_TURN_PAUSE
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_SINKING
  jp bomber_first_phase_marks
; A = the pause left.
.pause:
  dec a
  ldh (h_obj_countdown), a
  jr nz, .marks
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  ld a, BOMBER_WALKING_LEFT
  jr z, .frame
  ld a, BOMBER_WALKING_RIGHT
.frame:
  ldh (h_obj_frame), a
  jr @ + 2                             ; spacer
.marks:
  jp bomber_first_phase_marks
