; The bomb child's reactions to the shared state codes: it settles where it
; stands or falls, is knocked out, stunned (which lights its fuse), hops,
; turns in a fall, slides to a stop, is lifted, carried and thrown.

; On ground it rests there (Y on the surface), else it starts to fall.
  org $7B8F
bomb_settle:
  ld hl, h_obj_state
  ld (hl), BOMB_REST
  bomb_query_here
  call query_block_mode_01
  ld hl, h_obj_props
  and a
  jr z, .falls
  set OBJ_ON_FLOOR, (hl)
  ld hl, h_query_y
  ld a, (hl+)
  ldh (h_obj_y + 1), a
  ld a, (hl)
  ldh (h_obj_y), a
  ret
.falls:
  res OBJ_ON_FLOOR, (hl)
  ld a, $12
  ldh (h_obj_state), a
  ret
bomb_rest:
  ret

; Knocked out to the right or the left: the shared fall-away arc, out of
; the contact pass, freed once it leaves the window.
  org $7BE2
bomb_knocked_out_right:
  ld hl, h_obj_state
  ld (hl), $34
  jp bomb_knocked_out
bomb_knocked_out_left:
  ld hl, h_obj_state
  ld (hl), $35
bomb_knocked_out:
  dec l
  ld a, (hl)
  and $F0
  ld (hl-), a
  ld (hl), 0
  dec l
  ld (hl), 3
  ld a, $81
  ldh (h_obj_prestep), a
  ret

; Stunned: knocked back toward larger or smaller X (0x0A: away from the
; player, by a comparison offset by whatever C holds), grabbable, the fuse
; lit or one frame shorter.
bomb_stunned_right:
  ld a, $8F
  ldh (h_obj_prestep), a
  ld a, $38
  ldh (h_obj_state), a
  jr bomb_stunned
bomb_stunned_left:
  ld a, $8F
  ldh (h_obj_prestep), a
  ld a, $39
  ldh (h_obj_state), a
bomb_stunned:
  xor a
  ld (h_obj_motion_index), a    ; long form
  ld a, 2
  ldh (h_obj_speed), a
  ld a, 4
  ldh (h_obj_countdown), a
  ld hl, h_obj_props
  ld a, (hl)
  and $C0
  ld (hl-), a
  dec (hl)
  ld l, low(h_obj_frame)
  ld (hl), BOMB_STUNNED_FRAME
  ret
bomb_stunned_away:
  ld hl, w_player_screen_x
  ld a, (hl)
  add a, c
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, c
  cp b
  ld a, $38
  jr nc, .away
  ld a, $39
.away:
  ld hl, h_obj_state
  ld (hl), a
  jr bomb_stunned

; Let go: a hop and fall in place, out of the contact pass for 31 frames;
; the fall's step follows at once.
  org $7C3F
bomb_hop_set_up:
  ld a, $9F
  ldh (h_obj_prestep), a
  ld a, $42
  ldh (h_obj_state), a
  xor a
  ld (h_obj_motion_index), a    ; long form
bomb_hop:
  jp fall_to_state_0f

; A fall turned back at a wall, from the start of its table.
bomb_fall_turn_left:
  fall_turn_set_up $44
bomb_fall_turn_right:
  fall_turn_set_up $45

; A slide to a stop, its step at once; at speed 0 it settles.
bomb_slide_left_set_up:
  ld a, $46
  ldh (h_obj_state), a
bomb_slide_left:
  slide_to_a_stop slide_left_step
bomb_slide_right_set_up:
  ld a, $47
  ldh (h_obj_state), a
bomb_slide_right:
  slide_to_a_stop slide_right_step

; Grabbed on the player's right or left: the lift along its script of bank
; 08, its first step at once.
bomb_lifted_right:
  lift_set_up $36, lift_path_right_long
bomb_lift_right:
  jp keep_at_player_right
bomb_lifted_left:
  lift_set_up $37, lift_path_left_long
bomb_lift_left:
  jp keep_at_player_left

; Carried above the player's head on the side he faces, turning to the
; other side's set-up in the update that sees him turn.
bomb_carried_left_set_up:
  carried_set_up $48
bomb_carried_left:
  ld a, (w_player_facing)
  and a
  jr nz, bomb_carried_right_set_up
  jp hold_above_player_left
bomb_carried_right_set_up:
  carried_set_up $49
bomb_carried_right:
  ld a, (w_player_facing)
  and a
  jr z, bomb_carried_left_set_up
  jp hold_above_player_right

; Thrown hard (0x4C, 0x4D) or plainly (0x4E, 0x4F), X decreasing and
; increasing: at the flight's own end it is knocked out the way it flew.
  org $7CCE
bomb_thrown_high_left:
  thrown_flight thrown_high_flight_left, $4C, $05
bomb_thrown_high_right:
  thrown_flight thrown_high_flight_right, $4D, $04
bomb_thrown_left:
  thrown_flight thrown_flight_left, $4E, $05
bomb_thrown_right:
  thrown_flight thrown_flight_right, $4F, $04
