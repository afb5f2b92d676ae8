; Metasprite frame tables of bank 02: 16-bit pointers to frames of 4-byte
; entries (dy, dx, tile, attributes) ended by 0x80, for 8 x 16 sprites.
; Stand-in data: the effects' frames draw tiles of their own around the
; origin.

; The scene records' frames 0-25, of the tiles of
; graphics/level_selection_map.tiles that the level-selection map, the
; level-marks screen and game state 12's map load: each figure 16 pixels wide
; standing on its origin, the cursor (0x0A) four corners 24 pixels apart
; around it. The map shows the cursor, the flag (0x0B-0x0E, waving), the mill
; (0x0F-0x12, turning) and its blinking figures (0x14-0x19); the level-marks
; screen its walkers (7-9) and the flag, lit at 0x13, on the current level.
  org $724C
scene_frames:
  dw .walker, .walker_step, .walker_stride, .flag, .star, .twinkle, .bird
  dw .walker, .walker_step, .walker_stride, .cursor, .flag, .flag_wave, .flag_flutter
  dw .flag_wave, .mill, .mill_turned, .mill, .mill_turned, .flag_lit, .star
  dw .twinkle, .bird, .twinkle, .bird_at_73a0, .star_at_73a9
.walker:
  sprite_pair -16, MAP_WALKER
  db END_OF_FRAME
.walker_step:
  sprite_pair -16, MAP_WALKER_STEP
  db END_OF_FRAME
.walker_stride:
  sprite_pair -16, MAP_WALKER_STRIDE
  db END_OF_FRAME
.cursor:
  db -12, -12, MAP_CURSOR, 0
  db -12, 4, MAP_CURSOR + 2, 0
  db -4, -12, MAP_CURSOR, FLIP_Y
  db -4, 4, MAP_CURSOR + 2, FLIP_Y
  db END_OF_FRAME
.flag:
  sprite_pair -16, MAP_FLAG
  db END_OF_FRAME
.flag_wave:
  sprite_pair -16, MAP_FLAG_WAVE
  db END_OF_FRAME
.flag_flutter:
  sprite_pair -16, MAP_FLAG_FLUTTER
  db END_OF_FRAME
.flag_lit:
  sprite_pair -16, MAP_FLAG_LIT
  db END_OF_FRAME
.mill:
  sprite_pair -16, MAP_MILL
  db END_OF_FRAME
.mill_turned:
  sprite_pair -16, MAP_MILL_TURNED
  db END_OF_FRAME
.star:
  sprite_pair -16, MAP_STAR
  db END_OF_FRAME
.twinkle:
  sprite_pair -16, MAP_TWINKLE
  db END_OF_FRAME
.bird:
  sprite_pair -16, MAP_BIRD
  db END_OF_FRAME
; Frames 24 and 25, at 73A0 as the game keeps them.
  org $73A0
.bird_at_73a0:
  sprite_pair -16, MAP_BIRD
  db END_OF_FRAME
.star_at_73a9:
  sprite_pair -16, MAP_STAR
  db END_OF_FRAME

; Type 1 effects, frames 0-3.
  org $741E
burst_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3
.frame_0:
  db $F0, $F8, $C0, $00, $F0, $00, $C2, $00, $80
.frame_1:
  db $F0, $F8, $C4, $00, $F0, $00, $C6, $00, $80
.frame_2:
  db $F0, $F8, $C8, $00, $F0, $00, $CA, $00, $80
.frame_3:
  db $F0, $F8, $CC, $00, $F0, $00, $CE, $00, $80

; Frames of the camera-relative sprite of w_draw_sprite.
  org $761B
marker_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $D0, $01, $F0, $00, $D2, $01, $80
.frame_1:
  db $F0, $F8, $D4, $01, $F0, $00, $D6, $01, $80
.frame_2:
  db $F0, $F8, $D8, $01, $F0, $00, $DA, $01, $80
.frame_3:
  db $F0, $F8, $DC, $01, $F0, $00, $DE, $01, $80
.frame_4:
  db $F0, $F8, $E0, $01, $F0, $00, $E2, $01, $80

; Type 3 effects, frames 1-4 drawn.
  org $767A
splash_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $E0, $02, $F0, $00, $E2, $02, $80
.frame_1:
  db $F0, $F8, $E4, $02, $F0, $00, $E6, $02, $80
.frame_2:
  db $F0, $F8, $E8, $02, $F0, $00, $EA, $02, $80
.frame_3:
  db $F0, $F8, $EC, $02, $F0, $00, $EE, $02, $80
.frame_4:
  db $F0, $F8, $F0, $02, $F0, $00, $F2, $02, $80

; Type 2 effects, frames 0-4.
  org $76CB
puff_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4
.frame_0:
  db $F0, $F8, $F0, $03, $F0, $00, $F2, $03, $80
.frame_1:
  db $F0, $F8, $F4, $03, $F0, $00, $F6, $03, $80
.frame_2:
  db $F0, $F8, $F8, $03, $F0, $00, $FA, $03, $80
.frame_3:
  db $F0, $F8, $FC, $03, $F0, $00, $FE, $03, $80
.frame_4:
  db $F0, $F8, $00, $03, $F0, $00, $02, $03, $80
