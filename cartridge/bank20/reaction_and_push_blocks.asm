; The reaction, state-0x34 and push blocks: blocks that hand the player to
; states of the player code. The reaction blocks (passable) leave their kind
; and start a reaction; the state-0x34 block (solid) marks the ground under the
; player and switches it into state 0x34 once; the push blocks (solid) leave
; the push direction and mark the push floor.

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
  call enter_carried_state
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
  ld hl, w_alt_tileset_active     ; through HL: the mark's store covers 50D3
  ld a, (hl)
  and a
  jp nz, solid_tail
  ld a, 1
  ld (w_state34_tile), a
  ld a, (w_state34_started)
  and a
  jp nz, solid_tail
  ld a, 0                         ; each cleared with a load of 0 and a long
  ld (h_player_submode), a        ; store: the attribute's choice starts at 50EA
  ld a, 0
  ld (w_player_status_timer), a
  ld a, 0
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
  call mark_drift_floor
  jp solid_tail
  endm

  org $513F
conveyor_left_behaviour:
  push_block 2
  org $5159
conveyor_right_behaviour:
  push_block 1
