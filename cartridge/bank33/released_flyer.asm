; The flyer of type 0x3B that a flyer spawner releases: it hops out of the
; spawner for 48 updates, pauses (64 updates moving left, 31 moving right),
; then flies at 2 pixels an update with a gentle bob, turning toward the
; player every 8 updates. At the end of a bob, one time in two, it hovers
; over a player close below it and dives at him, drifting toward him, then
; climbs back. Any contact sends it away for good: codes 1-3 up and away from
; the player, every other one along the shared fall-away arc; so does the
; arena opponent's last hit. Only its main handler is in the contact pass.

RELEASED_FLYER_HOP_END equ $40
RELEASED_FLYER_RIGHT_PAUSE_END equ $21
RELEASED_FLYER_HOVERING equ $2D
RELEASED_FLYER_CLIMBING equ $2E
RELEASED_FLYER_HOVER_TIME equ $14
RELEASED_FLYER_FACE_TIME equ 6
RELEASED_FLYER_THROWN_SPEED equ 3
RELEASED_FLYER_THROWN_FRAME equ $12
RELEASED_FLYER_LEFT_FRAME equ $0E
RELEASED_FLYER_RIGHT_FRAME equ $10
RELEASED_FLYER_NEAREST_DIVE equ $14
RELEASED_FLYER_ATTACK_BELOW equ $98
RELEASED_FLYER_ATTACK_RIGHT equ $60
RELEASED_FLYER_ATTACK_LEFT equ $A0
RELEASED_FLYER_LEFT_TURN equ $3A
RELEASED_FLYER_RIGHT_TURN equ $CA
SFX_RELEASED_FLYER_DIVE equ $98
SFX_RELEASED_FLYER_KNOCKED equ $B5

h_released_flyer_dives hram h_obj_work + 2, 1  ; the dive counter: up a dive update, doubled at its end, down a climb update

; A = the player's screen Y + 0x2A less the object's + 0x2A (modulo 256):
; below 0x80 while the player is lower on the screen. B changes.
player_below_object macro
  ldh a, (h_obj_screen_y)
  add a, $2A
  ld b, a
  ld a, (w_player_screen_y)
  add a, $2A
  sub b
  endm

; The hop and the pause, the record's handler. HL = h_obj_countdown, the
; countdown from 0x70: the hop while it is 0x41 or more.
  org $6131
released_flyer_hop:
  untouchable_flapping
  ld l, low(h_obj_countdown)
  dec (hl)
  ld a, (hl)
  cp RELEASED_FLYER_HOP_END
  jr c, .pause
  ld bc, released_flyer_hop_steps
  call y_table_step
  jump_by_direction x_plus_speed, x_minus_speed
.pause:
  and a
  jr z, .fight
  cp RELEASED_FLYER_RIGHT_PAUSE_END
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  ret nc
.fight:
  set_object_handler released_flyer_fight
  xor a
  ldh (h_obj_motion_index), a
  ld l, low(h_obj_work)
  ld (hl), 4
  dec l
  ld (hl), 1
  ret

; Codes 1-3: up and away from the player, facing the way it flies.
released_flyer_knocked_away:
  ld a, SFX_RELEASED_FLYER_KNOCKED
  ldh (h_sfx_request + 1), a
  set_object_handler released_flyer_knocked_flight
  compare_with_player_screen_x
  ld l, low(h_obj_counter_flags)
  jr c, .left
  set OBJ_FACING_BIT, (hl)
  ld a, RELEASED_FLYER_RIGHT_FRAME
  jr .frame
.left:
  res OBJ_FACING_BIT, (hl)
  ld a, RELEASED_FLYER_LEFT_FRAME
.frame:
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ret

; Any other code: the shared fall-away arc, away from the player.
released_flyer_thrown_away:
  compare_with_player_screen_x
  jr c, .left
  set_object_handler drift_right
  jr .arc
.left:
  set_object_handler drift_left
.arc:
  xor a
  ldh (h_obj_motion_index), a
  ld a, RELEASED_FLYER_THROWN_SPEED
  ldh (h_obj_speed), a
  ld a, RELEASED_FLYER_THROWN_FRAME
  ldh (h_obj_frame), a
  ret

; The fight, by the state: the flight, the hover and dive, the climb, or a
; contact (forced while the arena opponent's last hit stands).
released_flyer_fight:
  ld a, (w_arena_final_hit)
  and a
  jr z, .by_state
  ld a, 2
  ldh (h_obj_state), a
.by_state:
  ldh a, (h_obj_state)
  and a
  jp z, .flight
  cp RELEASED_FLYER_HOVERING
  jr z, .hover
  cp RELEASED_FLYER_CLIMBING
  jr z, .climb
  cp 4
  jr c, released_flyer_knocked_away
  jr released_flyer_thrown_away
; 20 updates in place, then the dive.
.hover:
  call released_flyer_facing
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .dive
  dec (hl)
  ret nz
  ld a, SFX_RELEASED_FLYER_DIVE
  ldh (h_sfx_request + 1), a
  ret
; HL = h_released_flyer_dives: the dive's updates, twice as many to climb.
.climb_start:
  sla (hl)
  ld a, RELEASED_FLYER_CLIMBING
  ldh (h_obj_state), a
  ret
; Down 2 pixels an update until the player is less than 20 pixels lower.
.dive:
  ld hl, h_released_flyer_dives
  player_below_object
  cp RELEASED_FLYER_NEAREST_DIVE
  jr c, .climb_start
  cp $80
  jr nc, .climb_start
  inc (hl)
  ld hl, h_obj_y
  ld a, (hl)
  add a, 2
  ld (hl+), a
  jr nc, .drift
  inc (hl)
; A pixel sideways, turning without a move at screen X 0x10 and 0xA0.
.drift:
  ldh a, (h_obj_screen_x)
  add a, $2A
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr nz, .drift_right
  cp RELEASED_FLYER_LEFT_TURN
  jr c, .turn_right
  jp x_minus_one_pixel
.turn_right:
  set OBJ_FACING_BIT, (hl)
  ret
.drift_right:
  cp RELEASED_FLYER_RIGHT_TURN
  jr nc, .turn_left
  jp x_plus_one
.turn_left:
  res OBJ_FACING_BIT, (hl)
  ret
; Up a pixel an update, drifting on even ticks, back to the flight's height.
.climb:
  ld a, 6
  call two_frame_toggle
  ldh a, (h_released_flyer_dives)
  and a
  jr z, .level
  dec a
  ldh (h_released_flyer_dives), a
  ld hl, h_obj_y
  y_one_up_at_hl
  ldh a, (h_frame_tick)
  rrca
  ret c
  jr .drift
.level:
  ldh (h_obj_state), a
  ret
; The bob; at its end, one time in two, the attack on a player below within
; reach (1 to 104 pixels lower, 95 to his right to 96 to his left).
.flight:
  ldh a, (h_obj_motion_index)
  add a, low(diver_bob)
  ld c, a
  ld b, high(diver_bob)
  ld a, (bc)
  cp MOTION_END
  jr nz, .bob
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .no_attack
  ldh a, (rDIV)
; The chance: bit 0 of the divider, in A.
.chance:
  rrca
  jr nc, .no_attack
  screen_distance_from_player w_player_screen_y, h_obj_screen_y
  cp RELEASED_FLYER_ATTACK_BELOW
  jr c, .no_attack
  screen_distance_from_player w_player_screen_x, h_obj_screen_x
  ld hl, h_obj_counter_flags
  cp RELEASED_FLYER_ATTACK_RIGHT
  jr c, .attack_left
  cp RELEASED_FLYER_ATTACK_LEFT
  jr c, .no_attack
  set OBJ_FACING_BIT, (hl)
  jr .attack
.attack_left:
  res OBJ_FACING_BIT, (hl)
.attack:
  ld l, low(h_obj_state)
  ld (hl), RELEASED_FLYER_HOVERING
  ld l, low(h_obj_countdown)
  ld (hl), RELEASED_FLYER_HOVER_TIME
  ld l, low(h_obj_timer)
  ld (hl), RELEASED_FLYER_FACE_TIME
  ret
.no_attack:
  xor a
  ldh (h_obj_motion_index), a
  ld a, (diver_bob)
; A = the bob's step, added to the word h_obj_y sign-extended.
.bob:
  ld hl, h_obj_motion_index
  inc (hl)
  ld hl, h_obj_y
  ld c, a
  rla
  sbc a, a
  ld b, a
  ld a, c
  add a, (hl)
  ld (hl+), a
  ld a, b
  adc a, (hl)
  ld (hl), a
  call released_flyer_facing
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jp z, x_minus_speed
  jp x_plus_speed

; Every 8 updates the flyer turns toward the player and shows the other
; frame of that side (pairs read from the last back, h_obj_work stepping 4,
; 2, 4 ...).
released_flyer_facing:
  next_frame_pair
  jr nz, .facing
  ld (hl), 4
.facing:
  compare_with_player_screen_x
  ld l, low(h_obj_counter_flags)
  jr c, .right
  res OBJ_FACING_BIT, (hl)
  ld hl, released_flyer_frames_left
  jr .pair
.right:
  set OBJ_FACING_BIT, (hl)
  ld hl, released_flyer_frames_right
.pair:
  ld b, 0
  load_animation_pair
  ret

released_flyer_frames_left:
  db $0F, 8, $0E, 8
released_flyer_frames_right:
  db $11, 8, $10, 8

; Knocked away: out of the contact pass, rising ever faster and drifting
; away from the player until the object system frees it far outside the view.
released_flyer_knocked_flight:
  untouchable_flapping
  ld bc, diver_flee_rise
  call y_table_step
  jump_by_direction x_plus_speed, x_minus_speed
