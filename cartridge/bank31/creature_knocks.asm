; The creature knocked about: pushed into a slide, sent hopping or flying
; off, tumbling and falling; every bounce ends with it lying stunned on its
; back, from which it recovers with a hop, or, lying on one of the level's
; marked blocks when the stun runs out, is delivered: it leaves its marker,
; rises above it and ends the level. The shared behaviours of bank 08 do
; the motion.

CREATURE_STUN equ $46           ; updates lying stunned
CREATURE_KNOCKED_FALL equ $16   ; updates a knocked creature may fall

; Bumped: sliding away from the player at 2 pixels an update (the shared
; slides), then resting 0x20 updates before it turns; its facing is kept.
  org $5997
creature_slide_right_set_up:
  set_state $32
  jr creature_slide_set_up

  org $599F
creature_slide_left_set_up:
  set_state $33
creature_slide_set_up:
  frame_for_facing $0C, $0E
  ld a, 2
  ldh (h_obj_speed), a
  ld a, $20
  ldh (h_obj_countdown), a
  clear_contact_kind
  ret

; Knocked into a tumble: sliding on its back until its speed is spent, then
; stunned.
  org $59C3
creature_tumble_left_set_up:
  set_state $46
  creature_tumble_set_up
  jr creature_tumble_left

  org $59E1
creature_tumble_left:
  call creature_frame_toggle
  slide_on_or_state slide_left_step, $0F

  org $59F0
creature_tumble_right_set_up:
  set_state $47
  creature_tumble_set_up
  jr creature_tumble_right

  org $5A0E
creature_tumble_right:
  call creature_frame_toggle
  slide_on_or_state slide_right_step, $0F

; Knocked into a fall: out of reach of the player's grab (contact kind 0); a
; creature that has not landed within 0x16 updates floats away.
  org $5A1D
creature_knocked_left_set_up:
  set_state $44
  jr creature_knocked_fall_set_up

  org $5A25
creature_knocked_left:
  creature_knocked_fall fall_left_step

  org $5A31
creature_knocked_right_set_up:
  set_state $45
creature_knocked_fall_set_up:
  frame_for_facing $0D, $0F
  xor a
  ldh (h_obj_motion_index), a
  clear_contact_kind
  ld a, CREATURE_KNOCKED_FALL
  ldh (h_obj_countdown), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

  org $5A57
creature_knocked_right:
  creature_knocked_fall fall_right_step

; Lying stunned: jolted into a hop while the ground shakes, dropped where
; the floor is gone; when the stun runs out the floor block of that update
; decides between the recovery and the delivery.
  org $5A63
creature_stun_set_up:
  set_state $3F
  ld a, CREATURE_STUN
  ldh (h_obj_countdown), a
  ld hl, h_obj_flags
  res CREATURE_HELD, (hl)

  org $5A70
creature_stunned:
  end_update_while_shaking $1C
  call creature_frame_toggle
  query_at_object
  call query_block_mode_01
  and a
  jr nz, .on_the_floor
  set_state $12
  ret
.on_the_floor:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, (w_query_marked_block)
  and a
  jr z, .recover
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, creature_deliver_right
  jp creature_deliver_left
.recover:
  set_state $10
  ret

; Recovered: a hop up of 7 updates, then the start over, which settles it
; back onto the floor.
  org $5AB2
creature_recovery_set_up:
  recovery_set_up

  org $5ABF
creature_recovery_hop:
  call creature_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  jp nz, rise_step
  xor a
  ldh (h_obj_state), a
  ret

; Hit from the side: a hop away at 2 pixels an update for 4 updates, out of
; the player's contacts for 15 (the shared hops and their falls).
  org $5B06
creature_hop_right_set_up:
  ld a, $38
  jr creature_hop_set_up

  org $5B10
creature_hop_left_set_up:
  ld a, $39
creature_hop_set_up:
  ldh (h_obj_state), a
  ld a, $8F
  ldh (h_obj_prestep), a
  frame_for_facing $0C, $0E
  xor a
  ldh (h_obj_motion_index), a
  inc a
  ldh (h_obj_timer), a
  ld a, 2
  ldh (h_obj_speed), a
  ld a, 4
  ldh (h_obj_countdown), a
  ret

; Flung: off the screen in an arc at B pixels an update (3 from a player's
; strong hit, 2 from an object's), out of every contact.
  org $5B33
creature_fly_off_right:
  ld a, $34
  ld b, 2
  jr creature_fly_off_set_up

  org $5B3D
creature_fly_off_left:
  ld a, $35
  ld b, 2
  jr creature_fly_off_set_up

  org $5B47
creature_fly_off_right_fast:
  ld a, $34
  ld b, 3
  jr creature_fly_off_set_up

  org $5B4F
creature_fly_off_left_fast:
  ld a, $35
  ld b, 3
creature_fly_off_set_up:
  ldh (h_obj_state), a
  frame_for_facing $0C, $0E
  start_fling_at_speed_b

; Delivered: the marker child at its position, the creature 15 pixels above
; it, its sound, the level's end; inert from then on.
  org $5C39
creature_deliver_left:
  ld a, $0D
  jr creature_deliver

  org $5C3D
creature_deliver_right:
  ld a, $0F
creature_deliver:
  ld (h_obj_frame), a           ; long form
  set_state $2B
  ld bc, creature_marker_record
  call spawn_child_object
  ld hl, h_obj_y
  ld a, (hl)
  sub $0F
  ld (hl+), a
  jr nc, .above
  dec (hl)
.above:
  ld a, CREATURE_DELIVERED_SFX
  ldh (h_sfx_request + 1), a
  ld a, 1
  ld (w_progress_flags), a

  org $5C5F
creature_delivered:
  ld a, $81
  ldh (h_obj_prestep), a
  ret
