; PLACEHOLDER of the scene-6 hook of the level, which the home bank's far
; call reaches: it returns at once.

  org $42E7
  ret
