; The copy-the-moves game's turns (steps 8 and 9): the wait of 80 frames, the
; show of moves 0 .. w_s16_last_index, one pose each, and the answer, in
; which the player makes the same moves before the time gauge runs empty. A
; wrong move or an empty gauge is a miss; all moves made clear the turn and
; score a point, and some scores start a score event.

PHASE_ANSWER equ 0
PHASE_SHOW equ 2
PHASE_WAIT equ 3
WAIT_FRAMES equ $50
SHOW_POSE_FRAME equ $0E
SHOW_REST_FRAME equ $26
GAUGE_UNIT_FRAMES equ $60
GAUGE_UNITS equ 5
POSE_RELEASED equ $10
POSE_HOLD_FRAMES equ 12
POSE_REST_AT equ 3
STEP_AFTER_MISS equ $0A
STEP_AFTER_CLEAR equ $0B
SFX_TURN equ $E6
SFX_MISS equ $D7
REQUEST_GAUGE_FULL equ 1
REQUEST_FIRST_MISS equ 11
EVENT_ARC_A equ $10
EVENT_ARC_B equ $11
PERFORMER_PART_3_FRAME equ w_s16_performer + 8 + 2

; Step 8: the performer at rest, the pause allowed and the wait begun; also
; entered by a jump from steps 10 and 11 for the next turn.
  org $4336
turn_set_up:
  ld hl, w_s16_performer
  ld de, $6058
  ld bc, $0D80
  call write_record
  ld de, $6048
  ld bc, $1480
  call write_record
  ld de, $6858
  ld bc, $0E80
  call write_record
  ld de, $6848
  ld bc, $1280
  call write_record
  ld hl, w_game_substate
  inc (hl)
  ld a, 1
  ld (w_s16_pause_allowed), a
  xor a
  ld (w_step_timer + 1), a
  ld (w_s16_position), a
  ld (w_s16_position + 1), a
  ld a, PHASE_WAIT
  ld (w_s16_phase), a
  request_effect SFX_TURN
  ret

; Step 9, every frame, unless the pause menu owns it: the idle animations,
; the play, the tile pictures' requests, the records and a score event drawn.
  org $4393
play_step:
  call pause_check
  ld a, (w_pause_state)
  and a
  ret nz
  call blink_performer_part_3
  call idle_arc_sprite_a
  call idle_arc_sprite_b
  call play_logic
  call request_tile_pictures
  call draw_performer_parts_1_2
  call draw_performer_parts_3_4
  call draw_arc_sprite_a
  call draw_arc_sprite_b
  ld a, (w_s16_event_step)
  and a
  call nz, score_event_step
  call end_sprite_frame
  ret

; Every 64 frames the two animated tiles get their first picture (frame
; counter 05 of the cycle) and 24 frames later their second (1D).
request_tile_pictures:
  ld a, (w_frame_counter)
  and $3F
  cp $1D
  jr z, .second
  cp $05
  ret nz
  call find_request_slot
  ld (hl), 7
  call find_request_slot
  ld (hl), 8
  ret
.second:
  call find_request_slot
  ld (hl), 9
  call find_request_slot
  ld (hl), 10
  ret

; One frame of play: an arc entrance stops everything else; then the wait
; or the show, a pose held, or the answer's buttons.
  org $44B7
play_logic:
  ld a, (w_s16_event)
  cp EVENT_ARC_A
  jp nc, arc_entrance
  ld a, (w_s16_phase)
  and a
  jp nz, wait_and_show
  ld a, (w_s16_pose)
  and a
  jp nz, pose_hold
; The first held of Right, Left, Up, Down, A (from the second extra button
; on) and B (from the first) is the move; with none the gauge runs.
answer_buttons:
  ld a, (w_joy_held)
  bit 4, a
  jp nz, answer_right
  bit 5, a
  jp nz, answer_left
  bit 6, a
  jr nz, answer_up
  bit 7, a
  jp nz, answer_down
  ld c, a
  ld a, (w_s16_extra_buttons)
  cp 2
  jr c, .no_a
  bit 0, c
  jp nz, answer_a
.no_a:
  and a
  jr z, run_time_gauge
  bit 1, c
  jp nz, answer_b
  nop                         ; spacers: the gauge stands at 44FD
  nop
  nop
  nop
  nop
; A unit of the gauge every 96 frames, its picture requested; the last one
; gone is a miss.
run_time_gauge:
  ld hl, w_s16_time_frames
  inc (hl)
  ld a, (hl)
  cp GAUGE_UNIT_FRAMES
  ret nz
  ld (hl), 0
  ld hl, w_s16_time_left
  dec (hl)
  ld a, REQUEST_GAUGE_FULL + GAUGE_UNITS
  sub (hl)
  ld b, a
  call find_request_slot
  ld (hl), b
  ld a, (w_s16_time_left)
  and a
  ret nz
  jp miss

answer_up:
  ld c, 0
  call answer_move
  ret nz
  jr pose_up

; C = the kind of the move made. A wrong kind is a miss (NZ: no pose); the
; last move clears the turn, another one moves on with the gauge full (Z:
; the move's pose follows).
answer_move:
  call kind_of_move
  cp c
  jr z, .right_kind
  call miss
  or $FF
  ret
.right_kind:
  call at_last_move
  jr nz, .next
  call turn_cleared
  xor a
  ret
.next:
  call next_move
  call refill_gauge
  xor a
  ret

; The gauge full again: its picture requested, its count restarted.
refill_gauge:
  call find_request_slot
  ld (hl), REQUEST_GAUGE_FULL
  xor a
  ld (w_s16_time_frames), a
  ld a, GAUGE_UNITS
  ld (w_s16_time_left), a
  ret

  org $457D
answer_right:
  ld c, 1
  call answer_move
  ret nz
  jr pose_right

; Z when the current move is the turn's last: low bytes, then high bytes.
at_last_move:
  ld a, (w_s16_position + 1)
  ld hl, w_s16_last_index + 1
  cp (hl)
  ret nz
  ld a, (w_s16_position)
  dec hl
  cp (hl)
  ret

; w_s16_position + 1, 16 bits.
next_move:
  ld hl, w_s16_position + 1
  inc (hl)
  ret nz
  dec hl
  inc (hl)
  ret

  org $45D4
answer_down:
  ld c, 2
  call answer_move
  ret nz
  jr pose_down

  org $4626
answer_left:
  ld c, 3
  call answer_move
  ret nz
  jr pose_left

  org $467E
answer_b:
  ld c, 4
  call answer_move
  ret nz
  jr pose_b

  org $46CF
answer_a:
  ld c, 5
  call answer_move
  ret nz
  jr pose_a

; A miss: the gauge stopped, the pause no longer allowed, step 10 with its
; timer cleared, and the next miss mark requested.
  org $471F
miss:
  xor a
  ld (w_s16_time_frames), a
  ld (w_s16_time_left), a
  ld (w_s16_pause_allowed), a
  ld (w_step_timer), a
  ld a, STEP_AFTER_MISS
  ld (w_game_substate), a
  request_effect SFX_MISS
  ld hl, w_s16_misses
  ld a, (hl)
  inc (hl)
  cp 2
  jr c, .mark
  ld a, 2
.mark:
  add REQUEST_FIRST_MISS
  ld b, a
  call find_request_slot
  ld (hl), b
  ret

; The turn's last move made: the performer at rest with the result figure
; shown, one move more for the next turn, a point scored, step 11.
  org $475B
turn_cleared:
  call rest_pose
  ld hl, w_s16_result_figure
  ld de, $5850
  ld bc, $0300
  call write_record
  ld a, $0E
  ld (PERFORMER_PART_3_FRAME), a
  ld hl, w_s16_last_index + 1
  inc (hl)
  jr nz, .score
  dec hl
  inc (hl)
.score:
  ld bc, $0001
  call score_points
  xor a
  ld (w_s16_position), a
  ld (w_s16_position + 1), a
  ld a, STEP_AFTER_CLEAR
  ld (w_game_substate), a
  ret

; After a correct move: the pose stays while any button is held, then 12
; frames, the rest pose in the 9th.
  org $4791
pose_hold:
  ld a, (w_s16_pose)
  cp POSE_RELEASED
  jr nc, .count_down
  ld a, (w_joy_held)
  and a
  ret nz
  ld hl, w_s16_pose
  ld a, (hl)
  add POSE_RELEASED
  ld (hl), a
  ld a, POSE_HOLD_FRAMES
  ld (w_s16_pose_timer), a
  ret
.count_down:
  ld hl, w_s16_pose_timer
  dec (hl)
  jr nz, .rest
  xor a
  ld (w_s16_pose), a
  ret
.rest:
  ld a, (hl)
  cp POSE_REST_AT
  ret nz
  jp rest_pose

; The wait (phase 3, 80 frames) and the show (phase 2): each move's pose in
; its 14th frame, the rest pose in its 38th; after the last the answer.
  org $4806
wait_and_show:
  cp PHASE_WAIT
  jr nz, .show
  ld hl, w_step_timer + 1
  inc (hl)
  ld a, (hl)
  cp WAIT_FRAMES
  ret nz
  ld (hl), 0
  ld a, PHASE_SHOW
  ld (w_s16_phase), a
  ret
.show:
  cp PHASE_SHOW
  ret nz
  ld hl, w_step_timer + 1
  inc (hl)
  ld a, (hl)
  cp SHOW_POSE_FRAME
  jr z, .pose
  cp SHOW_REST_FRAME
  ret nz
  call rest_pose
  xor a
  ld (w_step_timer + 1), a
  call at_last_move
  jp nz, next_move
  xor a
  ld (w_s16_phase), a
  ld (w_s16_pose), a
  ld (w_s16_position), a
  ld (w_s16_position + 1), a
  jp refill_gauge
.pose:
  call kind_of_move
  cp 1
  jp z, pose_right
  cp 2
  jp z, pose_down
  cp 3
  jp z, pose_left
  cp 4
  jp z, pose_b
  cp 5
  jp z, pose_a
  jp pose_up

; A = the kind of the current move, from the low byte of w_s16_position; HL
; at it, D = 0, E = that byte.
  org $4890
kind_of_move:
  ld a, (w_s16_position + 1)
  ld e, a
  ld d, 0
  ld hl, w_s16_kind_sequence
  add hl, de
  ld a, (hl)
  ret

; BC points (BCD) added to the score drawn at 982F, then its score event.
  org $489C
score_points:
  ld a, $98
  ld (w_s16_digits_vram), a
  ld a, $2F
  ld (w_s16_digits_vram + 1), a
  call add_to_score
  jr start_score_event

; Below a score of 100: 10 and 15 bring in B and A with an arc sprite, 20,
; 25, 30, 40 and 50 a visitor's walk.
  org $48AD
start_score_event:
  ld a, (w_s16_score)
  and a
  ret nz
  ld a, (w_s16_score + 1)
  cp $10
  jr z, .b_joins
  cp $15
  jr z, .a_joins
  ld c, 1
  cp $20
  jr z, .start
  inc c
  cp $25
  jr z, .start
  inc c
  cp $30
  jr z, .start
  inc c
  cp $40
  jr z, .start
  inc c
  cp $50
  ret nz
.start:
  ld a, c
  ld (w_s16_event), a
  ld a, $FF
  ld (w_s16_event_step), a
  ret
.b_joins:
  ld a, 1
  ld (w_s16_extra_buttons), a
  ld c, EVENT_ARC_A
  jr .start
.a_joins:
  ld a, 2
  ld (w_s16_extra_buttons), a
  ld c, EVENT_ARC_B
  jr .start

; One frame of a running visitor walk (events 1-5); the arc entrances run
; from the play logic instead.
  org $4919
score_event_step:
  ld a, (w_s16_event)
  cp EVENT_ARC_A
  ret nc
  dec a
  rst $28
visitor_walks:
  dw visitor_1_walk
  dw visitor_2_walk
  dw visitor_3_walk
  dw visitor_4_walk
  dw visitor_5_walk
