; PLACEHOLDERS of the level's tile behaviours of the slow floor (the state-0x34
; block), the conveyors (the push blocks) and the reaction blocks, which a
; later issue builds, and the stand-in's block codes that run the floors and
; the hazard block (the bounce-back block in water) for the probes' stand-ins
; (solid blocks, like every code the probes know nothing of): the floors in
; the ground queries, the hazard in every query. More than the least: the
; block codes, which the tests of the slow-floor and conveyor states rely on
; (floor_states_test.cpp).

BLOCK_SLOW_FLOOR equ $70
BLOCK_CONVEYOR_LEFT equ $71
BLOCK_CONVEYOR_RIGHT equ $72
BLOCK_HAZARD equ $73

QUERY_GROUND_MODES equ QUERY_GROUND | QUERY_POINT | QUERY_FEET | QUERY_FEET_BREAKING

; The behaviour of the block code in A (bit 7 aside) for the query in
; w_query_mode; A and B come back as they were.
run_floor_behaviour:
  push af
  push bc
  and $7F
  sub BLOCK_SLOW_FLOOR
  cp BLOCK_HAZARD - BLOCK_SLOW_FLOOR
  jr z, .hazard
  jr nc, .done
  ld b, a
  ld a, (w_query_mode)
  and QUERY_GROUND_MODES
  jr z, .done
  ld a, b
  and a
  jr nz, .conveyor
  call slow_floor_behaviour
  jr .done
.conveyor:
  dec a
  jr nz, .to_the_right
  call conveyor_left_behaviour
  jr .done
.to_the_right:
  call conveyor_right_behaviour
  jr .done
.hazard:
  call bounce_back_water_block
.done:
  pop bc
  pop af
  ret

; The slow floor: the hit for the states on it; the first contact starts them.
  org $50B8
slow_floor_behaviour:
  ld a, 1
  ld (w_slow_floor_hit), a
  ld a, (w_slow_floor_latch)
  and a
  ret nz
  xor a
  ldh (h_player_submode), a
  ld (w_dash_timer), a
  ld (w_player_crouch), a
  ldh a, (h_kqv_flag)
  add a                           ; 0 or 2
  ld (w_player_attr), a
  ld a, 1
  ld (w_slow_floor_latch), a
  jp set_player_state_34

  org $513F
conveyor_left_behaviour:
  ld a, 2
  jr conveyor_behaviour
  org $5159
conveyor_right_behaviour:
  ld a, 1
conveyor_behaviour:
  ld (w_ground_drift), a
  ld a, 1
  ld (w_ground_drift_seen), a
  ret

; The reaction blocks: passable.
  org $503A
reaction_block_1:
  jp passable_tail
  org $505F
reaction_block_2:
  jp passable_tail
