; PLACEHOLDERS of the scrolling background renderers that the home bank's far
; calls reach: each returns at once.

; Scrolling background renderers, which have no translation.
  org $68AE
  ret
  org $6D84
  ret
  org $7114
  ret

; PLACEHOLDER doing more than returning, for the far-call tests
; (HomeFarCalls.AnUntranslatedTargetRunsInTheInterpreter): it leaves another
; bank in h_rom_bank, and A, F, BC, DE and HL changed. It has no translation.
  org $63F0
  ld a, $3F
  ldh (h_rom_bank), a
  ld bc, $1234
  ld de, $5678
  ld hl, $9ABC
  xor a
  ret
