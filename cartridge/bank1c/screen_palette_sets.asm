; SYNTHETIC BG palette sets 9-0x3D of the table at 4D06, which the scene and
; counter screens' maps of bank 12 load by number, as the level sets are made
; but each with a sky of its own.
  org $4F46
screen_palette_sets:
  level_palette_set 29, 31, 27   ; set $09
  level_palette_set 18, 22, 30   ; set $0A
  level_palette_set 23, 29, 17   ; set $0B
  level_palette_set 28, 20, 20   ; set $0C
  level_palette_set 17, 27, 23   ; set $0D
  level_palette_set 22, 18, 26   ; set $0E
  level_palette_set 27, 25, 29   ; set $0F
  level_palette_set 16, 16, 16   ; set $10
  level_palette_set 21, 23, 19   ; set $11
  level_palette_set 26, 30, 22   ; set $12
  level_palette_set 31, 21, 25   ; set $13
  level_palette_set 20, 28, 28   ; set $14
  level_palette_set 25, 19, 31   ; set $15
  level_palette_set 30, 26, 18   ; set $16
  level_palette_set 19, 17, 21   ; set $17
  level_palette_set 24, 24, 24   ; set $18
  level_palette_set 29, 31, 27   ; set $19
  level_palette_set 18, 22, 30   ; set $1A
  level_palette_set 23, 29, 17   ; set $1B
  level_palette_set 28, 20, 20   ; set $1C
  level_palette_set 17, 27, 23   ; set $1D
  level_palette_set 22, 18, 26   ; set $1E
  level_palette_set 27, 25, 29   ; set $1F
  level_palette_set 16, 16, 16   ; set $20
  level_palette_set 21, 23, 19   ; set $21
  level_palette_set 26, 30, 22   ; set $22
  level_palette_set 31, 21, 25   ; set $23
  level_palette_set 20, 28, 28   ; set $24
  level_palette_set 25, 19, 31   ; set $25
  level_palette_set 30, 26, 18   ; set $26
  level_palette_set 19, 17, 21   ; set $27
  level_palette_set 24, 24, 24   ; set $28
  level_palette_set 29, 31, 27   ; set $29
  level_palette_set 18, 22, 30   ; set $2A
  level_palette_set 23, 29, 17   ; set $2B
  level_palette_set 28, 20, 20   ; set $2C
  level_palette_set 17, 27, 23   ; set $2D
  level_palette_set 22, 18, 26   ; set $2E
  level_palette_set 27, 25, 29   ; set $2F
  level_palette_set 16, 16, 16   ; set $30
  level_palette_set 21, 23, 19   ; set $31
  level_palette_set 26, 30, 22   ; set $32
  level_palette_set 31, 21, 25   ; set $33
  level_palette_set 20, 28, 28   ; set $34
  level_palette_set 25, 19, 31   ; set $35
  level_palette_set 30, 26, 18   ; set $36
  level_palette_set 19, 17, 21   ; set $37
  level_palette_set 24, 24, 24   ; set $38
  level_palette_set 29, 31, 27   ; set $39
  level_palette_set 18, 22, 30   ; set $3A
  level_palette_set 23, 29, 17   ; set $3B
  level_palette_set 28, 20, 20   ; set $3C
  level_palette_set 17, 27, 23   ; set $3D
