; PLACEHOLDERS of the screens of bank 21 that the home bank's far calls reach.

; Game state 1, the level-selection map: one frame shows nothing.
  org $684B
run_level_selection_map:
  ret

; Leaves the level for game state 2: stays in the level.
  org $696E
leave_level_to_scenes:
  ret

; Game state 5.
  org $4A3E
  ret

; Steps, set-ups and VBlank handlers of the screens of bank 21.
  org $4CB3
  ret
  org $4E06
  ret
  org $5131
  ret
  org $51A2
  ret
  org $51E2
  ret
  org $5243
  ret
  org $6245
  ret
  org $6490
  ret
  org $65E8
  ret
  org $6643
  ret
  org $66AF
  ret
  org $66E6
  ret
