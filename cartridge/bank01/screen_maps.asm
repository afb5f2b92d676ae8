; The whole-screen maps of the bank-01 screen loaders, back to back: for each
; screen its tile map, then its colour-model attribute map, each a run-length
; stream (control byte 0 ends; 1-0x7F repeats the next byte; 0x80 + n copies n
; bytes) of exactly 1024 cells, a 32 x 32 BG map row by row; then the palette
; sets, eight palettes of four 15-bit colours each. Stand-in data: each map is
; runs of one value followed by a block of another.

  org $55FB
; The picture of game state 1 with a kept level.
kept_level_picture_tiles:
  db 127, $80, 127, $80, 127, $80, 127, $80, 127, $80, 127, $80, 127, $80, 46, $80
  db $80 + 89
  ds 89, $81
  db 0
kept_level_picture_attributes:
  db 127, $00, 127, $00, 127, $00, 127, $00, 127, $00, 8, $00
  db $80 + 127
  ds 127, $01
  db $80 + 127
  ds 127, $01
  db $80 + 127
  ds 127, $01
  db 0

; The picture of game state 1 without one.
fresh_picture_tiles:
  db 127, $82, 127, $82, 127, $82, 127, $82, 127, $82, 127, $82, 127, $82, 37, $82
  db $80 + 98
  ds 98, $83
  db 0
fresh_picture_attributes:
  db 127, $01, 127, $01, 127, $01, 127, $01, 127, $01, 8, $01
  db $80 + 127
  ds 127, $02
  db $80 + 127
  ds 127, $02
  db $80 + 127
  ds 127, $02
  db 0

; The two-way choice screen of game state 1.
choice_screen_tiles:
  db 127, $84, 127, $84, 127, $84, 127, $84, 127, $84, 127, $84, 127, $84, 39, $84
  db $80 + 96
  ds 96, $85
  db 0
choice_screen_attributes:
  db 127, $02, 127, $02, 127, $02, 127, $02, 127, $02, 8, $02
  db $80 + 127
  ds 127, $03
  db $80 + 127
  ds 127, $03
  db $80 + 127
  ds 127, $03
  db 0

; The screen before the progress save of game state 5.
state5_save_screen_tiles:
  db 127, $86, 127, $86, 127, $86, 127, $86, 127, $86, 127, $86, 127, $86, 36, $86
  db $80 + 99
  ds 99, $87
  db 0
state5_save_screen_attributes:
  db 127, $03, 127, $03, 127, $03, 127, $03, 127, $03, 5, $03
  db $80 + 127
  ds 127, $04
  db $80 + 127
  ds 127, $04
  db $80 + 127
  ds 127, $04
  db $80 + 3
  ds 3, $04
  db 0

; The screen before the progress save of game state 3.
state3_save_screen_tiles:
  db 127, $88, 127, $88, 127, $88, 127, $88, 127, $88, 127, $88, 127, $88, 36, $88
  db $80 + 99
  ds 99, $89
  db 0
state3_save_screen_attributes:
  db 127, $04, 127, $04, 127, $04, 127, $04, 127, $04, 5, $04
  db $80 + 127
  ds 127, $05
  db $80 + 127
  ds 127, $05
  db $80 + 127
  ds 127, $05
  db $80 + 3
  ds 3, $05
  db 0

; The screen after a progress save.
saved_screen_tiles:
  db 127, $8A, 127, $8A, 127, $8A, 127, $8A, 127, $8A, 127, $8A, 127, $8A, 53, $8A
  db $80 + 82
  ds 82, $8B
  db 0
saved_screen_attributes:
  db 127, $05, 127, $05, 127, $05, 127, $05, 127, $05, 5, $05
  db $80 + 127
  ds 127, $06
  db $80 + 127
  ds 127, $06
  db $80 + 127
  ds 127, $06
  db $80 + 3
  ds 3, $06
  db 0


  org $61F4
; BG palettes of the three screens of game state 1.
screen_bg_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $19F7, $0CEB, $0000
; OBJ palettes of the two-way choice screen.
choice_obj_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $19F7, $0CEB, $0000
  dw $7FFF, $5EE6, $2D63, $0000
; BG palettes of the save screens and the screen after a save.
save_bg_palettes:
  dw $7FFF, $5EF7, $2D6B, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $19F7, $0CEB, $0000
; A palette set that no routine reads.
unused_palettes:
  dw $7FFF, $19F7, $0CEB, $0000
  dw $7FFF, $5EE6, $2D63, $0000
  dw $7FFF, $5CD7, $2C6B, $0000
  dw $7FFF, $1AF7, $0D6B, $0000
  dw $7FFF, $5D29, $2C84, $0000
  dw $7FFF, $26E9, $1164, $0000
  dw $7FFF, $2537, $108B, $0000
  dw $7FFF, $5EF7, $2D6B, $0000
