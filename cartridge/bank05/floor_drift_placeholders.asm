; PLACEHOLDERS of the low postures on a floor drift: the set-ups of crouching
; (state 0x3F) and crawling (0x40) there return without starting their state.

  org $5EF3
enter_floor_drift_crouching:
  ret
  org $60C8
enter_floor_drift_crawling:
  ret
