; The level-selection map's tile and attribute maps, run-length streams of
; 1024 cells each (a 32 x 32 BG map row by row; 00:2BCC), each filling the room
; up to the next. The map is grass, 20 columns wide (the columns right of them
; stay grass), with the paths between the levels' sites: every level's site is
; the 2 x 2 cells of the map-cell table (bank 01), where its paths meet (the
; plain mark and the level's picture are drawn over it), a path is 4 pixels
; wide on the line between two rows or columns of cells, and the paths from
; 34 to 10 and from 14 to 15 go down, then right, the one from 15 to 38 right,
; then up. A lake lies in rows 6-12, a river in columns 13-16 from row 50 on.
; The lower map's second form, for w_progress_mode 2, adds level 50's site
; with the path from level 24 over a bridge, the castle above it and the gate
; left of level 24, the way out. Palettes (colour model): 4 the ground, paths,
; trees and hills, 5 the water, 7 the castle, the gate and the cells of the
; scene marks; the levels' pictures take their own (bank 01).

  org $6BC0
; Rows 0-31 into 9800.
map_tiles_0_to_31:
  db $20, $C6, $82, $E0, $E1, $1E, $C6, $82, $E2, $E3, $26, $C6, $01, $DA, $09, $C9
  db $01, $DB, $15, $C6, $82, $CB, $D9, $07, $CA, $82, $D8, $CC, $15, $C6, $82, $CB
  db $CC, $07, $C6, $82, $CB, $CC, $15, $C6, $82, $CB, $CC, $02, $C6, $04, $CE, $83
  db $C6, $CB, $CC, $15, $C6, $82, $CB, $CC, $02, $C6, $04, $CD, $83, $C6, $CB, $CC
  db $0D, $C6, $82, $E0, $E1, $06, $C6, $82, $CB, $CC, $02, $C6, $04, $CD, $83, $C6
  db $CB, $CC, $0D, $C6, $82, $E2, $E3, $06, $C6, $82, $CB, $CC, $02, $C6, $04, $CD
  db $83, $C6, $CB, $CC, $15, $C6, $82, $CB, $CC, $02, $C6, $04, $CD, $83, $C6, $DC
  db $DD, $0F, $C6, $82, $E0, $E1, $04, $C6, $82, $CB, $CC, $02, $C6, $04, $CD, $12
  db $C6, $82, $E2, $E3, $04, $C6, $82, $CB, $CC, $02, $C6, $04, $CF, $18, $C6, $82
  db $CB, $CC, $1E, $C6, $82, $CB, $CC, $18, $C6, $01, $DA, $05, $C9, $85, $D6, $D7
  db $C9, $C9, $DB, $15, $C6, $82, $CB, $D9, $07, $CA, $82, $D8, $CC, $15, $C6, $82
  db $CB, $CC, $07, $C6, $82, $CB, $CC, $15, $C6, $82, $CB, $CC, $07, $C6, $82, $CB
  db $CC, $15, $C6, $85, $CB, $CC, $C6, $E0, $E1, $04, $C6, $82, $CB, $CC, $15, $C6
  db $85, $CB, $CC, $C6, $E2, $E3, $04, $C6, $82, $CB, $CC, $15, $C6, $82, $CB, $CC
  db $07, $C6, $82, $CB, $CC, $15, $C6, $82, $CB, $CC, $07, $C6, $82, $CB, $CC, $15
  db $C6, $82, $CB, $CC, $07, $C6, $82, $CB, $CC, $15, $C6, $82, $CB, $CC, $04, $C6
  db $85, $DA, $C9, $C9, $D6, $CC, $15, $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $D9
  db $CA, $D8, $CC, $15, $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $CC, $C6, $CB, $CC
  db $15, $C6, $82, $CB, $D7, $04, $C9, $85, $D6, $CC, $C6, $CB, $CC, $13, $C6, $83
  db $E0, $E1, $DC, $05, $CA, $85, $D8, $CC, $C6, $CB, $CC, $13, $C6, $82, $E2, $E3
  db $06, $C6, $85, $CB, $CC, $C6, $CB, $CC, $1B, $C6, $85, $CB, $CC, $C6, $CB, $CC
  db $1B, $C6, $85, $CB, $CC, $C6, $CB, $CC, $13, $C6, $00
; Their attributes.
  org $6D1B
map_attributes_0_to_31:
  db $13, $04, $13, $04, $13, $04, $14, $04, $0F, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $10, $04, $10, $04, $04, $05, $1C, $04, $04, $05, $1C, $04
  db $04, $05, $1C, $04, $04, $05, $1C, $04, $04, $05, $1C, $04, $04, $05, $01, $04
  db $02, $07, $19, $04, $04, $05, $01, $04, $02, $07, $1C, $04, $1C, $04, $1C, $04
  db $1D, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $00
  org $6D9E
; Rows 32-63 into 9C00.
map_tiles_32_to_63:
  db $08, $C6, $85, $CB, $CC, $C6, $CB, $CC, $18, $C6, $88, $DA, $C9, $C9, $D6, $CC
  db $C6, $CB, $CC, $13, $C6, $82, $E0, $E1, $03, $C6, $88, $CB, $D9, $CA, $CA, $DD
  db $C6, $CB, $CC, $13, $C6, $87, $E2, $E3, $E8, $C6, $C6, $CB, $CC, $04, $C6, $82
  db $CB, $CC, $18, $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $D7, $C9, $C9, $DB, $15
  db $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $D9, $CA, $CA, $DD, $15, $C6, $82, $CB
  db $CC, $04, $C6, $82, $CB, $CC, $18, $C6, $82, $CB, $D7, $04, $C9, $82, $D6, $CC
  db $18, $C6, $88, $DC, $CA, $CA, $D8, $D9, $CA, $CA, $DD, $1B, $C6, $82, $CB, $CC
  db $1E, $C6, $85, $CB, $D7, $C9, $C9, $DB, $1B, $C6, $85, $DC, $CA, $CA, $D8, $CC
  db $1E, $C6, $82, $CB, $CC, $1E, $C6, $82, $CB, $D7, $05, $C9, $01, $DB, $18, $C6
  db $82, $CB, $D9, $04, $CA, $82, $D8, $CC, $18, $C6, $88, $CB, $CC, $C6, $E9, $C6
  db $C6, $CB, $CC, $0F, $C6, $01, $DA, $08, $C9, $82, $D6, $CC, $04, $C6, $82, $CB
  db $CC, $0F, $C6, $82, $CB, $D9, $07, $CA, $82, $D8, $CC, $04, $C6, $82, $CB, $CC
  db $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD, $CD, $DF, $CB, $CC
  db $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD, $CD, $DF, $CB, $CC
  db $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD, $CD, $DF, $CB, $CC
  db $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD, $CD, $DF, $CB, $CC
  db $0F, $C6, $82, $CB, $CC, $04, $C6, $8B, $DA, $C9, $C9, $D6, $CC, $DE, $CD, $CD
  db $DF, $CB, $CC, $0F, $C6, $82, $DC, $DD, $04, $C6, $8B, $CB, $D9, $CA, $CA, $DD
  db $DE, $CD, $CD, $DF, $DC, $DD, $15, $C6, $82, $CB, $CC, $03, $C6, $84, $DE, $CD
  db $CD, $DF, $17, $C6, $82, $CB, $CC, $03, $C6, $84, $DE, $CD, $CD, $DF, $17, $C6
  db $89, $CB, $CC, $C6, $C8, $C6, $DE, $CD, $CD, $DF, $17, $C6, $82, $CB, $CC, $03
  db $C6, $84, $DE, $CD, $CD, $DF, $17, $C6, $82, $CB, $CC, $03, $C6, $84, $DE, $CD
  db $CD, $DF, $17, $C6, $82, $DC, $DD, $03, $C6, $84, $DE, $CD, $CD, $DF, $1C, $C6
  db $84, $DE, $CD, $CD, $DF, $1C, $C6, $84, $DE, $CD, $CD, $DF, $0F, $C6, $00
; Their attributes, for both forms.
  org $6F1D
map_attributes_32_to_63:
  db $13, $04, $14, $04, $14, $04, $14, $04, $0F, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $10, $04, $10, $04, $02, $07, $1E, $04, $02, $07, $17, $04
  db $18, $04, $18, $04, $18, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $10, $04, $04, $05, $1C, $04, $04, $05, $1C, $04, $04, $05
  db $1C, $04, $04, $05, $1C, $04, $04, $05, $1C, $04, $04, $05, $11, $04, $02, $07
  db $09, $04, $04, $05, $02, $07, $0F, $04, $02, $07, $09, $04, $04, $05, $02, $07
  db $1A, $04, $04, $05, $1C, $04, $04, $05, $13, $04, $02, $07, $07, $04, $04, $05
  db $13, $04, $02, $07, $07, $04, $04, $05, $17, $04, $02, $07, $03, $04, $04, $05
  db $02, $07, $15, $04, $02, $07, $03, $04, $04, $05, $02, $07, $0D, $04, $00
  org $6FBC
; Rows 32-63 in the form of w_progress_mode 2.
map_tiles_32_to_63_other:
  db $08, $C6, $85, $CB, $CC, $C6, $CB, $CC, $18, $C6, $88, $DA, $C9, $C9, $D6, $CC
  db $C6, $CB, $CC, $13, $C6, $82, $E0, $E1, $03, $C6, $88, $CB, $D9, $CA, $CA, $DD
  db $C6, $CB, $CC, $13, $C6, $87, $E2, $E3, $E8, $C6, $C6, $CB, $CC, $04, $C6, $82
  db $CB, $CC, $18, $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $D7, $C9, $C9, $DB, $15
  db $C6, $82, $CB, $CC, $04, $C6, $85, $CB, $D9, $CA, $CA, $DD, $15, $C6, $82, $CB
  db $CC, $04, $C6, $82, $CB, $CC, $18, $C6, $82, $CB, $D7, $04, $C9, $82, $D6, $CC
  db $18, $C6, $88, $DC, $CA, $CA, $D8, $D9, $CA, $CA, $DD, $1B, $C6, $82, $CB, $CC
  db $0F, $C6, $0F, $C6, $85, $CB, $D7, $C9, $C9, $DB, $1B, $C6, $85, $DC, $CA, $CA
  db $D8, $CC, $0F, $C6, $0F, $C6, $82, $CB, $CC, $1E, $C6, $82, $CB, $D7, $05, $C9
  db $01, $DB, $18, $C6, $82, $CB, $D9, $04, $CA, $82, $D8, $CC, $18, $C6, $88, $CB
  db $CC, $C6, $E9, $C6, $C6, $CB, $CC, $0F, $C6, $01, $DA, $08, $C9, $82, $D6, $CC
  db $04, $C6, $82, $CB, $CC, $0F, $C6, $82, $CB, $D9, $07, $CA, $82, $D8, $CC, $04
  db $C6, $82, $CB, $CC, $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD
  db $CD, $DF, $CB, $CC, $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD
  db $CD, $DF, $CB, $CC, $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD
  db $CD, $DF, $CB, $CC, $0F, $C6, $82, $CB, $CC, $07, $C6, $88, $CB, $CC, $DE, $CD
  db $CD, $DF, $CB, $CC, $0F, $C6, $82, $CB, $CC, $04, $C6, $8B, $DA, $C9, $C9, $D6
  db $CC, $DE, $CD, $CD, $DF, $CB, $CC, $0F, $C6, $82, $DC, $DD, $04, $C6, $8B, $CB
  db $D9, $CA, $CA, $DD, $DE, $CD, $CD, $DF, $DC, $DD, $15, $C6, $82, $CB, $CC, $03
  db $C6, $84, $DE, $CD, $CD, $DF, $17, $C6, $82, $CB, $CC, $03, $C6, $84, $DE, $CD
  db $CD, $DF, $17, $C6, $89, $CB, $CC, $C6, $C8, $C6, $DE, $CD, $CD, $DF, $17, $C6
  db $82, $CB, $CC, $03, $C6, $84, $DE, $CD, $CD, $DF, $13, $C6, $86, $ED, $EE, $C9
  db $C9, $D6, $D7, $03, $C9, $04, $F4, $82, $C9, $DB, $11, $C6, $82, $FD, $FE, $07
  db $CA, $04, $F5, $82, $CA, $DD, $1A, $C6, $86, $DE, $CD, $CD, $DF, $F0, $F1, $1A
  db $C6, $86, $DE, $CD, $CD, $DF, $F2, $F3, $0D, $C6, $00
