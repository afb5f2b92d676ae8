; PLACEHOLDERS of the level entry screen's colour map (22:6F5E) and the
; level's tile rows (22:41A1), which the screens of bank 22 build: each
; returns at once, so the entry screen shows its tiles on a blank map.

  org $41A1
  ret
  org $6F5E
  ret
