; PLACEHOLDERS of the level's tile behaviours of the state-0x34 block (the slow
; floor), the push blocks (the conveyors) and the reaction blocks, which a
; later issue builds. They do more than the least their callers rely on: each
; answers as the finished block will, so that the player's states on these
; floors and in these blocks run on the levels' own tables. The tests that rely
; on it: FloorStates.*, SlowFloorStates.*, ConveyorStates.*, CurrentWater.*,
; CurrentJump.*, CurrentDash.*, Carries.*, and the lock-step runs
; PushesAndHoldsLockstep (CarriedByTheCurrent, CarriedByTheConveyor,
; OnTheSlowFloor), WaterStatesLockstep (Current) and PlayerStateLockstep
; (SlowFloor, Conveyor).

; The reaction blocks (passable): the player's body query, uncrouched and in
; no block of this kind yet, leaves the kind and starts the reaction; every
; query clears the effect timer and the breaking of blocks.
reaction_block macro kind
  ld a, (w_query_mode)
  cp QUERY_BODY
  jr nz, .passable
  ld a, (w_player_crouch)
  and a
  jr nz, .passable
  ld a, (w_reaction_tile_kind)
  and a
  jr nz, .passable
  ld a, kind
  ld (w_reaction_tile_kind), a
  call start_current_state
.passable:
  xor a
  ld (w_effect_timer), a
  ld (w_player_breaks_blocks), a
  jp passable_tail
  endm

  org $503A
reaction_block_1:
  reaction_block 1
  org $505F
reaction_block_2:
  reaction_block 2

; A player's probe in a ground or position mode (mode AND $47)
; meets the block; any other query finds it plain solid.
player_floor_probe macro
  ld a, (w_probe_result)
  and a
  jp z, solid_tail
  ld a, (w_query_mode)
  and QUERY_GROUND | QUERY_POINT | QUERY_FEET | QUERY_FEET_BREAKING
  jp z, solid_tail
  endm

; The state-0x34 block: marks the ground as its own on every such probe
; outside a form, and the first one switches the player into state 0x34.
  org $50B8
slow_floor_behaviour:
  player_floor_probe
  ld a, (w_alt_tileset_active)
  and a
  jp nz, solid_tail
  ld a, 1
  ld (w_state34_tile), a
  ld a, (w_state34_started)
  and a
  jp nz, solid_tail
  xor a
  ldh (h_player_submode), a
  ld (w_player_status_timer), a
  ld (w_player_crouch), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attribute                ; 0 on the monochrome model
  ld a, 2
.attribute:
  ld (w_player_attr), a
  ld a, 1
  ld (w_state34_started), a
  call set_player_state_34
  jp solid_tail

; The push blocks: such a probe leaves the push direction (2 left, 1 right)
; and marks that the player stands on push blocks.
push_block macro direction
  player_floor_probe
  ld a, direction
  ld (w_tile_push_direction), a
  call mark_push_floor
  jp solid_tail
  endm

  org $513F
conveyor_left_behaviour:
  push_block 2
  org $5159
conveyor_right_behaviour:
  push_block 1
