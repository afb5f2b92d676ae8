; The arena opponent's fight: its main handler reads the contact codes (a
; touch of its sides pushes it away while the player is in the alternate
; form; a landing on its top, in the normal form, costs it a point of
; strength and stuns it) and runs its substate: the patrol along screen line
; $58 above the player, the drop at frame tick 0 with its landing, the rest
; after it and the rise back to the patrol.

ARENA_OPPONENT_LEFT_LIMIT equ $4A       ; screen X + $2A below which it turns right
ARENA_OPPONENT_RIGHT_LIMIT equ $BA      ; and from which it turns left
ARENA_OPPONENT_PUSH_SPEED equ 2
ARENA_OPPONENT_DROP_FRAMES_LEFT equ $06
ARENA_OPPONENT_DROP_FRAMES_RIGHT equ $09
ARENA_OPPONENT_HIT_FRAME_LEFT equ $0C
ARENA_OPPONENT_QUERY_RISE equ 8         ; the landing's query, above its base point

; A touch of its sides (codes 2 and 3), HL = h_obj_state: cleared; in the
; alternate form the push away from the player starts; in the normal form the
; update ends without its substate.
  org $5D17
arena_opponent_touch:
  xor a
  ld (hl), a
  ld a, (w_alt_tileset_active)
  and a
  ret z
  ld l, low(h_obj_speed)
  ld (hl), ARENA_OPPONENT_PUSH_SPEED
  ld hl, h_obj_countdown
  ld (hl), ARENA_OPPONENT_STUN
  ld a, ARENA_PUSHED
  ldh (h_obj_substate), a
  ret

; A landing on its top in the player's stomp states (code $0A) sounds, then
; counts as the hits of codes 8 and 9; HL = h_obj_state. In the alternate form
; a hit is cleared and the substate runs; otherwise it costs a point of
; strength unless it stands at 1 (the one that reaches 1 raises the last
; hit's flag) and stuns the object, facing its way.
arena_opponent_stomp:
  ld a, SFX_ARENA_OPPONENT_STOMP
  ldh (h_sfx_request + 1), a
arena_opponent_hit:
  xor a
  ld (hl), a
  ld a, (w_alt_tileset_active)
  and a
  jr nz, arena_opponent_fight.substate
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $0F
  dec a
  jr z, .frame
  dec (hl)
  dec a
  jr nz, .frame
  ld a, 1
  ld (w_arena_final_hit), a
.frame:
  ld a, (hl)
  rlca
  and 1
  add ARENA_OPPONENT_HIT_FRAME_LEFT
  ldh (h_obj_frame), a
  ld hl, h_obj_countdown
  ld (hl), ARENA_OPPONENT_STUN
  ld a, ARENA_STUNNED
  ldh (h_obj_substate), a
  ret

; The main handler: the contact code, then the substate. Codes other than 2,
; 3, 8, 9 and $0A are cleared.
arena_opponent_fight:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, .substate
  cp $0A
  jr z, arena_opponent_stomp
  and $FE
  cp 8
  jr z, arena_opponent_hit
  cp 2
  jr z, arena_opponent_touch
  ld (hl), 0
.substate:
  ldh a, (h_obj_substate)
  rst $28
  dw arena_opponent_patrol
  dw arena_opponent_drop
  dw arena_opponent_rest
  dw arena_opponent_rise
  dw arena_opponent_stunned
  dw arena_opponent_retreat
  dw arena_opponent_top_wait
  dw arena_opponent_sink
  dw arena_opponent_pushed

; Back on the patrol: bob from its start, speed 1.
arena_opponent_patrol_restart:
  xor a
  ldh (h_obj_motion_index), a
  ld a, 1
  ldh (h_obj_speed), a
  xor a
  ldh (h_obj_substate), a
  ret

; Bobbing along its line above the player, turning near the view's edges; at
; frame tick 0, inside the window and in the player's normal form, it drops.
arena_opponent_patrol:
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  call arena_opponent_bob_step
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  compare_with_player_y
  ret nc
  ldh a, (h_obj_flags)
  bit OBJ_IN_WINDOW, a
  ret z
  ldh a, (h_frame_tick)
  and a
  jr z, .drop
  ldh a, (h_obj_screen_x)
  add $2A
  ld hl, h_obj_counter_flags
  cp ARENA_OPPONENT_LEFT_LIMIT
  jr nc, .right_limit
  set OBJ_FACING_BIT, (hl)
  ld a, 3
  jr .turned
.right_limit:
  cp ARENA_OPPONENT_RIGHT_LIMIT
  jr c, .move
  res OBJ_FACING_BIT, (hl)
  xor a
.turned:
  ldh (h_obj_frame), a
  ld a, 3
  ldh (h_obj_work), a
  ld a, SFX_ARENA_OPPONENT_TURN
  ldh (h_sfx_request + 1), a
.move:
  bit OBJ_FACING_BIT, (hl)
  jp nz, x_plus_speed
  jp x_minus_speed
.drop:
  ld a, SFX_ARENA_OPPONENT_DROP
  ldh (h_sfx_request + 1), a
  ld hl, h_obj_motion_index
  ld (hl), 0
  ld hl, h_obj_work
  ld (hl), 3
  dec l
  ld (hl), ARENA_OPPONENT_FRAME_TIME
  ld hl, h_obj_substate
  ld (hl), ARENA_DROP
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  ld a, ARENA_OPPONENT_DROP_FRAMES_RIGHT
  jr nz, .drop_frame
  sub ARENA_OPPONENT_DROP_FRAMES_RIGHT - ARENA_OPPONENT_DROP_FRAMES_LEFT
.drop_frame:
  ldh (h_obj_frame), a
  ret

; It hangs, then falls faster and faster until the block just above its base
; point is ground; the landing throws the two fragments, shakes the view and
; starts the rest. The three-frame cycle leaves H = $FF.
arena_opponent_drop:
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ld l, low(h_obj_y)
  query_above_from_hl ARENA_OPPONENT_QUERY_RISE
  call query_block_mode_02
  and a
  jr nz, .landing
  ld bc, arena_opponent_drop_steps
  jp y_table_step
.landing:
  ld bc, landing_fragment_left_record
  call spawn_child_object_at_offset
  ld bc, landing_fragment_right_record
  call spawn_child_object_at_offset
  ld a, SFX_ARENA_OPPONENT_LANDING
  ldh (h_sfx_request + 1), a
  ld a, ARENA_OPPONENT_REST
  ldh (h_obj_countdown), a
  ld a, ARENA_REST
  ldh (h_obj_substate), a
  ld b, ARENA_OPPONENT_SHAKE
  jp start_effect_countdown

; 80 frames, the frames changing on every one; then the rise.
arena_opponent_rest:
  ld a, 1
  call arena_opponent_frame_cycle
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, SFX_ARENA_OPPONENT_DROP
  ldh (h_sfx_request + 1), a
  ld a, 3
  ldh (h_obj_work), a
  ld hl, h_obj_substate
  ld (hl), ARENA_RISE
  frame_for_moving_and_return

; A pixel up a frame to the patrol's line.
arena_opponent_rise:
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_FIGHT_LINE
  jp z, arena_opponent_patrol_restart
  jp y_minus_one
