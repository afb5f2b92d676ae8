; SCAFFOLDING of the journaled save of the progress record (sub-state 0x5A),
; which the save data's own work replaces: it only moves the sub-state on.
; Tests that depend on it: the closing sequence's runs in level_exit_test.cpp.

  org $4948
save_progress_record:
  ld hl, w_game_substate
  inc (hl)
  ret
