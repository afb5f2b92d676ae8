; Motion tables of the kinds of types 0x07-0x0F: 31 steps each (pixels added
; to Y an update), then the end marker.

; The heavy blocks' fall: still for 12 updates, faster over 6, then 8 a step.
  org $4080
heavy_block_fall_steps:
  ds 12, $00
  db $01, $02, $03, $04, $05, $06
  ds 13, $08
  db MOTION_END

; The floater's rise in water, its bob at the surface (up 5 pixels and down
; again: the steps sum to 0) and its fall through the air.
  org $40A0
floater_rise_steps:
  ds 6, -1 & $FF
  ds 3, -2 & $FF
  ds 22, -3 & $FF
  db MOTION_END
floater_bob_steps:
  db -1 & $FF, 0, -1 & $FF, 0, -1 & $FF, 0, -1 & $FF, 0, -1 & $FF, 0
  ds 5, $00
  db 1, 0, 1, 0, 1, 0, 1, 0, 1, 0
  ds 6, $00
  db MOTION_END
floater_fall_steps:
  ds 6, 1
  ds 3, 2
  ds 7, 3
  ds 15, 4
  db MOTION_END
