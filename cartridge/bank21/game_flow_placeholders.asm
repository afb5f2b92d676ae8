; PLACEHOLDERS of the screens of bank 21 that the home bank's far calls reach.

; Game state 1, the level-selection map: one frame shows nothing.
  org $684B
run_level_selection_map:
  ret

; Leaves the level for game state 2: stays in the level.
  org $696E
leave_level_to_scenes:
  ret
