; The LCD-STAT interrupt of the split-screen modes, off and on.

; With interrupts off throughout. Returns A = 0, HL = IE.
  org $28C2
stat_interrupt_off:
  di
  xor a
  ldh (rIF), a
  ldh (rLYC), a
  ld hl, rIE
  res 1, (hl)
  ldh (rSTAT), a
  ei
  ret

; The LYC interrupt on (the caller writes LYC). Returns HL = STAT.
  org $28D2
lyc_interrupt_on:
  xor a
  ldh (rIF), a
  ld hl, rIE
  set 1, (hl)
  ld hl, rSTAT
  set 6, (hl)
  ret
