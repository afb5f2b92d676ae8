; Far calls: map a ROM bank, call a routine in it, map the caller's bank again.
; A and F return as the caller's bank and flags at entry.

; The save data's validation at start-up.
  org $052C
validate_save_data:
  ldh a, (h_rom_bank)
  push af
  ld a, $21
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $60B0
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
