; The tile stream of set $85 (a two-plane run-length stream into 8A00-8FFF),
; colour model: three bytes of the low plane.
  org $4000
  db $03, $81, $00
