; SCAFFOLDING until the scene screens are built: a frame of the scene screens of
; game states 2 and 7 ends the scene at once through the far call of the
; advance to the next game state, as a finished scene does. Start on the test
; screen of game state 0 so leads through states 1 and 2 into state 3; the
; program's runs into state 3 depend on it (ProgramRunOnModel in
; tests/cartridge/program_run_test.cpp, and the scene start_into_level_state of
; tests/translation/stand_in_free_run_test.cpp).

  org $4000
run_scene_screen:
  jp advance_game_state
