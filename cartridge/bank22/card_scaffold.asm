; SCAFFOLDING of the card shown before a level (state-3 sub-states 9 and
; 0x0B), which the further screens' own work replaces: the set-up only starts
; a fade and moves on, the card's step moves on at once. Tests that depend on
; it: the level's runs through the card in level_flow_test.cpp and the
; program's runs.

  org $4000
set_up_card:
  call $1D1E                  ; start the palette fade
  ld hl, w_game_substate
  inc (hl)
  ret

  org $40CB
run_card:
  ld hl, w_game_substate
  inc (hl)
  ret
