; PLACEHOLDERS of the screens of bank 21 that the home bank's far calls reach.

; Steps, set-ups and VBlank handlers of the screens of bank 21.
  org $51A2
  ret
  org $51E2
  ret
  org $5243
  ret
  org $65E8
  ret
  org $6643
  ret
  org $66AF
  ret
  org $66E6
  ret
