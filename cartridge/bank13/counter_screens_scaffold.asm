; SCAFFOLDING of game state 10, the counter screens after the tally, which
; their own work replaces: straight back to the level state at the sub-state
; the tally saved. Tests that depend on it: the program's runs.

  org $400E
run_counter_screens:
  jp return_to_level
