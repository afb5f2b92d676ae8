; PLACEHOLDERS of the actors, sprite animation and raster effects of bank 14
; that the home bank's far calls reach: each returns at once.

; The animation steps of the current actor: looping, and played once.
  org $4000
  ret
  org $401D
  ret
  org $403A
  ret
  org $4060
  ret
  org $4087
  ret

; The scene's player figure: its routine of one frame and its set-up.
  org $40C1
  ret
  org $4375
  ret

; The current actor: drawn, and loaded.
  org $43C9
  ret
  org $43DB
  ret
  org $4411
  ret
