; A cartridge whose frames are spent drawing sprites, as a game's are: forty
; 8x16 sprites in eight rows put five sprites on 128 of the 144 lines, and
; every frame they move right at four speeds, wrapping within the screen. The
; CPU halts until VBlank, copies the sprites to OAM by DMA and moves them. The
; benchmark runs it on both models.

IE equ $FF
LCDC equ $40
DMA equ $46
BGP equ $47
OBP0 equ $48
OBP1 equ $49

w_oam equ $C100            ; the OAM copy, page aligned for the OAM DMA
dma_routine equ $FF80      ; run from HRAM: the CPU reaches nothing else meanwhile

  org $0040
  jp vblank

  org $0100
  nop
  jp start

  org $0143
  db $80                   ; runs on both models, in colour on the colour model

  org $0150
start:
  di
  ld sp, $DFFF
  xor a
  ldh (LCDC), a            ; the post-boot state is in VBlank
  ld hl, $8000             ; 256 tiles of a byte sequence
  ld bc, $1000
  ld d, $5A
.tiles:
  ld a, d
  add a, $3B
  rlca
  ld d, a
  ld (hl+), a
  dec bc
  ld a, b
  or c
  jr nz, .tiles
  ld hl, $9800             ; the map: tile numbers in order
  ld bc, $0400
.map:
  ld a, l
  ld (hl+), a
  dec bc
  ld a, b
  or c
  jr nz, .map
  ld hl, w_oam
  ld de, sprite_table
  ld b, 160
  call copy_bytes
  ld hl, dma_routine
  ld de, dma_code
  ld b, dma_code_end - dma_code
  call copy_bytes
  ld a, $E4
  ldh (BGP), a
  ldh (OBP0), a
  ld a, $1B
  ldh (OBP1), a
  ld a, $01
  ldh (IE), a              ; VBlank only
  ld a, $97
  ldh (LCDC), a            ; LCD, unsigned tiles, 8x16 sprites, sprites, background
  ei
.idle:
  halt
  jr .idle

; b bytes (1-255) from de to hl.
copy_bytes:
  ld a, (de)
  inc de
  ld (hl+), a
  dec b
  jr nz, copy_bytes
  ret

dma_code:
  ldh (DMA), a
  ld a, 40
.wait:
  dec a
  jr nz, .wait
  ret
dma_code_end:

vblank:
  push af
  push bc
  push hl
  ld a, high(w_oam)
  call dma_routine
  ld hl, w_oam + 1         ; X of entry 0
  ld c, 0
.move:
  ld a, c
  and $03
  inc a
  add a, (hl)
  cp 168
  jr c, .on_screen
  sub 160
.on_screen:
  ld (hl), a
  ld a, l
  add a, 4
  ld l, a
  inc c
  ld a, c
  cp 40
  jr nz, .move
  pop hl
  pop bc
  pop af
  reti

; Y + 16, X + 8, tile, attributes (priority, OBP1 and colour palettes mixed).
sprite_table:
  db 16, 8, $00, $00, 16, 40, $06, $13, 16, 72, $0C, $06, 16, 104, $12, $11, 16, 136, $18, $04
  db 34, 14, $1E, $17, 34, 46, $24, $12, 34, 78, $2A, $85, 34, 110, $30, $90, 34, 142, $36, $83
  db 52, 20, $3C, $96, 52, 52, $42, $91, 52, 84, $48, $84, 52, 116, $4E, $97, 52, 148, $54, $02
  db 70, 26, $5A, $15, 70, 58, $60, $10, 70, 90, $66, $03, 70, 122, $6C, $16, 70, 154, $72, $01
  db 88, 32, $78, $14, 88, 64, $7E, $87, 88, 96, $84, $82, 88, 128, $8A, $95, 88, 160, $90, $80
  db 106, 38, $96, $93, 106, 70, $9C, $86, 106, 102, $A2, $01, 106, 134, $A8, $14, 106, 166, $AE, $07
  db 124, 44, $B4, $12, 124, 76, $BA, $05, 124, 108, $C0, $00, 124, 140, $C6, $13, 124, 172, $CC, $86
  db 142, 50, $D2, $91, 142, 82, $D8, $84, 142, 114, $DE, $97, 142, 146, $E4, $92, 142, 178, $EA, $85
