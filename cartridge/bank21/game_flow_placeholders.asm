; PLACEHOLDERS of the screens of bank 21 that the home bank's far calls reach.

; SCAFFOLDING until the level-selection map is built: one frame of game state 1
; leaves it at once through the far call of the advance to the next game state,
; on the way from the title menu into state 3 when there is progress (see
; bank09/scene_screens_placeholder.asm for the tests that depend on it).
  org $684B
run_level_selection_map:
  jp advance_game_state

; Steps, set-ups and VBlank handlers of the screens of bank 21.
  org $51A2
  ret
  org $51E2
  ret
  org $5243
  ret
  org $65E8
  ret
; The level screen's restore: only what it clears for play.
  org $6643
  xor a
  ld (w_pause_state), a
  ld (w_object_halt), a
  ret
  org $66AF
  ret
  org $66E6
  ret
