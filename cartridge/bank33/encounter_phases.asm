; The encounter's main handler and its phases (object type 0x36), from the
; end of its entrance until it is parked: on its own it descends to the
; ground (phase 0), pauses (1), then jumps (2) or launches a child through
; three poses (3), turning back at the screen's margins. A push from the
; player (states 4, 5) or a contact from below (phase 16) makes it jump away;
; a hit (8, 9, 0x0A) hands it to its reaction handler; a grab (2, 3) makes
; it carry the player: it drops (7), hops toward one of two screen bands
; (5, then 4) and leaps from there toward the middle (6), which ends the
; carry with the player set down, the carries counted and the song changed
; at the second and the third. Link 5 parks it.

ENCOUNTER_PARK_LINK equ 5
ENCOUNTER_EDGE_LINK equ 1
ENCOUNTER_CARRIED_LINK equ 4
ENCOUNTER_PLAYER_ABOVE equ $1C
ENCOUNTER_PLAYER_ASIDE equ $0C
ENCOUNTER_JUMP_TIME equ 20
ENCOUNTER_LEAP_TIME equ 24
ENCOUNTER_HOP_TIME equ 3
ENCOUNTER_CARRY_SONG_HIGH equ $01
ENCOUNTER_CARRY_SONG_LOW equ $34

; A ground query at the object's position.
query_under_encounter macro
  query_at_object
  call query_block_mode_01
  and a
  endm

; The player 28 pixels above the object (HL = h_obj_y) and 12 to the side
; that OP (add or sub) and CARRY (adc or sbc) step to; returns.
player_above_and_aside macro op, carry
  ld a, (hl+)
  sub ENCOUNTER_PLAYER_ABOVE
  ld (w_player_y + 1), a
  ld a, (hl+)
  sbc a, 0
  ld (w_player_y), a
  ld a, (hl+)
  op ENCOUNTER_PLAYER_ASIDE
  ld (w_player_x + 1), a
  ld a, (hl)
  carry 0
  ld (w_player_x), a
  ret
  endm

  org $4E42
; States 2 and 3 (HL = h_obj_state): the grab, unless near a screen edge.
encounter_grab:
  ld (hl), 0
  ldh a, (h_obj_screen_x)
  cp $98
  jr nc, encounter_grab_at_edge
  cp $18
  jr c, encounter_grab_at_edge
  xor a
  ldh (h_obj_motion_index), a
  inc a
  ldh (h_obj_speed), a
  ld a, 7
  ldh (h_obj_substate), a
  ld a, $16
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_x)
  add a, 8
  ld hl, h_scroll_x
  sub (hl)
  ld hl, h_obj_y
  cp $58
  jr c, .player_left
  ld a, $16
  ldh (h_obj_frame), a
  player_above_and_aside add, adc
.player_left:
  ld a, $18
  ldh (h_obj_frame), a
  player_above_and_aside sub, sbc

encounter_grab_at_edge:
  ld a, ENCOUNTER_EDGE_LINK
  ld (w_encounter_link), a
  ret

; States 4 and 5 (HL = h_obj_state): a jump away from the player, facing
; right or left.
encounter_pushed_right:
  ld (hl), 0
  dec l
  set OBJ_FACING_BIT, (hl)
  dec l
  jp encounter_jump_set_up
encounter_pushed_left:
  ld (hl), 0
  dec l
  res OBJ_FACING_BIT, (hl)
  dec l
  jp encounter_jump_set_up

; State 0x0A: the hand-over with the sound.
encounter_hit_hard:
  ld a, $15
  ldh (h_sfx_request + 1), a
; States 8 and 9: the reaction handler takes over, its state kept, in frame
; 0x14 for 20 frames, with its own box and contact kind 0.
encounter_hit:
  set_object_handler encounter_reaction
  ld a, $14
  ldh (h_obj_frame), a
  ldh (h_obj_timer), a
  ld hl, h_obj_box + 3
  ld (hl), 9
  dec l
  ld (hl), -10 & $FF
  dec l
  ld (hl), -3 & $FF
  dec l
  ld (hl), -22 & $FF
  xor a
  ldh (h_obj_props), a
  ldh (h_obj_substate), a
  ret

encounter_main:
  ld a, (w_encounter_link)
  cp ENCOUNTER_PARK_LINK
  jr z, encounter_park
  call encounter_meter
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, .phase
  dec a
  jr z, .other
  dec a
  cp 2
  jp c, encounter_grab
  sub 2
  jr z, encounter_pushed_right
  dec a
  jr z, encounter_pushed_left
  sub 3
  jr z, encounter_hit
  dec a
  jr z, encounter_hit
  dec a
  jr z, encounter_hit_hard
.other:
  ld (hl), 0
.phase:
  ld l, low(h_obj_substate)
  ld a, (hl)
  rst $28
  dw encounter_descent, encounter_ground_pause, encounter_jump_phase, encounter_launch
  dw encounter_carry_fall, encounter_carry_hop, encounter_carry_leap, encounter_carry_drop
  dw encounter_descent, encounter_descent, encounter_descent, encounter_descent
  dw encounter_descent, encounter_descent, encounter_descent, encounter_descent
  dw encounter_recoil

encounter_park:
  set_object_handler encounter_parked
  ret

; Phase 0 (and 8-15): down by the fall table, drifting at w3, until the
; ground; there a pause of 27-30 frames (17-20 with 3 hits to go, 7-10 with
; 2), facing back when w2 asks for it.
  org $4F40
encounter_descent:
  ldh a, (h_obj_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld a, b
  cp $1A
  jp c, encounter_turn
  call x_minus_speed
  jp .query
.right:
  ld a, b
  cp $E9
  jp nc, encounter_turn
  call x_plus_speed
.query:
  query_under_encounter
  jp z, encounter_fall_step
  object_y_from_query
  ld a, 1
  ldh (h_obj_substate), a
  ld hl, h_obj_props
  set 6, (hl)
  ldh a, (h_obj_counter_flags)
  and $0F
  ld b, $11
  cp 3
  jr z, .pause
  ld b, $07
  cp 2
  jr z, .pause
  ld b, $1B
.pause:
  ldh a, (rDIV & $FF)
  and 3
  add a, b
  ldh (h_obj_countdown), a
  ld hl, h_encounter_turn
  ld a, (hl)
  and a
  jr z, .stand
  ld (hl), 0
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  xor $80
  ld (hl), a
.stand:
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $0D
  jr nc, @ + 4
  ld a, $10
  ldh (h_obj_frame), a
  ret

; Phase 1: the pause, then a jump on three frames of four, else the launch.
  org $4FC0
encounter_ground_pause:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ldh a, (h_frame_tick)
  and 3
  jr z, encounter_launch_set_up
encounter_jump_start:
  ld a, $8D
  ldh (h_sfx_request + 1), a
  ld a, 2
  ldh (h_obj_substate), a
  ldh (h_obj_speed), a
  ld hl, h_obj_props
  res 6, (hl)
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $11
  jr nc, @ + 4
  ld a, $12
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, ENCOUNTER_JUMP_TIME
  ldh (h_obj_countdown), a
  ret

; The launch set-up, HL = h_obj_countdown: the three launch poses from their
; first, facing the player.
  org $4FEE
encounter_launch_set_up:
  dec l
  ld (hl), 6
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld l, low(h_obj_substate)
  ld (hl), 3
  ld a, (w_player_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, $2A
  cp b
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ret nc
  set OBJ_FACING_BIT, (hl)
  ret

; Phase 3: the three poses of the facing, the child launched with the
; second; then a jump.
  org $500E
encounter_launch:
  next_frame_pair_unless_last encounter_jump_start
  ld hl, encounter_launch_poses_left
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld hl, encounter_launch_poses_right
  load_animation_pair
  ldh a, (h_obj_timer)
  cp $17
  ret nz
  ld a, $1A
  ldh (h_sfx_request + 1), a
  ld bc, encounter_child_left_record
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld bc, encounter_child_right_record
  jp spawn_child_object_at_offset

; (frame, frames) pairs, played from the last: facing left, facing right.
  org $504C
encounter_launch_poses_left:
  db $0D, $10, $0C, $17, $01, $18
encounter_launch_poses_right:
  db $10, $10, $0F, $17, $0E, $18

; Phase 2: 19 frames of the jump table's rise, drifting at w3; a turn at a
; margin starts the rise again.
encounter_jump_phase:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .margin
  xor a
  ldh (h_obj_substate), a
  ldh (h_obj_motion_index), a
  ret
.margin:
  ldh a, (h_obj_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld a, b
  cp $1A
  jr c, .turn
  call x_minus_speed
  ld bc, encounter_jump
  jp encounter_rise_step
.right:
  ld a, b
  cp $E9
  jr nc, .turn
  call x_plus_speed
  ld bc, encounter_jump
  jp encounter_rise_step
.turn:
  xor a
  ldh (h_obj_motion_index), a
; The turn at a margin: the other way, in the jump's frame.
encounter_turn:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  xor $80
  ld (hl), a
  rlca
  ld a, $11
  jr nc, @ + 4
  ld a, $12
  ldh (h_obj_frame), a
  xor a
  ldh (h_encounter_turn), a
  ret

; Phase 16, a contact from below: the sound, the other way, and a jump.
  org $50A3
encounter_recoil:
  ld a, $15
  ldh (h_sfx_request + 1), a
  ld hl, h_obj_counter_flags
  ld a, (hl)
  xor $80
  ld (hl-), a
; The jump away, HL = h_obj_motion_index: at speed 3, facing back after it
; lands.
encounter_jump_set_up:
  ld (hl), 0
  dec l
  ld (hl), 3
  dec l
  ld (hl), 1
  dec l
  ld (hl), ENCOUNTER_JUMP_TIME
  ld l, low(h_obj_substate)
  ld (hl), 2
  inc l
  res 6, (hl)
  ret

; Up by the table, the player with it (his Y alone): the step's height off
; his Y; a step of 0 moves neither.
rise_with_player macro table
  ld bc, table
  step_table_entry
  and a
  ret z
  ld l, low(h_obj_y)
  ld b, a
  add a, (hl)
  ld (hl), a
  jr c, @ + 4
  inc l
  dec (hl)
  xor a
  sub b
  ld b, a
  jp raise_player_y
  endm

; Sideways at w3 by the facing, the player with it (with the pending
; scroll, so that the camera follows).
sideways_with_player macro
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr nz, @ + 10
  call x_minus_speed
  call move_player_left
  jr @ + 8
  call x_plus_speed
  call move_player_right
  endm

; Phase 5: a small hop toward the nearer band, two frames of the hop table.
  org $50C1
encounter_carry_hop:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .over
  sideways_with_player
  rise_with_player encounter_hop
.over:
  ld a, 4
  ldh (h_obj_substate), a
  xor a
  ldh (h_obj_motion_index), a
  ret

; Phase 4: down by the fall table and sideways, the player with it, until
; the ground.
  org $5108
encounter_carry_fall:
  query_under_encounter
  jp nz, encounter_carry_landing
  sideways_with_player
  jr encounter_fall_with_player

; Phase 7: straight down with the player until the ground.
encounter_carry_drop:
  query_under_encounter
  jr nz, encounter_carry_landing
encounter_fall_with_player:
  ld bc, encounter_fall
  step_table_entry
  ld l, low(h_obj_y)
  ld b, a
  add a, (hl)
  ld (hl), a
  jr nc, @ + 4
  inc l
  inc (hl)
  jp lower_player_y

; On the ground with the player above it, by its screen X: below 0x28 a hop
; right, 0x28-0x2C the leap right, 0x2D-0x57 a hop left, 0x58-0x82 a hop
; right, 0x83-0x87 the leap left, from 0x88 a hop left; w2 1 in the middle
; bands.
encounter_carry_landing:
  ldh a, (h_query_y + 1)
  ldh (h_obj_y), a
  sub ENCOUNTER_PLAYER_ABOVE
  ld (w_player_y + 1), a
  ldh a, (h_query_y)
  ldh (h_obj_y + 1), a
  sbc a, 0
  ld (w_player_y), a
  ld a, $20
  ldh (h_sfx_request + 1), a
  ldh a, (h_scroll_x)
  ld b, a
  ldh a, (h_obj_x)
  add a, 8
  sub b
  ld c, 0
  ld hl, h_obj_counter_flags
  cp $28
  jr c, .hop_right
  cp $2D
  jr c, .leap_right
  inc c
  cp $58
  jr c, .hop_left
  cp $83
  jr c, .hop_right
  dec c
  cp $88
  jr c, .leap_left
.hop_left:
  res OBJ_FACING_BIT, (hl)
  jr .hop
.hop_right:
  set OBJ_FACING_BIT, (hl)
.hop:
  ld a, c
  ldh (h_encounter_turn), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, ENCOUNTER_HOP_TIME
  ldh (h_obj_countdown), a
  ld a, 5
  ldh (h_obj_substate), a
  ret
.leap_right:
  set OBJ_FACING_BIT, (hl)
  jr .leap
.leap_left:
  res OBJ_FACING_BIT, (hl)
.leap:
  xor a
  ldh (h_obj_motion_index), a
  ldh (h_encounter_turn), a
  ld a, 2
  ldh (h_obj_speed), a
  ld a, ENCOUNTER_LEAP_TIME
  ldh (h_obj_countdown), a
  ld a, 6
  ldh (h_obj_substate), a
  ret

; Phase 6: the leap toward the middle, 23 frames of the leap table, the
; player with it; then the end of the carry.
  org $51CF
encounter_carry_leap:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, encounter_carry_end
  sideways_with_player
  rise_with_player encounter_leap

; The player set down where the level goes on, the carry counted: the
; second makes the carry song the level's, the third gives the level its
; own song back.
encounter_carry_end:
  xor a
  ldh (h_obj_substate), a
  object_frame_by_facing $17, $19
  xor a
  ldh (h_obj_motion_index), a
  ld a, ENCOUNTER_CARRIED_LINK
  ld (w_encounter_link), a
  ld hl, w_player_y
  ld (hl), $01
  inc hl
  ld (hl), $94
  inc hl
  ld (hl), $04
  inc hl
  ld (hl), $90
  ld a, $8F
  ldh (h_sfx_request + 1), a
  ld hl, w_encounter_carries
  inc (hl)
  ld a, (hl)
  cp 2
  jr z, .second
  cp 3
  ret nz
  ld hl, w_saved_level_music + 1
  ld a, (hl-)
  ld (w_level_music), a
  ld a, (hl)
  ld (w_level_music + 1), a
  ret
.second:
  request_level_song ENCOUNTER_CARRY_SONG_HIGH, ENCOUNTER_CARRY_SONG_LOW
  ret
