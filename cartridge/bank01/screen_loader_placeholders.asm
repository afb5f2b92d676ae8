; PLACEHOLDERS of the screen loaders and sprite drawing that the home bank's
; far calls reach: each returns at once.

; Screen loaders: run-length tile maps into the BG maps.
  org $6375
  ret
  org $639E
  ret
  org $63C7
  ret
  org $62F4
  ret
  org $631D
  ret
  org $6346
  ret

; Level-indexed records and marks of the level chart.
  org $76C5
  ret
  org $74D3
  ret
  org $770A
  ret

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
