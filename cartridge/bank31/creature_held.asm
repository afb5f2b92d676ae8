; The creature in the player's hands: grabbed and swung up, held overhead on
; the side the player faces, wound up and thrown, or dropped; and the end of
; a throw, a drop or a knock that lasts too long, of a walk while the ground
; shakes or of a flight from the player: it turns away from the player and
; floats up and away. The shared behaviours of bank 08 place it by the
; player's sub-mode.

CREATURE_FLIGHT equ $16         ; updates a held creature may fly when thrown
CREATURE_FLOAT_STEPS equ 3      ; frames of the floating animation
CREATURE_FLOAT_FRAME_TIME equ 6

; The wind-up before a throw, the player facing left or right.
  org $57B1
creature_wind_up_right:
  creature_hold_step hold_for_throw_right

  org $57B9
creature_wind_up_left:
  creature_hold_step hold_for_throw_left

; Thrown: the shared flights until a landing, a wall or the end of the
; flight budget, which makes it float away.
  org $57C1
creature_thrown_high_left:
  creature_flight_step thrown_high_flight_left
  org $57CB
creature_thrown_high_right:
  creature_flight_step thrown_high_flight_right
  org $57D5
creature_thrown_left:
  creature_flight_step thrown_flight_left
  org $57DF
creature_thrown_right:
  creature_flight_step thrown_flight_right

; Grabbed on the player's right or left: swung up along the swing table of
; that side (bank 08), one step's count at once.
  org $5B6C
creature_grabbed_right:
  lift_set_up $36, $4200

  org $5B7C
creature_lifted_right:
  call creature_frame_toggle
  jp keep_at_player_right

  org $5B82
creature_grabbed_left:
  lift_set_up $37, $4220

  org $5B92
creature_lifted_left:
  call creature_frame_toggle
  jp keep_at_player_left

; Picked up on the player's right or left: held overhead with the flight
; budget renewed; it changes sides as the player turns round.
  org $5B98
creature_held_right_set_up:
  set_state $49
  creature_pick_up
  jr creature_held_right

  org $5BB6
creature_held_right:
  creature_held_on_side jr z, hold_above_player_right, creature_held_left_set_up

  org $5BD0
creature_held_left_set_up:
  set_state $48
  creature_pick_up
  jr creature_held_left

  org $5BEE
creature_held_left:
  creature_held_on_side jr nz, hold_above_player_left, creature_held_right_set_up

; Let go: out of the player's reach for 31 updates, falling; landed within
; 0x16 updates it lies stunned, else it floats away.
  org $5C09
creature_drop_set_up:
  ld a, $9F
  ldh (h_obj_prestep), a
  set_state $42
  frame_for_facing $0D, $0F
  xor a
  ldh (h_obj_motion_index), a
  ld a, CREATURE_KNOCKED_FALL
  ldh (h_obj_countdown), a
  clear_contact_kind
  jr creature_dropped

  org $5C2C
creature_dropped:
  ld hl, h_obj_countdown
  dec (hl)
  jp z, creature_float_set_up
  call creature_frame_toggle
  jp fall_to_state_0f

; Floating away from the player: facing away from it (the screen X + 0x2A
; of both compared, equal floats right) with the floating frames 6-8 or
; 9-11, out of the player's grab.
  org $5C64
creature_float_set_up:
  ld hl, h_obj_flags
  res CREATURE_HELD, (hl)
  set_state $5A
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr c, .left
  set OBJ_FACING_BIT, (hl)
  ld a, 9
  jr .frame
.left:
  res OBJ_FACING_BIT, (hl)
  ld a, 6
.frame:
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, CREATURE_FLOAT_STEPS
  ldh (h_obj_work), a
  ld a, CREATURE_FLOAT_FRAME_TIME
  ldh (h_obj_timer), a
  clear_contact_kind
  ret

; Floating: its three frames 6 updates each, a pixel up every 16 frames and
; a pixel aside every update, until a contact or a collision ends it.
  org $5C9B
creature_float:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .rise
  ld (hl), CREATURE_FLOAT_FRAME_TIME
  ld l, low(h_obj_work)
  dec (hl)
  jr z, .first_frame
  ldh a, (h_obj_frame)
  inc a
  ldh (h_obj_frame), a
  jr .rise
.first_frame:
  ld (hl), CREATURE_FLOAT_STEPS
  ldh a, (h_obj_frame)
  sub CREATURE_FLOAT_STEPS - 1
  ldh (h_obj_frame), a
.rise:
  ldh a, (h_frame_tick)
  and $0F
  jr nz, .aside
  ld hl, h_obj_y
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .aside
  dec (hl)
.aside:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  step_left_and_return
.right:
  step_right_and_return
