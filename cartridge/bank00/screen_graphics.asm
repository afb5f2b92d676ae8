; The screen graphics: the tiles 8000-89FF from bank 23 (colour model) or 63
; (monochrome), a copy of 8000-83FF in w_saved_tiles and the alternate set
; w_tileset_select in w_alt_tileset; w_alt_tileset_active picks which of the
; two goes back to 8000-83FF. Each loader returns with the caller's ROM bank
; mapped again and A = its number. The WRAM blocks are in whatever bank SVBK
; selects.

KQV_GRAPHICS_BANK equ $23
NQV_GRAPHICS_BANK equ $63
KQV_TILES_BANK1 equ $48C1     ; bank 23, into VRAM bank 1
KQV_TILES equ $4000           ; bank 23, into VRAM bank 0
NQV_TILES equ $4000           ; bank 63
KQV_TILE_BLOCK equ $4D32      ; bank 23

  org $1FD4
load_screen_graphics:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ldh a, (h_rom_bank)
  push af
  ld a, NQV_GRAPHICS_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld hl, NQV_TILES
  call decode_tiles_8000_89ff
  ld hl, $8000
  ld de, w_saved_tiles
  ld bc, $0400
  call copy_bytes
  call unpack_alt_tileset_63
  call write_back_tileset
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
.colour:
  ldh a, (h_rom_bank)
  push af
  ld a, KQV_GRAPHICS_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, 1
  ldh (rVBK), a
  ld hl, KQV_TILES_BANK1
  call decode_tiles_8000_89ff
  xor a
  ldh (rVBK), a
  ld hl, KQV_TILES
  call decode_tiles_8000_89ff
  ld hl, $8000
  ld de, w_saved_tiles
  ld bc, $0400
  call copy_bytes
  call unpack_alt_tileset_23
  call write_back_tileset
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Alternate set 1 of bank 23, active, on both models.
  org $2038
load_alt_tileset_1:
  ldh a, (h_rom_bank)
  push af
  ld a, KQV_GRAPHICS_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_tileset_select), a
  call unpack_alt_tileset_23
  call write_back_tileset
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Set w_tileset_select (0-16; 0, 15 and 16 load nothing) of bank 23, which the
; caller maps, into w_alt_tileset.
  org $2057
unpack_alt_tileset_23:
  ld a, (w_tileset_select)
  rst $28
  dw .none, .set_1, .set_2, .set_3, .set_4, .set_5, .set_6, .set_7
  dw .set_8, .set_9, .set_10, .set_11, .set_12, .set_13, .set_14, .none_after_jump
  dw .none_after_jump
.none_after_jump:
  jr .none
.none:
  ret
.set_1:
  ld hl, $578C
  jr decode_alt_tileset_and_return
.set_2:
  ld hl, $59FD
  jr decode_alt_tileset_and_return
.set_3:
  ld hl, $559B
  jr decode_alt_tileset_and_return
.set_4:
  ld hl, $5EDF
  jr decode_alt_tileset_and_return
.set_5:
  ld hl, $6280
  jr decode_alt_tileset_and_return
.set_6:
  ld hl, $5BC6
  jr decode_alt_tileset_and_return
.set_7:
  ld hl, $6609
  jr decode_alt_tileset_and_return
.set_8:
  ld hl, $695A
  jr decode_alt_tileset_and_return
.set_9:
  ld hl, $6B7B
  jr decode_alt_tileset_and_return
.set_10:
  ld hl, $6EB4
  jr decode_alt_tileset_and_return
.set_11:
  ld hl, $7225
  jr decode_alt_tileset_and_return
.set_12:
  ld hl, $7336
  jr decode_alt_tileset_and_return
.set_13:
  ld hl, $7617
  jr decode_alt_tileset_and_return
.set_14:
  ld hl, $78F8
decode_alt_tileset_and_return:
  call decode_alt_tileset
  ret

; The tile block 23:4D32 into 8000-89FF of the VRAM bank VBK selects.
  org $20C8
load_tile_block:
  ldh a, (h_rom_bank)
  push af
  ld a, KQV_GRAPHICS_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld hl, KQV_TILE_BLOCK
  call decode_tiles_8000_89ff
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; As unpack_alt_tileset_23, for bank 63.
  org $20DF
unpack_alt_tileset_63:
  ld a, (w_tileset_select)
  rst $28
  dw unpack_alt_tileset_23.none, .set_1, .set_2, .set_3, .set_4, .set_5, .set_6, .set_7
  dw .set_8, .set_9, .set_10, .set_11, .set_12, .set_13, .set_14
  dw unpack_alt_tileset_23.none_after_jump, unpack_alt_tileset_23.none_after_jump
.set_1:
  ld hl, $4B42
  jr decode_alt_tileset_and_return
.set_2:
  ld hl, $4DCB
  jr decode_alt_tileset_and_return
.set_3:
  ld hl, $4931
  jr decode_alt_tileset_and_return
.set_4:
  ld hl, $52C5
  jr decode_alt_tileset_and_return
.set_5:
  ld hl, $568E
  jr decode_alt_tileset_and_return
.set_6:
  ld hl, $4FA4
  jr decode_alt_tileset_and_return
.set_7:
  ld hl, $5A0F
  jr decode_alt_tileset_and_return
.set_8:
  ld hl, $5D68
  jr decode_alt_tileset_and_return
.set_9:
  ld hl, $5F91
  jr decode_alt_tileset_and_return
.set_10:
  ld hl, $6302
  jr decode_alt_tileset_and_return
.set_11:
  ld hl, $668B
  jr decode_alt_tileset_and_return
.set_12:
  ld hl, $679C
  jr decode_alt_tileset_and_return
.set_13:
  ld hl, $6A85
  jp decode_alt_tileset_and_return
.set_14:
  ld hl, $6D76
  jp decode_alt_tileset_and_return

; 8000-83FF = w_alt_tileset while it is active, else w_saved_tiles. Returns
; HL past the source, DE = 8400, BC = 0, A = the last byte.
  org $214D
write_back_tileset:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .alt
  ld hl, w_saved_tiles
  jr .copy
.alt:
  ld hl, w_alt_tileset
.copy:
  ld de, $8000
  ld bc, $0400
  call copy_bytes
  ret
