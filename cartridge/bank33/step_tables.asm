; The vertical step tables of the bank's types 0x30, 0x34 and 0x36: one
; signed byte a frame added to Y, ended by $80, at which a reader uses the
; step before it again.

  org $4020
; The tossed object's drop: a pixel a frame at first, 4 from the 17th frame.
tossed_object_drop:
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3
  db 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, $80

  org $4060
; The encounter's fall, 4 pixels a frame from the 9th frame.
encounter_fall:
  db 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, $80
; Its jump: 45 pixels up, slowing to a stop.
encounter_jump:
  db -7, -6, -5, -4, -4, -3, -3, -3, -2, -2, -2, -2, -1, -1, 0, $80
; Its children's rise after a bounce: 13 pixels.
encounter_child_rise:
  db -4, -3, -3, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, $80
; Its defeat's rise and fall off the screen.
encounter_defeat_rise:
  db -8, -7, -6, -6, -5, -5, -4, -4, -3, -3, -2, -2, -1, -1, 0, $80
encounter_defeat_fall:
  db 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, $80
; Its leap with the player toward the screen's middle, and its small hop.
encounter_leap:
  db -7, -6, -6, -5, -5, -4, -4, -4, -3, -3, -3, -2, -2, -2, -1, $80
encounter_hop:
  db -2, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, $80
