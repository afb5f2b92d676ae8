; SCAFFOLDING of the screens of bank 21 around the level, which the game-flow
; screens' own work replaces. Game state 5 goes straight back to the level as
; 21:4D68 does, with what the level screen's restore 21:6643 clears for play;
; the save screen's marks step and the wait after the save move on at once,
; and so does the set-up of game state 12's overview map. Tests that depend on
; it: level_flow_test.cpp, the record screens' lock-step run in
; level_state_lockstep_test.cpp and the program's runs.

  org $4A3E
return_from_menu:
  xor a
  ld (w_pause_state), a
  ld (w_object_halt), a
  ld a, 3
  ld (w_game_state), a
  ld a, (w_return_substate)
  dec a
  ld (w_game_substate), a
  ret

  org $4CB3
load_overview_map:
  ld hl, w_game_substate
  inc (hl)
  ret

  org $4E06
run_save_marks:
  ld hl, w_game_substate
  inc (hl)
  ret

  org $5131
wait_after_save:
  ld hl, w_game_substate
  inc (hl)
  ret
