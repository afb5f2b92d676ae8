; The grabber's fight: the substate picks the patrol between two screen
; columns, the charge (a wind-up, then a run at one or two pixels an update
; by the divider, climbing toward a player above, turning once at an edge),
; the return to the floor (slow while strong, a run to and fro when weak),
; the grab and the hit. Distances to the player are taken on the screen,
; with $2A added to both where they are compared.

  org $650A
arena_grabber_fight:
  ldh a, (h_obj_substate)
  and a
  jp z, arena_grabber_patrol
  cp SUBSTATE_CHARGE
  jp z, arena_grabber_charge
  cp SUBSTATE_RETURN
  jp z, arena_grabber_return
  cp SUBSTATE_STUNNED
  jp z, arena_grabber_stunned
  cp SUBSTATE_HIT
  jp z, arena_grabber_hit
  cp SUBSTATE_RETURN
  jp c, arena_grabber_grab
; A new patrol, the cooldown before the next charge from it 16-143 updates.
arena_grabber_back_to_patrol:
  xor a
  ldh (h_obj_substate), a
  ldh a, (h_frame_tick)
  and $7F
  add $10
  ldh (h_arena_grabber_cooldown), a
  ret

; C keeps the cooldown h_arena_grabber_cooldown as this update leaves it.
arena_grabber_patrol:
  ld hl, h_arena_grabber_cooldown
  ld a, (hl)
  and a
  jr z, .cooled
  dec a
  ld (hl), a
.cooled:
  ld c, a
  ld l, low(h_arena_grabber_turn_pause)
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  ret nz
  frame_for_facing GRABBER_STANDING, GRABBER_STANDING + 2
  ret
.walk:
  grabber_stand_then_even_ticks
  player_x_against_facing
  jr nz, .facing_right
  jr nc, .walk_left
  inc c
  dec c
  jr z, arena_grabber_charge_start
.walk_left:
  ld a, b
  cp GRABBER_PATROL_LEFT
  jr c, arena_grabber_turn
  call x_minus_one_pixel
  jr .near
.facing_right:
  jr c, .walk_right
  inc c
  dec c
  jr z, arena_grabber_charge_start
.walk_right:
  ld a, b
  cp GRABBER_PATROL_RIGHT
  jr nc, arena_grabber_turn
  call x_plus_one
.near:
  jp arena_grabber_near_check

; HL = h_obj_counter_flags.
arena_grabber_turn:
  grabber_turn_and_return GRABBER_TURN_PAUSE

arena_grabber_charge_start:
  xor a
  ldh (h_arena_grabber_turn_pause), a
  call arena_grabber_height_check
; The charge's wind-up, whatever its height rule.
arena_grabber_charge_set_up:
  ld hl, h_obj_countdown
  ld (hl), GRABBER_WIND_UP
  dec l
  ld (hl), GRABBER_CYCLE_PAIRS
  dec l
  ld (hl), 1
  ld hl, h_obj_substate
  ld (hl), SUBSTATE_CHARGE
  ret

; The pause after a turn leaves h_arena_grabber_turn_pause at 1 (turned once);
; B = bit 0 of the divider picks a step of 1 (set) or 2 pixels.
arena_grabber_charge:
  ldh a, (h_arena_grabber_turn_pause)
  cp 2
  jr c, .stepping
  dec a
  ldh (h_arena_grabber_turn_pause), a
  ret
.stepping:
  call arena_grabber_walk_cycle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .run
  dec (hl)
  ret nz
  ld a, SFX_GRABBER_CHARGE
  ldh (h_sfx_request + 1), a
  ret
.run:
  ldh a, (rDIV)
  and 1
  ld b, a
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ldh a, (h_obj_screen_x)
  cp GRABBER_LEFT_EDGE
  jr c, .edge
  dec b
  jr nz, .two_left
  call x_minus_one_pixel
  jr .climb
.two_left:
  call x_minus_two
  jr .climb
.right:
  ldh a, (h_obj_screen_x)
  cp GRABBER_RIGHT_EDGE
  jr nc, .edge
  dec b
  jr nz, .two_right
  call x_plus_one
  jr .climb
.two_right:
  call x_plus_two
  jr .climb
.edge:
  ld hl, h_arena_grabber_turn_pause
  ld a, (hl)
  and a
  jr nz, arena_grabber_charge_end
  ld (hl), GRABBER_CHARGE_TURN_PAUSE
  ld a, GRABBER_TURNING
  ldh (h_obj_frame), a
  inc l
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
  ret
; Up toward the player while h_arena_grabber_level is 0; below strength 4 the
; height is judged again on every update.
.climb:
  ldh a, (h_arena_grabber_level)
  and a
  ret nz
  grabber_strength_against 4
  call c, arena_grabber_height_check
  ldh a, (h_obj_screen_y)
  cp GRABBER_CEILING
  ret c
  jp nz, y_minus_one
  ldh a, (rDIV)
  bit 0, a
  jp nz, y_minus_one
arena_grabber_charge_end:
  ld a, SUBSTATE_RETURN
  ldh (h_obj_substate), a
  grabber_strength_against 3
  jr c, .weak
  ld a, GRABBER_SLOW_RETURN_PAUSE
  ldh (h_obj_countdown), a
  ld a, GRABBER_STAND_TIME
  ldh (h_obj_timer), a
  frame_for_facing GRABBER_STANDING, GRABBER_STANDING + 2
  ret
; H = $FF on both ways here.
  org $664D
.weak:
  ld l, low(h_obj_work)
  ld (hl), GRABBER_CYCLE_PAIRS
  ld l, low(h_obj_timer)
  ld (hl), 1
  ret

; The slow return: a pause, then down a pixel an update to the floor, where
; the divider decides whether it turns; the player close in front starts a
; charge on every update of it.
arena_grabber_return:
  grabber_strength_against 3
  jp c, arena_grabber_fast_return
  ld a, GRABBER_STAND_TIME
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .descend
  dec (hl)
  jr arena_grabber_near_check
.descend:
  ldh a, (h_obj_screen_y)
  cp GRABBER_FLOOR
  jr z, .floor
  call y_plus_one
  jr arena_grabber_near_check
.floor:
  ldh a, (rDIV)
  rra
  jr nc, .patrol
  ld hl, h_obj_counter_flags
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
  dec l
  ld (hl), GRABBER_TURN_PAUSE
  ld l, low(h_obj_frame)
  ld (hl), GRABBER_TURNING
.patrol:
  jp arena_grabber_back_to_patrol

; h_arena_grabber_level = 1 while the player is no more than 20 pixels above
; the grabber, 0 when higher. B changes.
arena_grabber_height_check:
  ldh a, (h_obj_screen_y)
  add $18
  ld b, a
  ld a, (w_player_screen_y)
  add $2C
  cp b
  ld a, 1
  jr nc, .store
  xor a
.store:
  ldh (h_arena_grabber_level), a
  ret

; A charge on its own height when the player is close in front: from 24
; pixels above to 8 below, up to 48 pixels ahead.
arena_grabber_near_check:
  ld a, (w_player_screen_y)
  ld hl, h_obj_screen_y
  sub (hl)
  add $18
  cp $21
  ret nc
  ld a, (w_player_screen_x)
  inc l
  sub (hl)
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  jr nz, .right
  cp $D0
  ret c
  jr .charge
.right:
  cp $30
  ret nc
.charge:
  xor a
  ldh (h_arena_grabber_turn_pause), a
  inc a
  ldh (h_arena_grabber_level), a
  jp arena_grabber_charge_set_up

; The weak return: runs to and fro two pixels an update, down a pixel every
; other update until it stands on the floor.
  org $66DF
arena_grabber_fast_return:
  ld hl, h_arena_grabber_turn_pause
  ld a, (hl)
  and a
  jr z, .stepping
  dec (hl)
  ret
.stepping:
  call arena_grabber_walk_cycle
  ldh a, (h_obj_screen_x)
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  jr nz, .right
  cp GRABBER_LEFT_EDGE
  jr c, .turn
  call x_minus_two
  jr .down
.right:
  cp GRABBER_RIGHT_EDGE
  jr nc, .turn
  call x_plus_two
  jr .down
.turn:
  grabber_turn_and_return GRABBER_CHARGE_TURN_PAUSE
.down:
  ldh a, (h_frame_tick)
  rra
  ret nc
  ldh a, (h_obj_screen_y)
  cp GRABBER_FLOOR
  jp c, y_plus_one
  ld a, GRABBER_STAND_TIME
  ldh (h_obj_timer), a
  frame_for_facing GRABBER_STANDING, GRABBER_STANDING + 2
  jp arena_grabber_back_to_patrol

; The walk-cycle step: the frame-pair step with the table of the facing and
; a reload of 8, the footstep with the pair that lasts 7 updates. HL is left
; in h_obj.
  org $688B
arena_grabber_walk_cycle:
  ld de, arena_grabber_walk_left
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr z, .facing
  ld de, arena_grabber_walk_right
.facing:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .pair
  ld (hl), GRABBER_CYCLE_PAIRS
.pair:
  ld h, d
  ld l, e
  ld b, 0
  add hl, bc
  ld a, (hl-)
  ldh (h_obj_timer), a
  cp GRABBER_FOOTSTEP_TIME
  jr nz, .frame
  ld a, SFX_GRABBER_FOOTSTEP
  ldh (h_sfx_request + 1), a
.frame:
  ld a, (hl)
  ld hl, h_obj_frame
  ld (hl), a
  ret

; (frame, updates) pairs, shown from the last: standing, stepping, striding.
arena_grabber_walk_left:
  db $04, $03, $05, $07, $04, $03, $00, $06
arena_grabber_walk_right:
  db $06, $03, $07, $07, $06, $03, $02, $06
