; Sends the Super Quorvel command A through 17:4000, with bank 17 mapped,
; when one was detected; else returns at once with A = 0, Z and B = A.
XQV_COMMANDS_BANK equ $17

  org $312A
xqv_command:
  ld b, a
  ldh a, (h_xqv_flag)
  and a
  ret z
  ldh a, (h_rom_bank)
  push af
  ld a, XQV_COMMANDS_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
