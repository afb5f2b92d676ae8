; The boss's cycle starts: it rises through its low, middle and high poses
; (16, 12 and 11 frames, each with its box), then patrols a stretch of 72
; pixels in the direction it faces. It turns at an end only with the player
; behind it, and reaches for him (the wind-up) once he is less than 16 pixels
; in front. With fewer than 6 hits left it walks 2 pixels a frame; with 4 or 5
; left it turns at both ends and reaches out every 128 frames, wherever he is.

BOSS_WALK_FRAMES equ 7
BOSS_FAST_BELOW equ 6           ; hits left below which it walks faster
BOSS_BLIND_HITS equ 4           ; hits 4 and 5: the player no longer counts
BOSS_NEAR equ $10               ; the reach in front, facing left
BOSS_NEAR_RIGHT equ $F1         ; (K - P) from which the player is in front
BOSS_ATTACK_TICKS equ $7F       ; h_frame_tick bits of the blind attack
BOSS_TURN_SHIFT equ $30
BOSS_PATROL equ $07
BOSS_PATROL_FRAME equ 9

; A pose set-up and its countdown in the same update.
boss_pose_then_count macro frame, top, bottom, left, right, left_r, right_r, next, frames
  boss_pose frame, top, bottom, left, right, left_r, right_r
  boss_count_from_long next, frames
  endm

  org $4A15
boss_low_pose:
  boss_pose_then_count 6, BOSS_LOW_TOP, $0E, $F7, $09, $F5, $07, $01, $10
  org $4A3F
boss_low_pose_count:
  boss_count_down BOSS_MIDDLE_POSE

  org $4A49
boss_middle_pose:
  boss_pose_then_count 7, BOSS_MIDDLE_TOP, $01, $FF, $11, $EE, $00, $03, $0C
  org $4A73
boss_middle_pose_count:
  boss_count_down BOSS_HIGH_POSE

  org $4A7D
boss_high_pose:
  boss_pose_then_count 8, $DA, $EF, $07, $19, $E6, $F8, $05, $0B
  org $4AA7
boss_high_pose_count:
  boss_count_down $06

  org $4AB1
boss_patrol_set_up:
  frame_for_facing BOSS_PATROL_FRAME, BOSS_PATROL_FRAME + BOSS_RIGHT_FRAMES
  ld a, 2
  ldh (h_obj_work), a
  ld a, BOSS_WALK_FRAMES
  ldh (h_obj_timer), a
  ld a, BOSS_PATROL
  ldh (h_obj_substate), a
  jr boss_patrol

; A pixel's walk from the room at HL: it one less, OTHER one more, X moved by
; MOVE with CARRY into the high byte.
boss_walk_pixel macro other, move, carry
  dec (hl)
  ld l, low(other)
  inc (hl)
  ld hl, h_obj_x
  ld a, (hl)
  move 1
  ld (hl+), a
  ld a, (hl)
  carry a, 0
  ld (hl), a
  endm

; The walk towards ROOM's side: a pixel while room is left, and a second
; one with fewer than BOSS_FAST_BELOW hits (D); no room: on to END.
boss_walk macro room, other, move, carry, end
  ld hl, room
  ld a, (hl)
  and a
  jr z, end
  boss_walk_pixel other, move, carry
  ld a, d
  cp BOSS_FAST_BELOW
  ret nc
  ld d, BOSS_FAST_BELOW           ; the second pixel is the last
  jr @ - 28
  endm

; At an end, with the turn allowed (E): facing the other way with FRAME,
; FACING (set or res) on the facing bit, its box sides, X moved by
; BOSS_TURN_SHIFT (MOVE, CARRY); then the walking animation restarts.
boss_turn macro frame, facing, left, right, move, carry
  ld a, e
  and a
  ret z
  ld a, frame
  ldh (h_obj_frame), a
  ld hl, h_obj_counter_flags
  facing OBJ_FACING_BIT, (hl)
  set_box_sides left, right
  ld hl, h_obj_x
  ld a, (hl)
  move BOSS_TURN_SHIFT
  ld (hl+), a
  ld a, (hl)
  carry a, 0
  ld (hl), a
  endm

; Sub-state 7. D = the hits left, E = the turn allowed; the screen X values
; compared with 0x2A added to both (the columns left of the screen count as
; the smallest): B the boss's, C the player's.
  org $4ACB
boss_patrol:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .watch
  ld (hl), BOSS_WALK_FRAMES
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  jr z, .frame_back
  inc (hl)
  jr .watch
.frame_back:
  dec (hl)
  ld l, low(h_obj_work)
  ld (hl), 2
.watch:
  ldh a, (h_obj_counter_flags)
  and BOSS_HITS
  ld d, a
  ld a, (w_player_screen_x)
  add $2A
  ld c, a
  ldh a, (h_obj_screen_x)
  add $2A
  ld b, a
  ld e, 0
  ld a, d
  sub BOSS_BLIND_HITS
  cp 2
  jr nc, .by_the_player
  ldh a, (h_frame_tick)
  and BOSS_ATTACK_TICKS
  jr z, .attack
  inc e
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .walk_right
  jr .walk_left
.by_the_player:
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, b
  jr c, .facing_right
  cp c
  jr nc, .ahead_on_the_left
  inc e                           ; the player behind
  jr .walk_left
.ahead_on_the_left:
  sub c
  cp BOSS_NEAR
  jr nc, .walk_left
.attack:
  ld a, BOSS_WIND_UP
  ldh (h_obj_substate), a
  ret
.walk_left:
  boss_walk h_boss_room_left, h_boss_room_right, sub, sbc, .left_end
.left_end:
  boss_turn BOSS_PATROL_FRAME + BOSS_RIGHT_FRAMES, set, $E6, $F8, add, adc
  jr .walk_restarts
.facing_right:
  cp c
  jr c, .ahead_on_the_right
  inc e                           ; the player behind or level
  jr .walk_right
.ahead_on_the_right:
  sub c
  cp BOSS_NEAR_RIGHT
  jr nc, .attack
.walk_right:
  boss_walk h_boss_room_right, h_boss_room_left, add, adc, .right_end
.right_end:
  boss_turn BOSS_PATROL_FRAME, res, $07, $19, sub, sbc
.walk_restarts:
  ld a, 2
  ldh (h_obj_work), a
  ld a, BOSS_WALK_FRAMES
  ldh (h_obj_timer), a
  ret
