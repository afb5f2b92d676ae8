; The colour model's palette uploads: short routines that write palette data
; through BCPS/BCPD or OCPS/OCPD, each a fixed choice of palette memory, source
; (bank 1C, the bank in w_load_bank, whatever is mapped at HL, or the fade
; buffer in the WRAM bank mapped), first index and count. Those that test the
; model return at once on the monochrome model with A = 0 and Z. A member that
; maps a bank saves h_rom_bank on the stack and returns A = the bank it maps
; back; the others return A = the last byte written. All leave B = 0 and C =
; the data register's low byte; none waits for a PPU mode.

PALETTE_BANK equ $1C

; BG palettes 0-7 from HL in bank 1C; returns A = 0 and SVBK = 0.
  org $2D31
load_bg_palettes_bank_1c:
  return_unless_colour
  write_palettes_from_bank PALETTE_BANK, rBCPS, rBCPD, $80, $40
  xor a
  ldh (rSVBK), a
  ret

; BG palettes 0-7 from HL in bank w_load_bank.
  org $2D56
load_bg_palettes:
  return_unless_colour
  write_palettes_from_bank (w_load_bank), rBCPS, rBCPD, $80, $40
  ret

; BG palettes 0-7 from D000 of the WRAM bank mapped (the fade buffer in bank 3).
  org $2D79
upload_bg_fade_buffer:
  return_unless_colour
  ld hl, w_kqv_fade_buffer
  write_palettes rBCPS, rBCPD, $80, $40
  ret

; B bytes from HL to BCPD at the index the caller has written to BCPS.
  org $2D8E
upload_bg_palette_bytes:
  return_unless_colour
  copy_to_palette rBCPD
  ret

; OBJ palettes 0-7 from D040 of the WRAM bank mapped.
  org $2D9A
upload_obj_fade_buffer:
  return_unless_colour
  ld hl, FADE_OBJ_BUFFER
  write_palettes rOCPS, rOCPD, $80, $40
  ret

; B bytes from HL in bank 1C to BCPD from index h_kqv_pal_index.
  org $2DAF
load_bg_palette_bytes_bank_1c:
  return_unless_colour
  map_rom_bank PALETTE_BANK
  ldh a, (h_kqv_pal_index)
  ldh (rBCPS), a
  copy_to_palette rBCPD
  restore_rom_bank
  ret

; OBJ palettes 0-7 from HL in bank 1C.
  org $2DCF
load_obj_palettes_bank_1c:
  return_unless_colour
  write_palettes_from_bank PALETTE_BANK, rOCPS, rOCPD, $80, $40
  ret

; OBJ palettes 0-7 from HL in bank w_load_bank.
  org $2DF1
load_obj_palettes:
  return_unless_colour
  write_palettes_from_bank (w_load_bank), rOCPS, rOCPD, $80, $40
  ret

; OBJ palettes 0-2 from HL in bank 1C.
  org $2E14
load_obj_palettes_0_2_bank_1c:
  return_unless_colour
  write_palettes_from_bank PALETTE_BANK, rOCPS, rOCPD, $80, $18
  ret

; OBJ palettes 4-7 from HL, whatever is mapped there.
  org $2E36
load_obj_palettes_4_7:
  return_unless_colour
  write_palettes rOCPS, rOCPD, $A0, $20
  ret

; B bytes from HL in bank 1C to OCPD from index h_kqv_pal_index. No model test
; of its own: on the monochrome model it maps bank 1C and back around a call
; that returns at once.
  org $2E48
load_obj_palette_bytes_bank_1c:
  map_rom_bank PALETTE_BANK
  call upload_obj_palette_bytes
  restore_rom_bank
  ret

; B bytes from HL to OCPD from index h_kqv_pal_index.
  org $2E5C
upload_obj_palette_bytes:
  return_unless_colour
  ldh a, (h_kqv_pal_index)
  ldh (rOCPS), a
  copy_to_palette rOCPD
  ret

; B bytes from HL in bank w_load_bank to OCPD from index h_kqv_pal_index.
  org $2E6C
load_obj_palette_bytes:
  return_unless_colour
  map_rom_bank (w_load_bank)
  ldh a, (h_kqv_pal_index)
  ldh (rOCPS), a
  copy_to_palette rOCPD
  restore_rom_bank
  ret

; A level's palettes, set A of bank 1C: its BG palettes, OBJ palette 3 a copy
; of its BG palette 0, and the OBJ palettes 0-2 that go with every set.
  org $3092
load_level_palettes:
  ld b, a
  return_unless_colour
  ld a, b
  call load_bg_palette_set
  call load_level_obj_palettes
  ret

; BG palette set A: the 64 bytes at 1C:4D06 + 64 * A, the product in 16 bits.
; Returns HL at the set's first byte and DE = 64 * A.
  org $309F
load_bg_palette_set:
  ld b, a
  return_unless_colour
  ld hl, palette_sets
  ld d, 0
  ld a, b
  add a
  rl d
  add a
  rl d
  add a
  rl d
  add a
  rl d
  add a
  rl d
  add a
  rl d
  ld e, a
  add hl, de
  push hl
  call load_bg_palettes_bank_1c
  pop hl
  ret

; OBJ palette 3 from the 8 bytes at HL in bank 1C, then OBJ palettes 0-2 from
; 1C:43E8; leaves h_kqv_pal_index = 0x80.
  org $30C4
load_level_obj_palettes:
  ld a, $98
  ldh (h_kqv_pal_index), a
  ld b, 8
  map_rom_bank PALETTE_BANK
  call upload_obj_palette_bytes
  ld hl, level_obj_palettes
  ld a, $80
  ldh (h_kqv_pal_index), a
  ld b, $18
  call upload_obj_palette_bytes
  restore_rom_bank
  ret
