; Leaving a level: stop the sound, keep the sound service idle until the next
; fade, and choose the next game state: 6 when asked for, else the map (state
; 1, step 6), or with a scene chosen the scene sequencer (through bank 27).

GAME_STATE_MAP equ 1
GAME_STATE_6 equ 6
MAP_STEP_AFTER_LEVEL equ 6

  org $28E0
leave_level:
  ld a, (w_state6_request)
  and a
  jr z, leave_level_to_map

leave_level_to_state6:
  call stop_all_sound
  ld a, 1
  ld (w_fade_active), a
  ld a, GAME_STATE_6
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

leave_level_to_map:
  call stop_all_sound
  ld a, 1
  ld (w_fade_active), a
  ld a, (w_scene_select)
  and a
  jr nz, leave_level_to_scene
  ld a, GAME_STATE_MAP
  ld (w_game_state), a
  ld a, MAP_STEP_AFTER_LEVEL
  ld (w_game_substate), a
  ret

leave_level_to_scene:
  far_call $27, $4AE6
