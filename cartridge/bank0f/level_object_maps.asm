; Synthetic object maps: run-length streams of 48 rows of 80 bytes, unpacked
; from offset B0 of every map page; a byte holds the entries of two block
; columns (high nibble: flag bit 7, template bits 4-6; low nibble: flag bit 3,
; template bits 0-2). The nibble of an entry marker is the entry's kind (0).
; Level 0 places nine objects: on its first screens template 3 at row 29,
; column 8, in the view of its start, and template 4 at row 29, column 14;
; template 1 at row 29, column 20, and again at row 28, column 41; template 0,
; the walker, at row 29, column 104, template 6, the reacting statue, at row
; 29, column 118, template 7, the lever, at row 29, column 132, template 5,
; the liftable block, at row 29, column 150, beyond the views of the level
; scripts, and template 2, the level-end trigger, at row 29, column 156.

  org $4000
level_0_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $65, $00, $81, $09, $3F, $00, $81, $B0, $02, $00
  db $81, $C0, $02, $00, $81, $90, $29, $00, $81, $80, $06, $00, $81, $E0, $06, $00, $81, $F0, $08, $00, $81, $D0
  db $02, $00, $81, $A0
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $2C, $00
  db $00

common_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $1E, $00
  db $00

; Level 11, the encounter's: template 0 of its set, the encounter of type
; 0x36, at row 37, column 30, over the ground of row 41 in the view where the
; camera locks.
  org $40DB
level_11_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $36, $00
  db $81, $80, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $66, $00
  db $00

; Level 12, the lifting flyer's arena: template 1 of its set, the flyer of
; type 0x38, at row 43, column 31, below the ground of row 41 and off the
; right of the view where the camera locks, so that it walks in and rises a
; few pixels to its fight line, and template 2, the rising swaying objects,
; on the ground at row 40, columns 25 and 28, in that view. Levels 12-14's
; maps have room of their own, 0x60 bytes each.
  org $411C
level_12_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $25, $00, $81, $0A, $01, $00, $81, $A0, $7F, $00, $71, $00, $81, $09
  db $7F, $00, $7F, $00, $7F, $00, $03, $00, $00

; Level 13, the heavy walker's and the level-end trigger's: template 0, the
; walker of type 0x40, on the ground at row 40, column 14, behind the
; player's start, and template 1, the trigger of type 0x4A, on the ground at
; row 40, column 30, in the view where the camera locks.
  org $417C
level_13_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $20, $00, $81, $80, $07, $00, $81, $90, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $74, $00, $00

; Level 14, the group leader's: template 0 of its set, the leader, at row 37,
; column 31, three blocks above the ground in the view where the camera
; locks.
  org $41DC
level_14_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $36, $00
  db $81, $08, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $66, $00
  db $00

; Level 15, the closing arenas' of bank 33: template 0 of its set, the
; opponent of type 0x3F, at row 37, column 31, three blocks above the ground
; right of the middle of the view where the camera locks, so that it walks in
; to the middle when the camera has locked.
  org $423C
level_15_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $36, $00
  db $81, $08, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $66, $00
  db $00

; Level 16, the stager's of bank 34: template 0 of its set, the stager of
; type 0x44, on the ground at row 40, column 33, right of the view where the
; camera locks, so that it walks in to the middle when the camera has locked.
  org $427D
level_16_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $29, $00, $81, $08, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $73, $00
  db $00

; Level 17, the rising column's of bank 34: template 0 of its set, the column
; of type 0x45, at row 43, column 31, in the ground of the view where the
; camera locks, at its screen line 70, the top of the column's rise, 48 pixels
; (16 steps of 3) above its bottom line A0.
level_17_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $1A, $00, $81, $08, $7F, $00, $7F, $00, $7F, $00, $03, $00
  db $00

; The road's levels 1 and 25-29, each with level 0's object set 4.
; Level 1: the liftable block at row 29, column 20, the walkers at columns 32
; and 56 and the lever, its way out, at column 92.
level_1_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $2C, $00, $81, $D0, $05, $00, $81, $80, $0B, $00, $81, $80
  db $11, $00, $81, $F0, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $4C, $00
  db $00

; Level 25: the reacting statue at row 29, column 38, the liftable block at
; column 44 and the walker at column 62.
level_25_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $35, $00, $84, $E0, $00, $00, $D0, $08, $00, $81, $80, $7F
  db $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F
  db $00, $7F, $00, $7F, $00, $5B, $00
  db $00

; Level 26: the walker at row 29, column 78.
level_26_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $49, $00, $81, $80, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $53, $00
  db $00

; Level 27: the walkers at row 29, columns 30 and 74, the liftable block at
; column 40 and the reacting statue at column 46.
level_27_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $31, $00, $81, $80, $04, $00, $84, $D0, $00, $00, $E0, $0D
  db $00, $81, $80, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F
  db $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $55, $00
  db $00

; Level 28: the walkers at row 29, columns 36 and 50, the liftable block at
; column 60 and the lever, its way out, at column 92.
level_28_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $34, $00, $81, $80, $06, $00, $81, $80, $04, $00, $81, $D0
  db $0F, $00, $81, $F0, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $4C, $00
  db $00

; Level 29: the reacting statue at row 29, column 34, the walker at column 48
; and the level-end trigger of type 0x4B, its way out, at column 92.
level_29_object_map:
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $33, $00, $81, $E0, $06, $00, $81, $80, $15, $00, $81, $A0
  db $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00, $7F, $00
  db $7F, $00, $7F, $00, $7F, $00, $4C, $00
  db $00
