; The rusher, object type 0x2B: a walker that faces the player and drops to
; its floor, patrols it at a pixel every second frame, turns round every 128
; frames and pauses at walls and floor ends. With the player near in front of
; it, it winds up for 20 frames and rushes at him at a pixel a frame for up to
; 99 frames, dangerous (contact kind 0x29), with a sound every 20 frames. The
; player's contacts, holds and throws reach it as the common states of the
; patrolling walkers (rusher_reactions.asm).

RUSHER_PERIOD equ 9             ; frames between two toggles of its reactions
RUSHER_WALK_FRAMES equ $0D
RUSHER_TURN_TIME equ $80
RUSHER_RUSH_FRAMES equ $0A
RUSHER_RUSH_TIME equ $78        ; the wind-up and the rush
RUSHER_WIND_UP_END equ $64      ; the rush's count from which it moves
RUSHER_KIND equ $10
RUSHER_RUSH_KIND equ $29
RUSHER_RUSH_SOUND equ $6A

rusher_animation macro
  ld a, RUSHER_PERIOD
  call toggle_frame
  endm

  org $6CAC
rusher_init:
  patrol_init rusher, -7 & $FF, 6

rusher:
  patrol_main
  patrol_state_table rusher_appear, rusher_start_walk, rusher_pushed_right, rusher_pushed_left, rusher_flung_right_fast, rusher_flung_left_fast, rusher_carried_right_set_up, rusher_carried_left_set_up, rusher_bounced_right, rusher_bounced_left, rusher_dazed_set_up, rusher_get_up_set_up, rusher_fall_set_up, rusher_let_go_set_up, rusher_rest_set_up, rusher_fall_left, rusher_fall_right, rusher_rebound_left_set_up, rusher_rebound_right_set_up, rusher_lifted_left_set_up, rusher_lifted_right_set_up, rusher_flung_left, rusher_flung_right, rusher_wind_up_set_up, rusher_appear, rusher_walk, rusher_carried_right, rusher_carried_left, rusher_dazed, rusher_get_up, rusher_falling, rusher_let_go, rusher_resting, rusher_rebound_left, rusher_rebound_right, rusher_lifted_left, rusher_lifted_right, rusher_rush, rusher_appear

; State 0 and the codes without a role: facing the player, drawn again, the
; drop to the floor from the fall's first step.
rusher_appear:
  start_facing_player 2

; State 0x11: the floor gone, the fall along the signed arc; the rest (0x13)
; on plain floor.
rusher_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  set_contact_kind RUSHER_KIND
  ret

rusher_falling:
  ld a, 7
  call toggle_frame
  jp fall_on_signed_arc

; State 0x2A: the wind-up of the rush, dangerous at once; the animation goes
; on with the count the walk left.
rusher_wind_up_set_up:
  set_state $5A
  object_frame_by_facing 4, 6
  ld a, RUSHER_RUSH_TIME
  ldh (h_obj_countdown), a
  set_contact_kind RUSHER_RUSH_KIND
  ret

; State 0x5A: 20 frames standing, then the rush along the floor at a pixel a
; frame; its sound with every second frame change. The count's end, or the
; other tile set, ends it in the walk.
  org $6DEC
rusher_rush:
  end_on_strong_effect $1C, .store
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .animated
  ld (hl), RUSHER_RUSH_FRAMES
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  rra
  jr nc, .animated
  ld a, RUSHER_RUSH_SOUND
  ldh (h_sfx_request + 1), a
.animated:
  ld a, (w_alt_tileset_active)
  and a
  jp nz, .rush_over
  ld hl, h_obj_countdown
  dec (hl)
  jp z, .rush_over
  ld a, (hl)
  cp RUSHER_WIND_UP_END
  ret nc
  patrol_on_floor .right
  patrol_ahead_left 7, .stop, step_left_and_return
.right:
  patrol_ahead_right 6, .stop, step_right_and_return
.stop:
  patrol_stop
.rush_over:
  set_contact_kind RUSHER_KIND
  ld a, $01
  ldh (h_obj_state), a
  ret

; State 0x01: the walk, its first turn 128 frames on.
  org $6ECC
rusher_start_walk:
  set_state $31
  object_frame_by_facing 0, 2
  ld a, RUSHER_TURN_TIME
  ldh (h_obj_countdown), a
  ld a, RUSHER_WALK_FRAMES
  ldh (h_obj_timer), a
  ret

; State 0x31: the walk. The player near in front (24 pixels above to 23
; below, within 64 pixels on the side it faces) starts the wind-up unless the
; other tile set is on; every 128 frames it turns round; then along the floor
; at a pixel on even frames.
  org $6EE8
rusher_walk:
  end_on_strong_effect $1A, .store
  ld a, RUSHER_WALK_FRAMES
  call toggle_frame
  player_in_front $18, $E8, .walk, .near
.near:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .walk
  ld a, $2A
  jr .store
.walk:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .floor
  ld (hl), RUSHER_TURN_TIME
  ld a, RUSHER_WALK_FRAMES
  ldh (h_obj_timer), a
  turn_round
  object_frame_by_facing 0, 2
.floor:
  patrol_on_floor .right
  patrol_ahead_left 7, .stop, step_left_on_even_ticks
.right:
  patrol_ahead_right 6, .stop, step_right_on_even_ticks
.stop:
  patrol_stop
