; Far calls into the player control of bank 05: action-state entries, walking
; steps, vertical motion, moves of the player's position and the band of the
; level that the view shows. Bank 05's own code calls some of them too, which
; maps bank 05 again.

EFFECT_SPLASH equ $03

; Action state 2 from the top of its arc (0x2C on a tile state).
  org $2925
enter_arc_top:
  far_call $05, $41DC

; One walking step by the d-pad, then the limit of the step counter.
  org $2939
walk_by_dpad:
  far_call $05, $6231

; The same step in the facing direction.
  org $294D
walk_facing:
  far_call $05, $623F

; A step in the facing direction without the limit.
  org $2961
step_facing:
  far_call $05, $624A

; Face left and step left unless the probe ahead blocks.
  org $2975
far_step_left:
  far_call $05, $6A6C

; Face right and step right unless the probe ahead blocks.
  org $2989
far_step_right:
  far_call $05, $6A2E

; B = the walking step size facing right, or left.
  org $299D
far_walking_step_right:
  far_call $05, $7649
  org $29B1
far_walking_step_left:
  far_call $05, $7671

; C = the band (1-6) of the player's Y.
  org $29C5
player_band:
  far_call $05, $77D2

; A band change down, or up, to band C.
  org $29D9
start_band_change_down:
  far_call $05, $4235
  org $29ED
start_band_change_up:
  far_call $05, $4264

; Action state 0x17.
  org $2A01
enter_state_17:
  far_call $05, $4E5B

; One step of the vertical motion table that the caller's A chooses (1-5).
  org $2A15
vertical_motion_step:
  far_call_passing_a $05, $61DE

; Action state 0x16, the water entry, its animation started at counter 8.
  org $2A2B
enter_state_16_at_counter_8:
  map_rom_bank $05
  call $4280
  restore_rom_bank
  ld a, $08
  ld (w_player_anim_counter), a
  ret

; The player enters the water: the splash at the top of his block row, the
; water sound, then action state 0x16.
  org $2A44
enter_water:
  ld hl, w_player_y
  ld de, h_query_y
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl)
  ld (de), a
  ldh a, (h_query_y + 1)
  and $F0
  ldh (h_query_y + 1), a
  ld b, EFFECT_SPLASH
  call spawn_effect
  ld a, $00                     ; two bytes: the far call starts at 2A68
  ldh (h_sfx_request), a
  ld a, SFX_WATER
  ldh (h_sfx_request + 1), a
  far_call $05, $4280

; The band of the player's Y into C and w_view_band.
  org $2A7C
set_view_band_to_player:
  far_call $05, $77CA

; The player B pixels left, right, up or down, with the pending scroll; or his Y
; alone B pixels up or down.
  org $2A90
move_player_left:
  far_call $05, $7604
  org $2AA4
move_player_right:
  far_call $05, $75ED
  org $2AB8
raise_player_y:
  far_call $05, $7639
  org $2ACC
move_player_up:
  far_call $05, $7632
  org $2AE0
lower_player_y:
  far_call $05, $7622
  org $2AF4
move_player_down:
  far_call $05, $761B

; Action state 0x1F with the step counter cleared and the action timer 0x18.
  org $2B08
enter_state_1f:
  far_call $05, $6C13

; Standing, or action state 5 while a sub-mode is set.
  org $2B1C
stand_or_enter_state_5:
  far_call $05, $6DBF

; Action state 2 from the start of its arc, state 0x1F and state 7, each with
; the jump's sound.
  org $2B30
jump_with_sound:
  far_call $05, $688D
  org $2B44
enter_state_1f_with_sound:
  far_call $05, $6C1E
  org $2B58
enter_state_7_with_sound:
  far_call $05, $6C79
