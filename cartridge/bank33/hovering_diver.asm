; The hovering diver, object type 0x35: it bobs where it was spawned, 5
; pixels down and back every 31 updates, facing the player. At the end of a
; bob it attacks a player 21 to 80 pixels below it and less than 96 pixels to
; its left or 97 to its right (never the player in the alternate form): on
; one of two (DIV's bit 0) it pauses 16 updates, dives at 2 pixels an update
; drifting sideways 1, and climbs back as far; on the other it dashes
; sideways at 2 for 15 updates, turning at walls. Codes 1-3 make a hovering
; diver flee up and away for 26 updates (an attacking one only while the
; player is in the alternate form), 0x0A ends it in a puff with a reward and
; every other code sends it along the shared fall-away arc with one reward;
; 0x28 goes toward smaller X and 0x29 toward larger X, against their parity.

DIVER_PAUSE equ 1                    ; h_obj_substate: the pause and the dive
DIVER_CLIMB equ 2
DIVER_FLEE equ 3
DIVER_DASH equ 4
DIVER_ATTACK_SFX equ $63
DIVER_FLEE_UPDATES equ $1B           ; h_obj_countdown at the flee's start
DIVER_PAUSE_UPDATES equ $10          ; the same for the pause and the dash
DIVER_CEILING equ $14                ; the flee's ceiling probe above the feet
DIVER_WALL_RISE equ 4
DIVER_WALL_LEFT equ 5
DIVER_WALL_RIGHT equ 4
DIVER_FAR_RISE equ $B0               ; r = its screen Y - the player's: 80 higher
DIVER_NEAR_RISE equ $EC              ; 20 higher: too near
DIVER_LEFT_REACH equ $60             ; e = its screen X - the player's: 96 right
DIVER_RIGHT_REACH equ $A0            ; 96 left
DIVER_LOWEST_DROP equ $14            ; the dive goes on while the player is

h_diver_dives hram h_obj_work + 2, 1  ; updates the dive went down, which the climb undoes
                                     ; 20-127 pixels below it

; The sideways move of the dive, the climb, the dash and the flee: at the
; height Y - DIVER_WALL_RISE, a wall beside it (X - 5 facing left, X + 4
; facing right) turns it round without a move; else it moves by STEP_LEFT or
; STEP_RIGHT, the end of the update.
diver_sideways macro step_left, step_right
  ld hl, h_obj_y
  query_y_above_at_hl DIVER_WALL_RISE
  ldh a, (h_obj_counter_flags)
  rla
  jr c, @ + 25                ; to the right-hand probe
  query_x_at_hl sub, sbc, DIVER_WALL_LEFT
  call query_block_mode_10
  and a
  jp z, step_left
  ld hl, h_obj_counter_flags
  set 7, (hl)
  ret
  query_x_at_hl add, adc, DIVER_WALL_RIGHT
  call query_block_mode_10
  and a
  jp z, step_right
  ld hl, h_obj_counter_flags
  res 7, (hl)
  ret
  endm

; A = the player's screen Y less the diver's, both with 0x2A added first.
player_below_diver macro
  ldh a, (h_obj_screen_y)
  add $2A
  ld b, a
  ld a, (w_player_screen_y)
  add $2A
  sub b
  endm

; The end of a state: back to the hover (h_obj_substate 0); returns.
diver_hover_again macro
  xor a
  ldh (h_obj_substate), a
  ret
  endm

; Its first update: the main handler, the box's bottom and sides, the bob
; from its start, the hover's frames from their last pair on this update.
  org $45A2
hovering_diver_init:
  set_object_handler hovering_diver
  ld a, -2 & $FF
  ldh (h_obj_box + 1), a
  set_box_sides -5 & $FF, 4
  xor a
  ldh (h_obj_motion_index), a
  ldh (h_diver_dives), a
  ld a, 4
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; The flee's start, H = $FF: it turns away from the player (frame 0 facing
; left, 2 facing right), its flee table from the start, 8 updates a frame.
diver_flee_start:
  ld a, DIVER_FLEE
  ldh (h_obj_substate), a
  compare_with_player_x
  ld l, low(h_obj_counter_flags)
  jr c, .face_left
  set 7, (hl)
  ld a, 2
  jr .frame
.face_left:
  res 7, (hl)
  xor a
.frame:
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, DIVER_FLEE_UPDATES
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_timer), a
  ret

; The flee, H = $FF: rising by its table while nothing is 20 pixels above
; it, 2 pixels an update away from the player, turning at walls.
diver_flee:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, .over
  ld a, 8
  call two_frame_toggle
  query_above DIVER_CEILING
  call query_block_mode_08
  and a
  jr nz, .sideways
  ld bc, diver_flee_rise
  call y_table_step
.sideways:
  diver_sideways x_minus_two, x_plus_two
.over:
  xor a
  ldh (h_diver_dives), a
  ldh (h_obj_substate), a
  ret

; Code 0x0A: the shared puff with a reward, its steps from the next update.
diver_puff:
  ld a, low(defeat_step)
  ldh (h_obj_handler), a
  ld a, high(defeat_step)
  ldh (h_obj_handler + 1), a
  jp defeat_with_piece

; The fall-away arc toward smaller X (from the next update, with one reward
; to drop), and toward larger X.
diver_fall_away_left:
  ld a, low(spawn_then_drift_left)
  ldh (h_obj_handler), a
  ld a, high(spawn_then_drift_left)
  jp diver_fall_away_right.handler_high
diver_fall_away_right:
  ld a, low(spawn_then_drift_right)
  ldh (h_obj_handler), a
  ld a, high(spawn_then_drift_right)
.handler_high:
  ldh (h_obj_handler + 1), a
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and $F0
  ld (hl), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, 3
  ldh (h_obj_speed), a
  ld a, 1
  ldh (h_obj_drops), a
  bit 7, (hl)
  ld a, 8
  jr z, .frame
  ld a, 9
.frame:
  ldh (h_obj_frame), a
  ret

; Codes 1-3 (HL = h_obj_state): the code dropped; the flee starts while the
; player is in the alternate form or the diver hovers, else the state goes on.
diver_touched:
  ld (hl), 0
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .flee
  ld l, low(h_obj_substate)
  ld a, (hl)
  and a
  jr nz, hovering_diver.by_substate
.flee:
  jp diver_flee_start

; The main handler: the contact codes, then the state in h_obj_substate. HL
; stays in h_obj, which the states rely on.
hovering_diver:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, .states
  cp $0A
  jr z, diver_puff
  cp 4
  jr c, diver_touched
  cp $28
  jr z, diver_fall_away_left
  cp $29
  jr z, diver_fall_away_right
  rra
  jr c, diver_fall_away_left
  jr diver_fall_away_right
.states:
  ldh a, (h_obj_substate)
.by_substate:
  cp DIVER_PAUSE
  jp z, diver_pause_or_dive
  cp DIVER_CLIMB
  jr z, diver_climb
  cp DIVER_DASH
  jr z, diver_dash
  cp DIVER_FLEE
  jp z, diver_flee
  jp diver_hover

; The dash, H = $FF: the sideways move at 2 pixels for 15 updates.
diver_dash:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr nz, diver_sideways_move
  diver_hover_again

; The climb, H = $FF: 2 pixels up and the sideways move for each update the
; dive went down.
diver_climb:
  ld l, low(h_diver_dives)
  ld a, (hl)
  and a
  jr z, .over
  dec (hl)
  ld l, low(h_obj_y)
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, @ + 3
  dec (hl)
  jr diver_sideways_move
.over:
  diver_hover_again

; The pause (while h_obj_countdown runs, H = $FF), then the dive: 2 pixels
; down and the sideways move while the player is 20 to 127 pixels below it,
; up to a floor that leaves w_query_side_flag clear or a block the query
; marks, then the climb.
diver_pause_or_dive:
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jp nz, diver_pause
  xor a
  ld (w_query_side_flag), a
  query_at_object
  call query_block_mode_02
  and a
  jr z, .no_floor
  ld a, (w_query_side_flag)
  and a
  jr z, .over
  jr .drop
.no_floor:
  ld a, (w_query_block_hit)
  and a
  jr nz, .over
.drop:
  player_below_diver
  sub DIVER_LOWEST_DROP
  cp $80 - DIVER_LOWEST_DROP
  jr nc, .over
  ld hl, h_diver_dives
  inc (hl)
  ld l, low(h_obj_y)
  ld a, (hl)
  add 2
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  jr diver_sideways_move
.over:
  ld a, DIVER_CLIMB
  ldh (h_obj_substate), a
  ret

; The sideways move of the dive, the climb and the dash: the two-frame toggle
; every 4 updates, then X by the speed in h_obj_speed.
diver_sideways_move:
  ld a, 4
  call two_frame_toggle
  diver_sideways x_minus_speed, x_plus_speed

; The hover: the bob's next offset, and at its end marker the attack check;
; then the hover's frames facing the player, 8 updates each.
diver_hover:
  ld hl, h_obj_motion_index
  ld a, (hl)
  add low(diver_bob)
  ld c, a
  ld b, high(diver_bob)
  ld a, (bc)
  cp MOTION_END
  jr z, diver_attack_check
  inc (hl)
.bob:
  ld l, low(h_obj_y)
  bit 7, a
  jr nz, .up
  add a, (hl)
  ld (hl+), a
  jr nc, .frames
  inc (hl)
  jr .frames
.up:
  add a, (hl)
  ld (hl+), a
  jr c, .frames
  dec (hl)
.frames:
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  ld a, (hl)
  dec a
  ld c, a
  dec (hl)
  dec (hl)
  jr nz, .face
  ld (hl), 4
.face:
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr nc, .face_left
  set 7, (hl)
  ld de, diver_hover_frames_right
  jr .pair
.face_left:
  res 7, (hl)
  ld de, diver_hover_frames_left
.pair:
  ld a, c
  add a, e
  ld e, a
  ld a, (de)
  ldh (h_obj_timer), a
  dec e
  ld a, (de)
  ldh (h_obj_frame), a
  ret

; The end of a bob: an attack, which ends the update and leaves the index on
; the marker, or the next bob from its start.
diver_attack_check:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .bob_again
  screen_distance_from_player w_player_screen_y, h_obj_screen_y
  cp DIVER_FAR_RISE
  jr c, .bob_again
  cp DIVER_NEAR_RISE
  jr nc, .bob_again
  screen_distance_from_player w_player_screen_x, h_obj_screen_x
  ld hl, h_obj_counter_flags
  cp DIVER_LEFT_REACH
  jr c, .face_left
  cp DIVER_RIGHT_REACH
  jr c, .bob_again
  set 7, (hl)
  jr .choose
.face_left:
  res 7, (hl)
.choose:
  ld bc, DIVER_DASH << 8 | 2
  ldh a, (rDIV)
  rra
  jr nc, .attack
  ld bc, DIVER_PAUSE << 8 | 1
.attack:
  ld a, b
  ldh (h_obj_substate), a
  ld a, c
  ldh (h_obj_speed), a
  ld a, DIVER_PAUSE_UPDATES
  ldh (h_obj_countdown), a
  ld a, 4
  ldh (h_obj_timer), a
  ld a, DIVER_ATTACK_SFX
  ldh (h_sfx_request + 1), a
  ret
.bob_again:
  xor a
  ldh (h_obj_motion_index), a
  jp diver_hover

; The hover's (frame, updates) pairs facing left and right, read from the
; last pair back.
diver_hover_frames_left:
  db $01, 8, $00, 8
diver_hover_frames_right:
  db $03, 8, $02, 8

; The pause, HL = h_obj_countdown: it turns toward the player on each of its
; 16 updates, frame 6 facing right, 4 facing left.
diver_pause:
  dec (hl)
  ld l, low(h_obj_counter_flags)
  compare_with_player_x
  jr c, .face_right
  res 7, (hl)
  ld a, 4
  jr .frame
.face_right:
  set 7, (hl)
  ld a, 6
.frame:
  ldh (h_obj_frame), a
  ret
