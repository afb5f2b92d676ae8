; Interrupt vectors.

  org $0040
  reti                        ; VBlank: only wakes the idle loop
