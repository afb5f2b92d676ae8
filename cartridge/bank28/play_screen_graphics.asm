; SYNTHETIC graphics data of game state 16 in bank 28: the sprite frame
; tables of the menu and play screens, the play screen's maps and palettes.
; The menu's frames name the tiles of graphics/game_state_16_screens.tiles,
; the play screen's and its maps those of
; graphics/game_state_16_play_screen.tiles (its words in the font, whose
; tiles are their character codes less 20).

; A 16x16 figure of four 8x8 sprites from tile FIRST, row by row, TOP rows
; below the origin (above it when negative), with the attributes ATTR,
; mirrored when they hold FLIP_X.
figure_at macro top, first, attr
  db top, 0, first + ((attr) & FLIP_X) / FLIP_X, attr
  db top, 8, first + 1 - ((attr) & FLIP_X) / FLIP_X, attr
  db top + 8, 0, first + 2 + ((attr) & FLIP_X) / FLIP_X, attr
  db top + 8, 8, first + 3 - ((attr) & FLIP_X) / FLIP_X, attr
  db END_OF_FRAME
  endm

; The figure from the origin down, as drawn or mirrored.
figure macro first, attr
  figure_at 0, first, attr
  endm

mirrored_figure macro first, attr
  figure_at 0, first, (attr) | FLIP_X
  endm

; The same a pixel lower.
lowered_figure macro first, attr
  figure_at 1, first, attr
  endm

; A figure standing on the origin.
standing_figure macro first, attr
  figure_at -16, first, attr
  endm

; A 24x8 figure lying on the origin, three sprites, mirrored when ATTR holds
; FLIP_X.
creeping_figure macro first, attr
  db -8, 0, first + 2 * ((attr) & FLIP_X) / FLIP_X, attr
  db -8, 8, first + 1, attr
  db -8, 16, first + 2 - 2 * ((attr) & FLIP_X) / FLIP_X, attr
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

; The boxes of map 9C00, framed in columns 0-19 and blank elsewhere: the
; pause box in rows 0-5 (PAUSE; BEST and the best score in rows 1-2, columns
; 15-18; the cursor at column 10 of rows 3 and 4 beside CONTINUE and QUIT),
; the best-score box in rows 8-13 (GAME OVER; BEST and the score in rows
; 9-10; DONE flashing in row 11 beside the cursor's cells of rows 11 and 12)
; and a third box in rows 16-21 (COUNT, the rotating cells in row 20).
  org $6049
box_images_map:
  db $01, $D9, $12, $DA, $01, $DB, $0C, $FF, $01, $DC, $09, $FF, $81, $22, $83, $25
  db $33, $34, $05, $FF, $01, $DD, $0C, $FF, $87, $DC, $FF, $30, $21, $35, $33, $25
  db $0C, $FF, $01, $DD, $0C, $FF, $01, $DC, $09, $FF, $8A, $8D, $B0, $B1, $B2, $B3
  db $B4, $B2, $B5, $B6, $DD, $0C, $FF, $01, $DC, $0A, $FF, $84, $44, $45, $54, $55
  db $04, $FF, $01, $DD, $0C, $FF, $01, $DE, $12, $DF, $01, $E0, $13, $FF, $13, $FF
  db $13, $FF, $13, $FF, $01, $D9, $12, $DA, $01, $DB, $0C, $FF, $01, $DC, $09, $FF
  db $84, $22, $25, $33, $34, $05, $FF, $01, $DD, $0C, $FF, $86, $DC, $FF, $27, $21
  db $2D, $25, $0D, $FF, $01, $DD, $0C, $FF, $86, $DC, $FF, $2F, $36, $25, $32, $05
  db $FF, $84, $96, $97, $9A, $BA, $04, $FF, $01, $DD, $0C, $FF, $01, $DC, $12, $FF
  db $01, $DD, $0C, $FF, $01, $DE, $12, $DF, $01, $E0, $13, $FF, $13, $FF, $13, $FF
  db $13, $FF, $01, $D9, $12, $DA, $01, $DB, $0C, $FF, $01, $DC, $12, $FF, $01, $DD
  db $0C, $FF, $88, $DC, $FF, $FF, $B0, $B1, $B5, $B2, $B3, $0B, $FF, $01, $DD, $0C
  db $FF, $01, $DC, $12, $FF, $01, $DD, $0C, $FF, $01, $DC, $0C, $FF, $87, $8D, $FF
  db $8E, $FF, $8F, $FF, $DD, $0C, $FF, $01, $DE, $12, $DF, $01, $E0, $13, $FF, $14
  db $FF, $13, $FF, $14, $FF, $1F, $FF, $10, $FF, $10, $FF, $10, $FF, $10, $FF, $10
  db $FF, $10, $FF, $1F, $FF, $10, $FF, $10, $FF, $10, $FF, $10, $FF, $20, $FF, $00

; Their attribute map: the boxes in BG palette 3.
  org $6149
box_images_attributes:
  db $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03
  db $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03
  db $0A, $03, $09, $00, $0A, $00, $09, $00, $0A, $00, $09, $00, $0A, $00, $09, $00
  db $0A, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03
  db $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00
  db $0A, $03, $0A, $03, $09, $00, $0A, $00, $09, $00, $0A, $00, $09, $00, $0A, $00
  db $09, $00, $0A, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00
  db $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03, $0C, $00, $0A, $03, $0A, $03
  db $0C, $00, $0A, $03, $0A, $03, $09, $00, $0A, $00, $0A, $00, $0A, $00, $09, $00
  db $0A, $00, $0A, $00, $0A, $00, $0F, $00, $08, $00, $08, $00, $08, $00, $08, $00
  db $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00
  db $08, $00, $08, $00, $0F, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00
  db $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $08, $00, $10, $00
  db $00


; The play screen's map (colour model).
  org $7002
play_screen_tile_map:
  play_screen_map_stream


; Its attribute map: the bar in BG palette 1, the curtains in 2, the gauge's
; tube in 5, the stage's edge and floor in 4, the backdrop in 0.
  org $70FB
play_screen_attributes:
  db $0C, $01, $0C, $01, $0C, $01, $0C, $01, $0C, $01, $0C, $01, $0C, $01, $0C, $01
  db $04, $05, $0E, $02, $0E, $02, $04, $05, $01, $02, $0A, $00, $08, $02, $09, $02
  db $04, $05, $01, $02, $0A, $00, $08, $02, $09, $02, $04, $05, $01, $02, $0A, $00
  db $11, $02, $04, $05, $01, $02, $0A, $00, $11, $02, $04, $05, $01, $02, $0A, $00
  db $11, $02, $04, $05, $01, $02, $0A, $00, $11, $02, $04, $05, $01, $02, $0A, $00
  db $11, $02, $04, $05, $01, $02, $0A, $00, $11, $02, $04, $05, $01, $02, $0A, $00
  db $11, $02, $04, $05, $01, $02, $0A, $00, $11, $02, $04, $05, $10, $04, $10, $04
  db $10, $04, $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $0F, $04, $10, $04, $10, $04, $10, $04, $10, $04, $10, $04
  db $10, $04, $10, $04, $00


; The play screen's figures (frames 0x00-0x16, each right after the one
; before), of 8x8 sprites in OBJ palette 1 on the monochrome model: the
; performer's four parts (its hands, 1 and 2, at rest, raised, pointing and
; hanging; its body's halves, 3 and 4, the right one winking, the left one
; stamping), the result figure (a star, a cross), the drum and the horn that
; join at scores 10 and 15, idle (their second frame a pixel lower), in their
; poses and after a miss.
  org $71B0
play_sprite_frames:
  dw .hand_up, .hand_out, .hand_out_right, .star, .drum_hit, .drum_hit_lower, .drum, .drum_lower
  dw .horn_blowing, .horn_blowing_lower, .horn, .horn_lower, .horn_drooping, .hand_right, .body_right, .body_right_wink
  dw .cross, .hand_limp_right, .body_left, .hand_limp, .hand, .body_left_stomp, .drum_tipped
.hand_up:
  figure S16_HAND_UP, MONOCHROME_OBP1
.hand_out:
  figure S16_HAND_OUT, MONOCHROME_OBP1
.hand_out_right:
  mirrored_figure S16_HAND_OUT, MONOCHROME_OBP1
.star:
  figure S16_STAR, MONOCHROME_OBP1
.drum_hit:
  figure S16_DRUM_HIT, MONOCHROME_OBP1
.drum_hit_lower:
  lowered_figure S16_DRUM_HIT, MONOCHROME_OBP1
.drum:
  figure S16_DRUM, MONOCHROME_OBP1
.drum_lower:
  lowered_figure S16_DRUM, MONOCHROME_OBP1
.horn_blowing:
  figure S16_HORN_BLOWING, MONOCHROME_OBP1
.horn_blowing_lower:
  lowered_figure S16_HORN_BLOWING, MONOCHROME_OBP1
.horn:
  figure S16_HORN, MONOCHROME_OBP1
.horn_lower:
  lowered_figure S16_HORN, MONOCHROME_OBP1
.horn_drooping:
  figure S16_HORN_DROOPING, MONOCHROME_OBP1
.hand_right:
  mirrored_figure S16_HAND, MONOCHROME_OBP1
.body_right:
  figure S16_BODY_RIGHT, MONOCHROME_OBP1
.body_right_wink:
  figure S16_BODY_RIGHT_WINK, MONOCHROME_OBP1
.cross:
  figure S16_CROSS, MONOCHROME_OBP1
.hand_limp_right:
  mirrored_figure S16_HAND_LIMP, MONOCHROME_OBP1
.body_left:
  figure S16_BODY_LEFT, MONOCHROME_OBP1
.hand_limp:
  figure S16_HAND_LIMP, MONOCHROME_OBP1
.hand:
  figure S16_HAND, MONOCHROME_OBP1
.body_left_stomp:
  figure S16_BODY_LEFT_STOMP, MONOCHROME_OBP1
.drum_tipped:
  figure S16_DRUM_TIPPED, MONOCHROME_OBP1

; The visitors (frames 1-23, each right after the one before, the last ending
; at 75B4) standing on their origin, in OBJ palette 1 on the monochrome
; model: the cat walking left (1-3) and right (4-6), the duck (7-8 right,
; 9-10 left), the snail (11-12, 13-14) with its note (15), the dog (16-17,
; 18-19) and the bird (20-21, 22-23); frame 0, which no walk shows, two
; notes.
  org $7421
visitor_sprite_frames:
  dw .note_pair, .cat_1, .cat_2, .cat_3, .cat_right_1, .cat_right_2, .cat_right_3, .duck_1
  dw .duck_2, .duck_left_1, .duck_left_2, .snail_1, .snail_2, .snail_left_1, .snail_left_2, .note
  dw .dog_1, .dog_2, .dog_left_1, .dog_left_2, .bird_1, .bird_2, .bird_left_1, .bird_left_2
.note_pair:
  db -8, 0, S16_NOTE, MONOCHROME_OBP1
  db -8, 8, S16_NOTE, MONOCHROME_OBP1
  db END_OF_FRAME
.cat_1:
  standing_figure S16_CAT, MONOCHROME_OBP1
.cat_2:
  standing_figure S16_CAT_STEP, MONOCHROME_OBP1
.cat_3:
  standing_figure S16_CAT, MONOCHROME_OBP1
.cat_right_1:
  standing_figure S16_CAT, MONOCHROME_OBP1 | FLIP_X
.cat_right_2:
  standing_figure S16_CAT_STEP, MONOCHROME_OBP1 | FLIP_X
.cat_right_3:
  standing_figure S16_CAT, MONOCHROME_OBP1 | FLIP_X
.duck_1:
  standing_figure S16_DUCK, MONOCHROME_OBP1
.duck_2:
  standing_figure S16_DUCK_STEP, MONOCHROME_OBP1
.duck_left_1:
  standing_figure S16_DUCK, MONOCHROME_OBP1 | FLIP_X
.duck_left_2:
  standing_figure S16_DUCK_STEP, MONOCHROME_OBP1 | FLIP_X
.snail_1:
  creeping_figure S16_SNAIL, MONOCHROME_OBP1
.snail_2:
  creeping_figure S16_SNAIL_STRETCH, MONOCHROME_OBP1
.snail_left_1:
  creeping_figure S16_SNAIL, MONOCHROME_OBP1 | FLIP_X
.snail_left_2:
  creeping_figure S16_SNAIL_STRETCH, MONOCHROME_OBP1 | FLIP_X
.note:
  db -8, 0, S16_NOTE, MONOCHROME_OBP1
  db END_OF_FRAME
.dog_1:
  standing_figure S16_DOG, MONOCHROME_OBP1
.dog_2:
  standing_figure S16_DOG_STEP, MONOCHROME_OBP1
.dog_left_1:
  standing_figure S16_DOG, MONOCHROME_OBP1 | FLIP_X
.dog_left_2:
  standing_figure S16_DOG_STEP, MONOCHROME_OBP1 | FLIP_X
.bird_1:
  creeping_figure S16_BIRD, MONOCHROME_OBP1
.bird_2:
  creeping_figure S16_BIRD_FLAP, MONOCHROME_OBP1
.bird_left_1:
  creeping_figure S16_BIRD, MONOCHROME_OBP1 | FLIP_X
.bird_left_2:
  creeping_figure S16_BIRD_FLAP, MONOCHROME_OBP1 | FLIP_X

; The play screen's palettes (colour model). BG, light to dark: 0 the
; backdrop and the performer's stage, 1 the bar, 2 the curtains, 3 the boxes,
; 4 the stage's edge, floor and lights, 5 the gauge's tube, 6 and 7 spare.
; OBJ, in the order that OBP1 C4 shows (colour 1 light, 2 white, 3 black):
; 0 the performer and the result figure, 1 the drum and the dog, 2 the horn,
; 3 the cat, 4 the duck, 5 the snail, 6 the bird, 7 spare.
  org $75B9
play_screen_bg_palettes:
  rgb 31, 31, 28
  rgb 22, 22, 26
  rgb 10, 10, 16
  rgb 0, 0, 4
  rgb 31, 29, 18
  rgb 28, 22, 8
  rgb 16, 10, 2
  rgb 4, 2, 0
  rgb 31, 20, 20
  rgb 26, 6, 8
  rgb 14, 2, 4
  rgb 4, 0, 2
  rgb 28, 30, 31
  rgb 18, 22, 31
  rgb 6, 8, 22
  rgb 0, 0, 8
  rgb 31, 31, 16
  rgb 31, 26, 4
  rgb 16, 10, 4
  rgb 6, 3, 1
  rgb 26, 31, 28
  rgb 12, 26, 14
  rgb 4, 14, 6
  rgb 0, 4, 2
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
  rgb 31, 31, 31
  rgb 21, 21, 21
  rgb 10, 10, 10
  rgb 0, 0, 0
play_screen_obj_palettes:
  obj_palette 26, 16, 31, 31, 31, 31, 6, 0, 12
  obj_palette 31, 20, 8, 31, 31, 24, 10, 4, 0
  obj_palette 31, 28, 8, 31, 31, 28, 10, 6, 0
  obj_palette 20, 20, 20, 31, 31, 31, 4, 4, 4
  obj_palette 31, 28, 0, 31, 31, 20, 12, 6, 0
  obj_palette 16, 28, 12, 28, 31, 24, 2, 8, 2
  obj_palette 12, 20, 31, 28, 30, 31, 0, 4, 12
  obj_palette 24, 24, 24, 31, 31, 31, 0, 0, 0
