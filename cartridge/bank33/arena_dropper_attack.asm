; The dropper's main handler and its attack cycle: hidden above the view it
; waits (the weaker, the shorter) and lines up with the player's X halfway,
; then drops 112 pixels, waits at the bottom and climbs back in 96 updates,
; straight at full strength or when the player is within 8 pixels, else
; drifting 2 pixels an update toward the player, with its 4-sprite column
; above it. The player can touch it here: side hits (states 4 and 5) and a
; grab from below (substate $10) reach it through the pre-step; bump states
; are discarded.

  org $705D
arena_dropper_main:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, .substate
  cp DROPPER_DRAWN_OUTSIDE
  jr z, .substate
  sub STATE_DROPPER_HIT_RIGHT
  jp z, arena_dropper_hit_right
  dec a
  jp z, arena_dropper_hit_left
  ld (hl), 0
; H = high(h_obj) for every substate's routine.
.substate:
  ld l, low(h_obj_substate)
  ld a, (hl)
  and a
  jr z, arena_dropper_wait
  cp SUBSTATE_DROPPER_STRAIGHT
  jr z, arena_dropper_straight_drop
  cp SUBSTATE_DROPPER_DRIFT_LEFT
  jr z, arena_dropper_drift_left
  cp SUBSTATE_DROPPER_DRIFT_RIGHT
  jr z, arena_dropper_drift_right
  cp SUBSTATE_DROPPER_HIT
  jr z, arena_dropper_hit_reaction
  cp SUBSTATE_DROPPER_GRABBED
  jp z, arena_dropper_grab
  ret

; B = the countdown at which it lines up with the player.
arena_dropper_wait:
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $0F
  ld b, $3C
  cp 4
  jr nc, .count
  ld b, $1E
  cp 3
  jr z, .count
  ld b, $0F
.count:
  ld hl, h_obj_countdown
  dec (hl)
  jp z, arena_dropper_attack_start
  ld a, (hl)
  cp b
  ret nz
  ld hl, w_player_x
  ld a, (hl+)
  ld b, a
  ld a, (hl)
  ldh (h_obj_x), a
  ld a, b
  ldh (h_obj_x + 1), a
  ret

; The drops, H = high(h_obj); each ends in the cycle start after 96 updates.
arena_dropper_straight_drop:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, arena_dropper_cycle_start
  ld de, arena_dropper_straight_pairs
; DE = the drop's animation pairs.
arena_dropper_drop_step:
  ld a, DROPPER_DROP_PAIRS
  call frame_pair_step
  ld bc, arena_dropper_drop_steps
  call y_table_step
  jp arena_dropper_drop_column

arena_dropper_drift_left:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, arena_dropper_cycle_start
  ld de, arena_dropper_drift_left_pairs
  ldh a, (h_obj_screen_x)
  cp DROPPER_DRIFT_LEFT_EDGE
  jr c, .drop
  call x_minus_two
.drop:
  jr arena_dropper_drop_step

arena_dropper_drift_right:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, arena_dropper_cycle_start
  ld de, arena_dropper_drift_right_pairs
  ldh a, (h_obj_screen_x)
  cp DROPPER_DRIFT_RIGHT_EDGE
  jr nc, .drop
  call x_plus_two
.drop:
  jr arena_dropper_drop_step

; Hidden above the view for the wait, which the strength sets (B), H =
; high(h_obj).
arena_dropper_cycle_start:
  ldh a, (h_obj_counter_flags)
  and $0F
  ld b, $14
  cp 2
  jr z, .wait
  ld b, $3C
  cp 3
  jr z, .wait
  ld b, $78
.wait:
  ld a, b
  ldh (h_obj_countdown), a
  ld l, low(h_obj_substate)
  ld (hl), SUBSTATE_DROPPER_WAIT
  ld l, low(h_obj_frame)
  ld (hl), 0
  ld l, low(h_obj_y)
  ld (hl), low(DROPPER_CYCLE_Y)
  ld l, low(h_obj_y + 1)
  ld (hl), high(DROPPER_CYCLE_Y)
  ret

; A drop starts: straight at full strength or within 8 pixels of the
; player's screen X, else drifting toward it.
arena_dropper_attack_start:
  ld a, DROPPER_DROP_TIME
  ldh (h_obj_countdown), a
  ld a, DROPPER_DROP_PAIRS
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  xor a
  ldh (h_obj_motion_index), a
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 5
  jr nz, .aim
  ld a, SUBSTATE_DROPPER_STRAIGHT
  jr .substate
.aim:
  ldh a, (h_obj_screen_x)
  ld hl, w_player_screen_x
  sub (hl)
  add DROPPER_STRAIGHT_BAND
  cp 2 * DROPPER_STRAIGHT_BAND
  ld a, SUBSTATE_DROPPER_STRAIGHT
  jr c, .substate
  ldh a, (h_obj_screen_x)
  cp (hl)
  ld a, SUBSTATE_DROPPER_DRIFT_LEFT
  jr nc, .substate
  ld a, SUBSTATE_DROPPER_DRIFT_RIGHT
.substate:
  ldh (h_obj_substate), a
  ld a, SFX_DROPPER_ATTACK
  ldh (h_sfx_request + 1), a
  ldh a, (h_kqv_flag)
  and a
  ret z
  jp arena_dropper_strength_2_palette
