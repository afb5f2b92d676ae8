; PLACEHOLDERS of the scene sequencer that the home bank's
; far calls reach: each returns at once.

; Game state 11, the scene sequencer.
  org $42CC
  ret

; The scene-6 hook of the level.
  org $42E7
  ret
