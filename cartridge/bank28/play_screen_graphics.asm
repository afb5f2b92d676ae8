; SYNTHETIC graphics data of game state 16 in bank 28: the sprite frame
; tables of the menu and play screens, the play screen's maps and palettes.
; Sprite tiles lie at 00-3F and 60-7F, below the background's: the digits
; 80-94, the boxes' frame A0-A8, their words (BEST 98-9C, the entries B0-B6
; and 44-55, the best-score box's flashing word 96, 97, 9A and BA), the cursor
; 8D-8F, the play screen's picture C0-C8 and its stripes D1 and D2.

; A 16x16 figure of four 8x8 sprites from tile FIRST, row by row, with the
; attributes ATTR, or mirrored.
figure macro first, attr
  db 0, 0, first, attr
  db 0, 8, first + 1, attr
  db 8, 0, first + 2, attr
  db 8, 8, first + 3, attr
  db END_OF_FRAME
  endm

mirrored_figure macro first, attr
  db 0, 0, first + 1, attr | FLIP_X
  db 0, 8, first, attr | FLIP_X
  db 8, 0, first + 3, attr | FLIP_X
  db 8, 8, first + 2, attr | FLIP_X
  db END_OF_FRAME
  endm

; A mark of three sprites side by side from tile FIRST, above the origin.
mark macro first
  db -8, 0, first, 0
  db -8, 8, first + 1, 0
  db -8, 16, first + 2, 0
  db END_OF_FRAME
  endm

; The menu's figures: records 0-2 in two poses each (0-5), the cursor's two
; frames (6, 7: the arrow and the arrow one pixel on) and the refusal's sign
; (8).
  org $5F3E
menu_sprite_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6, .frame_7, .frame_8
.frame_0:
  figure $00, 0
.frame_1:
  mirrored_figure $00, 0
.frame_2:
  figure $04, 0
.frame_3:
  figure $08, 0
.frame_4:
  figure $0C, 0
.frame_5:
  mirrored_figure $0C, 0
.frame_6:
  db 0, 0, $10, 0
  db END_OF_FRAME
.frame_7:
  db 0, 1, $10, 0
  db END_OF_FRAME
.frame_8:
  figure $14, 0

; The box images of map 9C00, framed in columns 0-19: the pause box in rows
; 0-5 (BEST and the score in rows 1-2, the cursor at column 10 of rows 3 and
; 4 beside the two entries), the best-score box in rows 8-13 (BEST and the
; score in rows 9-10, the flashing word in row 11 beside the cursor cells of
; rows 11 and 12), a third box in rows 16-21 (a label, the rotation cells in
; row 20), blank elsewhere.
  org $6049
box_images_map:
  db $80 + 1, $A0, 18, $A1, $80 + 1, $A2, 12, $FF, $80 + 1, $A3, 9, $A8, $80 + 5, $98, $99, $9B, $9C, $A8
  db 4, $80, $80 + 1, $A4, 12, $FF, $80 + 1, $A3, 14, $A8, 4, $90, $80 + 1, $A4, 12, $FF, $80 + 1, $A3
  db 9, $A8, $80 + 10, $8D, $B0, $B1, $B2, $B3, $B4, $B5, $B6, $B2, $A4, 12, $FF
  db $80 + 1, $A3, 9, $A8, $80 + 5, $FF, $44, $45, $54, $55, 4, $A8, $80 + 1, $A4, 12, $FF
  db $80 + 1, $A5, 18, $A6, $80 + 1, $A7, 76, $FF, $80 + 1, $A0, 18, $A1, $80 + 1, $A2, 12, $FF
  db $80 + 1, $A3, 9, $A8, $80 + 5, $98, $99, $9B, $9C, $A8, 4, $80, $80 + 1, $A4, 12, $FF
  db $80 + 1, $A3, 14, $A8, 4, $90, $80 + 1, $A4, 12, $FF, $80 + 1, $A3, 10, $A8, $80 + 4, $96, $97, $9A, $BA
  db 4, $A8, $80 + 1, $A4, 12, $FF, $80 + 1, $A3, 18, $A8, $80 + 1, $A4, 12, $FF, $80 + 1, $A5
  db 18, $A6, $80 + 1, $A7, 76, $FF, $80 + 1, $A0, 18, $A1, $80 + 1, $A2, 12, $FF, $80 + 1, $A3
  db 18, $A8, $80 + 1, $A4, 12, $FF, $80 + 1, $A3, 6, $A8, $80 + 6, $B0, $B1, $B2, $B3, $B4, $B5
  db $80 + 6
  ds 6, $A8
  db $80 + 1, $A4, 12, $FF, $80 + 1, $A3, 18, $A8, $80 + 1, $A4, 12, $FF, $80 + 1, $A3
  db $80 + 12
  ds 12, $A8
  db $80 + 7, $8D, $A8, $8E, $A8, $8F, $A8, $A4
  db $80 + 12
  ds 12, $FF
  db $80 + 1, $A5
  db $80 + 18
  ds 18, $A6
  db $80 + 1, $A7, 127, $FF, 127, $FF, 74, $FF, 2, $FF, 2, $FF, 0


; Their attribute map: the boxes in BG palette 3.
box_images_attributes:
  db 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03
  db 76, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00
  db 20, $03, 76, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00, 20, $03, 12, $00
  db $80 + 20
  ds 20, $03
  db $80 + 12
  ds 12, $00
  db $80 + 20
  ds 20, $03
  db 127, $00, 121, $00, 2, $00, 2, $00, 2, $00
  db $80 + 78
  ds 78, $00
  db 0


; The play screen's map (colour model).
  org $7002
play_screen_tile_map:
  play_screen_map_stream


; Its attribute map: the bar in BG palette 1, the horizon and floor in 2.
play_screen_attributes:
  db 96, $01, 127, $00, 127, $00, 98, $00, 127, $02, $80 + 1, $02, 127, $00, 127, $00, 33, $00
  db 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00
  db 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00
  db 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00
  db 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00, 2, $00
  db $80 + 67
  ds 67, $00
  db 0


; The play screen's figures: the performer's four parts in their poses
; (frames 0-11, even and odd frames the two halves of a flip), the result
; figure (12-15), the arc sprites (16-21) and a spare arrow (22).
  org $71B0
play_sprite_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6, .frame_7
  dw .frame_8, .frame_9, .frame_10, .frame_11, .frame_12, .frame_13, .frame_14, .frame_15
  dw .frame_16, .frame_17, .frame_18, .frame_19, .frame_20, .frame_21, .frame_22
.frame_0:
  figure $20, 0
.frame_1:
  mirrored_figure $20, 0
.frame_2:
  figure $24, 0
.frame_3:
  mirrored_figure $24, 0
.frame_4:
  figure $28, 0
.frame_5:
  mirrored_figure $28, 0
.frame_6:
  figure $2C, 0
.frame_7:
  mirrored_figure $2C, 0
.frame_8:
  figure $30, 0
.frame_9:
  mirrored_figure $30, 0
.frame_10:
  figure $34, 0
.frame_11:
  mirrored_figure $34, 0
.frame_12:
  figure $38, 0
.frame_13:
  mirrored_figure $38, 0
.frame_14:
  figure $3C, 0
.frame_15:
  mirrored_figure $3C, 0
.frame_16:
  figure $60, 0
.frame_17:
  mirrored_figure $60, 0
.frame_18:
  figure $64, 0
.frame_19:
  mirrored_figure $64, 0
.frame_20:
  figure $68, 0
.frame_21:
  mirrored_figure $68, 0
.frame_22:
  db 0, 0, $10, 0
  db END_OF_FRAME

; The visitor (frames 0-10: walking poses, 16x16) and its marks (11-23:
; three-sprite bubbles above the origin).
  org $7421
visitor_sprite_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6, .frame_7
  dw .frame_8, .frame_9, .frame_10, .frame_11, .frame_12, .frame_13, .frame_14, .frame_15
  dw .frame_16, .frame_17, .frame_18, .frame_19, .frame_20, .frame_21, .frame_22, .frame_23
.frame_0:
  figure $6C, 0
.frame_1:
  mirrored_figure $6C, 0
.frame_2:
  figure $70, 0
.frame_3:
  mirrored_figure $70, 0
.frame_4:
  figure $74, 0
.frame_5:
  mirrored_figure $74, 0
.frame_6:
  figure $78, 0
.frame_7:
  mirrored_figure $78, 0
.frame_8:
  figure $7C, 0
.frame_9:
  mirrored_figure $7C, 0
.frame_10:
  figure $6C, 0
.frame_11:
  mark $30
.frame_12:
  mark $33
.frame_13:
  mark $36
.frame_14:
  mark $39
.frame_15:
  mark $3C
.frame_16:
  mark $30
.frame_17:
  mark $33
.frame_18:
  mark $36
.frame_19:
  mark $39
.frame_20:
  mark $3C
.frame_21:
  mark $30
.frame_22:
  mark $33
.frame_23:
  mark $36

; The play screen's palettes (colour model), light to dark: BG 0 the sky,
; 1 the bar, 2 the floor, 3 the boxes; OBJ 0-7 the figures.
  org $75B9
play_screen_bg_palettes:
  rgb 31, 31, 31
  rgb 20, 26, 31
  rgb 10, 16, 28
  rgb 0, 0, 8
  rgb 31, 31, 24
  rgb 28, 22, 8
  rgb 16, 10, 2
  rgb 0, 0, 0
  rgb 26, 31, 20
  rgb 14, 24, 8
  rgb 6, 14, 2
  rgb 0, 4, 0
  rgb 31, 31, 31
  rgb 24, 24, 30
  rgb 10, 10, 24
  rgb 0, 0, 6
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
play_screen_obj_palettes:
  rgb 31, 31, 31
  rgb 31, 24, 16
  rgb 24, 8, 4
  rgb 4, 0, 0
  rgb 31, 31, 31
  rgb 16, 24, 31
  rgb 4, 10, 24
  rgb 0, 0, 4
  rgb 31, 31, 31
  rgb 31, 28, 8
  rgb 20, 14, 0
  rgb 4, 2, 0
  rgb 31, 31, 31
  rgb 20, 31, 20
  rgb 4, 20, 4
  rgb 0, 4, 0
  rgb 31, 31, 31
  rgb 31, 20, 28
  rgb 22, 6, 16
  rgb 4, 0, 2
  rgb 31, 31, 31
  rgb 26, 26, 26
  rgb 14, 14, 14
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 31, 16, 16
  rgb 20, 0, 0
  rgb 4, 0, 0
  rgb 31, 31, 31
  rgb 16, 16, 31
  rgb 0, 0, 20
  rgb 0, 0, 4
