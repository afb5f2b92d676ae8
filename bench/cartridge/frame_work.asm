; A cartridge that spends its frames the way a game does, in code that runs from
; ROM: loops over tables, copies, arithmetic, calls, routines in other banks
; reached through a far-call stub, and a VBlank interrupt every frame. The
; benchmark runs it interpreted and translated.

ROM_BANK_REGISTER equ $2100
IE equ $FF
LCDC equ $40

h_rom_bank equ $FFA4       ; the bank mapped at 4000, as the far calls keep it
w_frames equ $C000         ; frames counted by the VBlank handler
w_vblank_done equ $C001
w_sum equ $C002            ; two bytes
w_products equ $C010       ; 16 words
w_buffer equ $C100         ; 256 bytes
w_lookups equ $C200        ; 256 bytes

  org $0040
  jp vblank

  org $0100
  nop
  jp start

  org $0147
  db $19, $01, $00         ; PXR5, 64 KiB, no RAM

  org $0150
start:
  di
  ld sp, $DFFF
  ld a, 1
  ldh (h_rom_bank), a
  ld (ROM_BANK_REGISTER), a
  xor a
  ld (w_frames), a
  ld a, $01
  ldh (IE), a              ; VBlank only
  ei
main_loop:
  xor a
  ld (w_vblank_done), a
  call frame_work
.wait:
  halt
  ld a, (w_vblank_done)
  or a
  jr z, .wait
  jr main_loop

vblank:
  push af
  push hl
  ld hl, w_frames
  inc (hl)
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop af
  reti

frame_work:
  call sum_table
  call copy_table
  call multiply_all
  ld a, 1
  call far_call
  ld a, 2
  call far_call
  ld a, 3
  call far_call
  ret

; w_sum = the sum of the 256 table bytes, each mixed with its index.
sum_table:
  ld hl, table
  ld de, 0
  ld b, 0
.next:
  ld a, (hl+)
  xor b
  add a, e
  ld e, a
  ld a, d
  adc a, 0
  ld d, a
  inc b
  jr nz, .next
  ld a, e
  ld (w_sum), a
  ld a, d
  ld (w_sum + 1), a
  ret

; The table into w_buffer, byte by byte.
copy_table:
  ld hl, table
  ld de, w_buffer
  ld b, 0
.next:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .next
  ret

; w_products[i] = table[i] * table[i + 16] for i = 0..15.
multiply_all:
  ld hl, table
  ld de, w_products
  ld c, 16
.next:
  push bc
  ld a, (hl)
  ld b, a
  push hl
  ld bc, 16
  add hl, bc
  ld c, (hl)
  ld b, a
  call multiply
  ld a, l
  ld (de), a
  inc de
  ld a, h
  ld (de), a
  inc de
  pop hl
  inc hl
  pop bc
  dec c
  jr nz, .next
  ret

; hl = b * c, by shifts and adds.
multiply:
  ld hl, 0
  ld a, b
  ld b, 0
.bit:
  srl a
  jr nc, .skip
  add hl, bc
.skip:
  sla c
  rl b
  or a
  jr nz, .bit
  ret

; Calls 4000 in bank A and maps the caller's bank again.
far_call:
  ld b, a
  ldh a, (h_rom_bank)
  push af
  ld a, b
  ldh (h_rom_bank), a
  ld (ROM_BANK_REGISTER), a
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK_REGISTER), a
  ret

  org $0400
table:
  db $3A, $91, $07, $C4, $5E, $22, $F0, $18, $6D, $B3, $49, $8C, $11, $E7, $75, $2F
  db $A8, $04, $D9, $63, $1C, $9E, $57, $C1, $38, $F4, $8A, $26, $6B, $0D, $B7, $52
  ds 224, $5A

; Bank 1: runs the bytes of w_buffer through a lookup table into w_lookups.
  bank 1
  org $4000
  ld hl, w_buffer
  ld de, w_lookups
.next:
  ld a, (hl+)
  push hl
  ld h, high(lookup)
  ld l, a
  ld a, (hl)
  pop hl
  ld (de), a
  inc e
  jr nz, .next
  ret

  org $4100
lookup:
  ds 256, $A5

; Bank 2: a checksum of its 512 table bytes in de.
  bank 2
  org $4000
  ld hl, checksum_table
  ld de, 0
  ld bc, 512
.next:
  ld a, (hl+)
  add a, e
  ld e, a
  jr nc, .no_carry
  inc d
.no_carry:
  dec bc
  ld a, b
  or c
  jr nz, .next
  ret

  org $4100
checksum_table:
  ds 512, $3C

; Bank 3: counts the set bits of w_lookups.
  bank 3
  org $4000
  ld hl, w_lookups
  ld de, 0
.byte:
  ld a, (hl+)
  ld b, 8
.bit:
  rlca
  jr nc, .clear
  inc de
.clear:
  dec b
  jr nz, .bit
  ld a, l
  or a
  jr nz, .byte
  ret
