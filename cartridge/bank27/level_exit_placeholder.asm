; PLACEHOLDER of the level state's choice after a level with a scene: game
; state 6 still wins when asked for, else the scene sequencer.

GAME_STATE_SCENES equ $0B

  org $4AE6
leave_level_for_scene:
  ld a, (w_state6_request)
  and a
  jp nz, leave_level_to_state6
  ld a, GAME_STATE_SCENES
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret
