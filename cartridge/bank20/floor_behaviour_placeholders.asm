; PLACEHOLDERS of the level's tile behaviours of the slow floor (the state-0x34
; block), the conveyors (the push blocks) and the reaction blocks, which a
; later issue builds.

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
