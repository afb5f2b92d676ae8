; The level-selection map's tile and attribute maps, run-length streams of
; 1024 cells each (a 32 x 32 BG map row by row). Stand-in data: each map is
; runs of one value followed by a block of another.

  org $6BC0
; Rows 0-31 into 9800.
map_tiles_0_to_31:
  db 127, $90, 127, $90, 127, $90, 127, $90, 127, $90, 58, $90
  db $80 + 127
  ds 127, $91
  db $80 + 127
  ds 127, $91
  db $80 + 77
  ds 77, $91
  db 0
; Their attributes.
map_attributes_0_to_31:
  db 127, $00, 127, $00, 127, $00, 127, $00, 127, $00, 127, $00, 127, $00, 22, $00
  db $80 + 113
  ds 113, $01
  db 0
; Rows 32-63 into 9C00.
map_tiles_32_to_63:
  db 127, $92, 127, $92, 127, $92, 127, $92, 127, $92, 22, $92
  db $80 + 127
  ds 127, $93
  db $80 + 127
  ds 127, $93
  db $80 + 113
  ds 113, $93
  db 0
; Their attributes, for both forms.
map_attributes_32_to_63:
  db 127, $02, 127, $02, 127, $02, 127, $02, 127, $02, 127, $02, 120, $02
  db $80 + 127
  ds 127, $03
  db $80 + 15
  ds 15, $03
  db 0
; Rows 32-63 in the form of w_progress_mode 2.
map_tiles_32_to_63_other:
  db 127, $94, 127, $94, 127, $94, 127, $94, 127, $94, 10, $94
  db $80 + 127
  ds 127, $95
  db $80 + 127
  ds 127, $95
  db $80 + 125
  ds 125, $95
  db 0
