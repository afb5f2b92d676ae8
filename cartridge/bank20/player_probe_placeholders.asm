; PLACEHOLDERS of the player's probes of the level map, which the home bank's
; far calls 0D31-0E0D reach. Each asks about the points of the player's box
; that it names, in its query mode, and answers from the block codes alone
; instead of the level's tile behaviours (bit 7 of a code plays no part):
; 0 is free; BLOCK_WATER is free and puts the player in water; the two exit
; blocks are free and leave their flags in w_tile_event (bit 7: entered on
; contact); the two current blocks are free and, to the body's probes, flow
; right or left (w_current_dir) with their behaviour; the four push blocks are
; water that, to the body's probes, asks for its push (w_push_request); every
; other code is solid, and a solid answer (1) moves the query point to the top
; of its block.
; More than the least: the water, exit, current and push blocks, which these tests
; rely on: player_update_test.cpp, ground_states_test.cpp, air_state_test.cpp,
; swim_states_test.cpp, dash_slide_test.cpp, current_water_test.cpp,
; water_states_lockstep_test.cpp, contact_handlers_test.cpp (water as the
; block that marks the overhead query, w_probe_overhead = w_in_water),
; pushes_and_carries_test.cpp (the push and current blocks).
; Each probe's entry jumps to its work at the end of the bank.

BLOCK_WATER equ $7C
BLOCK_EXIT_ON_CONTACT equ $7D
BLOCK_EXIT_WITH_UP equ $7E
BLOCK_CURRENT_RIGHT equ $6E
BLOCK_CURRENT_LEFT equ $6F
BLOCK_PUSH_RIGHT equ $68          ; then left, up, down
BLOCK_PUSH_DOWN equ $6B

QUERY_GROUND equ $01
QUERY_POINT equ $02
QUERY_FEET equ $04
QUERY_HEAD equ $08
QUERY_WALL equ $10
QUERY_FEET_BREAKING equ $40
QUERY_BODY equ $80

; The wall on the side the player faces.
  org $4000
probe_facing_wall:
  jp probe_facing_wall_work
; The walls 8 pixels above the feet (2 in water) at the box's side.
  org $4011
probe_right_wall:
  jp probe_right_wall_work
  org $4089
probe_left_wall:
  jp probe_left_wall_work
; The ceiling at the box's top (2 pixels higher while crouched).
  org $4186
probe_ceiling:
  jp probe_ceiling_work
; The space 2 pixels above the box's top.
  org $4497
probe_above_box:
  jp probe_above_box_work
; The ground at the feet point.
  org $454E
probe_feet_point:
  jp probe_feet_point_work
  org $457A
probe_position_ground:
  jp probe_position_ground_work
; The ground under the feet: the middle, then 3 pixels inside each side of the
; box, then an object the player stands on.
  org $459B
probe_ground_under_feet:
  jp probe_ground_under_feet_work
; The landing: as the ground under the feet, but the exit flags cleared first
; and the object taken from w_on_object.
  org $460E
probe_landing:
  jp probe_landing_work
; The body 4 pixels above the feet: answers w_tile_event.
  org $4698
probe_body:
  jp probe_body_work
; The body at the point in h_query_y/h_query_x.
  org $46C6
probe_given_point:
  jp probe_given_point_work

  org $7D00
probe_facing_wall_work:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  ld a, (w_player_facing)
  and a
  jr z, probe_left_wall_work

probe_right_wall_work:
  call wall_height
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  dec a
  jr probe_wall

probe_left_wall_work:
  call wall_height
  ld a, (w_player_hitbox + HITBOX_LEFT)
  inc a
probe_wall:
  ld c, a
  ld a, QUERY_WALL
  jr probe_player_point

; B = -8, or -2 in water.
wall_height:
  ld b, -8
  ld a, (w_in_water)
  ld c, a
  ld a, (w_form_flag_0b)
  or c
  ret z
  ld b, -2
  ret

probe_ceiling_work:
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld b, a
  ld a, (w_player_crouch)
  and a
  jr z, probe_head
  dec b
  dec b
probe_head:
  ld c, 0
  ld a, QUERY_HEAD
  jr probe_player_point

probe_above_box_work:
  ld a, (w_player_hitbox + HITBOX_TOP)
  sub 2
  ld b, a
  jr probe_head

probe_feet_point_work:
  call clear_ground_marks
  ld a, QUERY_POINT
  jr probe_feet

probe_position_ground_work:
  call clear_ground_marks
  xor a
  ld (w_ground_drift), a
  ld a, QUERY_GROUND
probe_feet:
  ld bc, 0

; The query in mode A at the player's position moved by B down and C right
; (signed), for the player.
probe_player_point:
  push af
  ld a, 1
  ld (w_probe_result), a
  ld hl, w_player_y
  ld de, h_query_y
  ld a, b
  call add_signed_offset
  ld a, c
  call add_signed_offset
  pop af

; The query in mode A at h_query_y/h_query_x: A = 1 on a solid block (the
; point moved to its top), else 0.
query_point:
  ld (w_query_mode), a
  ld hl, h_query_y
  call position_map_address
  call dispatch_block_behaviour
  call run_floor_behaviour
  and $7F
  ret z
  cp BLOCK_WATER
  jr z, .water
  cp BLOCK_EXIT_ON_CONTACT
  jr z, .exit_on_contact
  cp BLOCK_EXIT_WITH_UP
  jr z, .exit_with_up
  cp BLOCK_CURRENT_RIGHT
  jr z, .current
  cp BLOCK_CURRENT_LEFT
  jr z, .current
  cp BLOCK_PUSH_RIGHT
  jr c, .solid
  cp BLOCK_PUSH_DOWN + 1
  jr c, .push
.solid:
  ldh a, (h_query_y + 1)
  and $F0
  ldh (h_query_y + 1), a
  ld a, 1
  ret
.water:
  ld a, 1
  ld (w_in_water), a
  xor a
  ret
; A current flows right (1) or left (2) where the body is probed, and may
; start a state of its family.
.current:
  sub BLOCK_CURRENT_RIGHT - 1
  ld b, a
  ld a, (w_query_mode)
  cp QUERY_BODY
  jr nz, .free
  ld a, b
  ld (w_current_dir), a
  call start_current_state
.free:
  xor a
  ret
; A push block is water that, to the body's probes, asks for a push right,
; left, up or down (w_push_request 1, 2, 4, 8).
.push:
  sub BLOCK_PUSH_RIGHT
  ld b, a
  ld a, 1
  ld (w_in_water), a
  ld a, (w_query_mode)
  cp QUERY_BODY
  jr nz, .free
  ld a, 1
  inc b
.push_bit:
  dec b
  jr z, .push_set
  add a
  jr .push_bit
.push_set:
  ld (w_push_request), a
  xor a
  ret
.exit_on_contact:
  ld a, $80
  jr .exit
.exit_with_up:
  ld a, $40
.exit:
  ld (w_tile_event), a
  xor a
  ret

; [DE] = [HL] + A (16 bits high byte first, A sign-extended); HL and DE step
; past them.
add_signed_offset:
  push bc
  ld c, a
  add a, a
  sbc a, a
  ld b, a
  inc hl
  ld a, (hl-)
  add c
  inc de
  ld (de), a
  dec de
  ld a, (hl+)
  adc b
  ld (de), a
  inc hl
  inc de
  inc de
  pop bc
  ret

clear_ground_marks:
  xor a
  ld (w_slope_kind_prev), a
  ld (w_slow_floor_hit), a
  ret

probe_ground_under_feet_work:
  call probe_position_ground_work
  and a
  ret nz
  ld a, QUERY_FEET
  call probe_feet_sides
  and a
  ret nz
  ld a, (w_on_object)
  and a
  ret z
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld a, (w_player_y + 1)
  ldh (h_query_y + 1), a
  ld a, 1
  ret

probe_landing_work:
  xor a
  ld (w_tile_event), a
  call probe_feet_point_work
  and a
  ret nz
  ld a, QUERY_FEET_BREAKING
  call probe_feet_sides
  and a
  ret nz
  ld a, (w_on_object)
  ret

; The queries in mode A 3 pixels inside the box's left side, then its right
; side, until one answers a block.
probe_feet_sides:
  push af
  call clear_ground_marks
  ld a, (w_player_hitbox + HITBOX_LEFT)
  add 3
  ld c, a
  ld b, 0
  pop af
  push af
  call probe_player_point
  pop bc
  and a
  ret nz
  push bc
  call clear_ground_marks
  ld a, (w_player_hitbox + HITBOX_RIGHT)
  sub 3
  ld c, a
  ld b, 0
  pop af
  jp probe_player_point

probe_body_work:
  call clear_body_marks
  ld (w_exit_restore_view), a
  ld bc, -4 << 8
  ld a, QUERY_BODY
  call probe_player_point
  ld a, (w_tile_event)
  ret

probe_given_point_work:
  call clear_body_marks
  ld a, 1
  ld (w_probe_result), a
  ld a, QUERY_BODY
  jp query_point

; Leaves A = 0.
clear_body_marks:
  xor a
  ld (w_in_water), a
  ld (w_push_request), a
  ld (w_current_dir), a
  ld (w_tile_event), a
  ret
