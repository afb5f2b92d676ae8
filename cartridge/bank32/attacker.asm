; The attacker, object type 0x28: it stands facing the player and watches
; him; with the player within 64 pixels in front it winds up for 32 frames,
; walks a pixel every fourth frame for 64 frames (turning where its probes
; ahead find no floor or a wall), and attacks for 198 frames, sending out
; one child (a second type-0x28 object) that shoots out and back three
; times. A state given in the attack after the child has appeared makes it
; recoil: the child blinks out, the attacker hides for 120 frames and comes
; back facing the player. While the other tile set is active, the contacts
; 0x04 and 0x05 throw it off along the shared arc. Its handlers dispatch on
; h_obj_substate.

ATTACKER_WATCHING equ 0
ATTACKER_WINDING_UP equ 1
ATTACKER_WALKING equ 2
ATTACKER_ATTACKING equ 3
ATTACKER_RECOILING equ 4
ATTACKER_NEAR equ $40           ; d below $40 facing left, from $C0 right
ATTACKER_NEAR_RIGHT equ $C0
ATTACKER_WIND_UP_TIME equ $20
ATTACKER_WIND_UP_TURN equ $10   ; the wind-up's count at its second frame
ATTACKER_WALK_TIME equ $40
ATTACKER_WALK_FRAMES equ $10
ATTACKER_ATTACK_TIME equ $C6    ; three runs of the 66-frame animation
ATTACKER_ATTACK_PAIRS equ 8
ATTACKER_SPAWN_AT equ $B5
ATTACKER_RECOIL_TIME equ $8A
ATTACKER_RECOIL_SECOND equ $81  ; the recoil's count at its second frame
ATTACKER_RECOIL_HIDE equ $78    ; and from which it is hidden
ATTACKER_REST_TIME equ $64
ATTACKER_CHILD_GONE equ $0A     ; the state that makes the child blink out
ATTACKER_SFX_CHILD equ $65
ATTACKER_SFX_HIT equ $67

; The query point 4 pixels above the feet, for the wall ahead of the walk.
attacker_query_y_wall macro
  ldh a, (h_obj_y)
  sub OBJECT_WALL_RISE
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc 0
  ld (h_query_y), a             ; long form
  endm

; The first update: out of the contact pass, hidden, the facing set-up next.
  org $5E82
attacker_start:
  ld a, $81
  ldh (h_obj_prestep), a
  set_next_handler attacker_facing
  xor a
  ldh (h_obj_countdown), a
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ret

; Facing the player, shown, with the box of the facing; the main handler
; next.
  org $5E97
attacker_facing:
  ld a, $81
  ldh (h_obj_prestep), a
  set_next_handler attacker
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr c, .right
  res OBJ_FACING_BIT, (hl)
  ld a, 4
  ld (h_obj_frame), a           ; long form
  ld a, 9
  ld (h_obj_box + 3), a         ; long form
  ld a, -3 & $FF
  ldh (h_obj_box + 2), a
  jr .top
.right:
  ld a, 7
  ldh (h_obj_frame), a
  set OBJ_FACING_BIT, (hl)
  set_box_sides -10 & $FF, 2
.top:
  ld a, -9 & $FF
  ldh (h_obj_box), a
  ret

; Thrown off to the left (the shared 08:4BCB as its handler) or the right
; (08:4B78): the arc from its first step at 2 pixels a frame with one puff
; child, the counter nibble cleared; its child blinks out.
  org $5EDD
attacker_thrown_off_left:
  ld a, low(spawn_then_drift_left)
  jr attacker_thrown_off

  org $5EE7
attacker_thrown_off_right:
  ld a, low(spawn_then_drift_right)
attacker_thrown_off:
  ldh (h_obj_handler), a
  ld a, high(spawn_then_drift_right)
  ldh (h_obj_handler + 1), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  xor a
  ldh (h_obj_motion_index), a
  inc a
  ldh (h_obj_drops), a          ; one puff child
  inc a
  ldh (h_obj_speed), a          ; 2 pixels a frame
  ld a, $81
  ldh (h_obj_prestep), a
  ld c, ATTACKER_CHILD_GONE
  jp set_child_object_action

; The main handler: thrown off by the contacts 0x04 and 0x05 while the other
; tile set is active; else the step of the substate.
  org $5F07
attacker:
  ld a, (w_alt_tileset_active)
  and a
  jr z, .step
  ldh a, (h_obj_state)
  cp $04
  jr z, attacker_thrown_off_right
  cp $05
  jr z, attacker_thrown_off_left
.step:
  ldh a, (h_obj_substate)
  and a
  jr z, attacker_watching
  dec a
  jr z, attacker_winding_up
  dec a
  jp z, attacker_walking
  dec a
  jp z, attacker_attacking
  dec a
  jp z, attacker_recoiling
  ret

; Substate 0: resting after a recoil, then watching for the player within 64
; pixels in front of it (not while the other tile set is active).
  org $5F32
attacker_watching:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .watch
  dec (hl)
  ld a, $81
  ldh (h_obj_prestep), a
  ret
.watch:
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ld a, $81
  ldh (h_obj_prestep), a
  screen_difference w_player_screen_x, h_obj_screen_x
  ld c, a
  ldh a, (h_obj_counter_flags)
  rla
  ld a, c
  jr c, .facing_right
  cp ATTACKER_NEAR
  ret nc
  ld a, 5
  jr .near
.facing_right:
  cp ATTACKER_NEAR_RIGHT
  ret c
  ld a, 8
.near:
  ldh (h_obj_frame), a
  ld a, ATTACKER_WINDING_UP
  ldh (h_obj_substate), a
  ld a, ATTACKER_WIND_UP_TIME
  ldh (h_obj_countdown), a
  ret

; Substate 1: the wind-up, its second frame and the tall box from its count
; 0x10; the walk at its end.
  org $5F74
attacker_winding_up:
  ldh a, (h_obj_countdown)
  cp ATTACKER_WIND_UP_TURN
  jr nz, .count
  frame_for_facing 6, 9
  ld a, 6
  ld (h_obj_box + 3), a         ; long form
  ld a, -5 & $FF
  ld (h_obj_box + 2), a         ; long form
  ld a, -24 & $FF
  ld (h_obj_box), a             ; long form
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
; The walk set up, facing the player.
attacker_start_walk:
  ld a, ATTACKER_WALKING
  ldh (h_obj_substate), a
  ld a, ATTACKER_WALK_TIME
  ldh (h_obj_countdown), a
  ld a, ATTACKER_WALK_FRAMES
  ldh (h_obj_timer), a
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr c, .right
  res OBJ_FACING_BIT, (hl)
  xor a
  jr .frame
.right:
  set OBJ_FACING_BIT, (hl)
  ld a, 2
.frame:
  ldh (h_obj_frame), a
  ret

; Substate 2: the walk, a pixel every fourth frame, turning at a floor end
; or a wall ahead, for 64 frames (without end while the other tile set is
; active); then the attack.
  org $5FC2
attacker_walking:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .walk
  ld hl, h_obj_countdown
  dec (hl)
  jp z, attacker_start_attack
.walk:
  ld a, ATTACKER_WALK_FRAMES
  call toggle_frame
  ldh a, (h_obj_y)
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  ldh (h_query_y), a
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .right
  query_x_ahead sub, sbc, 8
  call query_block_mode_04
  and $0F
  jr z, .turn_right
  attacker_query_y_wall
  call query_block_mode_10
  and a
  jr nz, .turn_right
  ldh a, (h_frame_tick)
  and 3
  ret nz
  step_left_through_hl
.turn_right:
  ld hl, h_obj_counter_flags
  set OBJ_FACING_BIT, (hl)
  ld a, 2
  ldh (h_obj_frame), a
  ret
  org $6021
.right:
  query_x_ahead add, adc, 9
  call query_block_mode_04
  and $0F
  jr z, .turn_left
  attacker_query_y_wall
  call query_block_mode_10
  and a
  jr nz, .turn_left
  ldh a, (h_frame_tick)
  and 3
  ret nz
  step_right_and_return
.turn_left:
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  xor a
  ldh (h_obj_frame), a
  ret

; The attack set up, its state cleared.
  org $605E
attacker_start_attack:
  ld a, ATTACKER_ATTACKING
  ldh (h_obj_substate), a
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), ATTACKER_ATTACK_PAIRS
  inc l
  ld (hl), ATTACKER_ATTACK_TIME
  xor a
  ldh (h_obj_state), a
  frame_for_facing $0A, $0D
  ret

; Substate 3: the attack. At the count 0xB5 the child sets off; a state given
; after that makes it recoil; the walk again at its end.
  org $6080
attacker_attacking:
  ld hl, h_obj_countdown
  dec (hl)
  jp z, attacker_start_walk
  ld a, (hl)
  cp ATTACKER_SPAWN_AT
  jr z, .spawn
  jr nc, .animate
  ld a, (h_obj_state)           ; long form
  and a
  jr nz, .recoil
.animate:
  ld de, attacker_pairs_left
  ld a, (h_obj_counter_flags)   ; long form
  rla
  jr nc, .pairs
  ld de, attacker_pairs_right
.pairs:
  ld a, ATTACKER_ATTACK_PAIRS
  jp step_frame_pairs
.spawn:
  ld a, ATTACKER_SFX_CHILD
  ld (h_sfx_request + 1), a     ; long form
  ld a, (h_obj_counter_flags)   ; long form
  rla
  jr c, .spawn_right
  ld bc, attacker_child_left_record
  call spawn_child_object_at_offset
  jr .animate
.spawn_right:
  ld bc, attacker_child_right_record
  call spawn_child_object_at_offset
  jr .animate
.recoil:
  ld c, ATTACKER_CHILD_GONE
  call set_child_object_action
  ld a, ATTACKER_SFX_HIT
  ldh (h_sfx_request + 1), a
  ld a, ATTACKER_RECOILING
  ldh (h_obj_substate), a
  ld a, ATTACKER_RECOIL_TIME
  ldh (h_obj_countdown), a
  frame_for_facing $14, $16
  ret

; The attack's pairs (frame, frames), shown from the last: facing left, then
; facing right.
  org $60E3
attacker_pairs_left:
  db $0B, 13, $0C, 32, $0B, 5, $0A, 16
attacker_pairs_right:
  db $0E, 13, $0F, 32, $0E, 5, $0D, 16

; Substate 4: the recoil, its second frame at the count 0x81, hidden from
; 0x78; then a rest of 100 frames and the facing set-up again.
  org $60F3
attacker_recoiling:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_countdown)
  cp ATTACKER_RECOIL_SECOND
  jr nz, .hide
  frame_for_facing $15, $17
  jr .count
.hide:
  cp ATTACKER_RECOIL_HIDE
  jr nz, .count
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_substate), a
  ld a, ATTACKER_REST_TIME
  ldh (h_obj_countdown), a
  set_next_handler attacker_facing
  ret
