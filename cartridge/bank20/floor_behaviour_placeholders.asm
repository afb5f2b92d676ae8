; PLACEHOLDERS of the level's tile behaviours of the slow floor, the conveyors
; and the hazard block.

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

  org $514E
conveyor_left_behaviour:
  ld a, 2
  jr conveyor_behaviour
  org $5168
conveyor_right_behaviour:
  ld a, 1
conveyor_behaviour:
  ld (w_ground_drift), a
  ld a, 1
  ld (w_ground_drift_seen), a
  ret

; The hazard: a player not blinking is turned around and hurt in water.
  org $52C6
hazard_behaviour:
  ld a, (w_probe_result)
  and a
  ret z
  ld a, (w_player_blink)
  and a
  ret nz
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  xor a
  ldh (h_sfx_request), a
  ld a, $14
  ldh (h_sfx_request + 1), a
  ld a, (w_form_class)
  and a
  ret nz
  jp set_player_state_23
