; The Super Quorvel palette commands: 312A sends entry A of the single-palette
; table, 3144 entry A of the layout palette table, each through its routine of
; bank 17 with that bank mapped, and only when an adapter was found. Without
; one they return at once with A = 0, Z and C clear and B = the entry.
XQV_PALETTES_BANK equ $17

; A = entry number; with an adapter the bank-17 routine at `sender` sends it.
xqv_palette_command macro sender
  ld b, a
  ldh a, (h_xqv_flag)
  and a
  ret z
  ldh a, (h_rom_bank)
  push af
  ld a, XQV_PALETTES_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  call sender
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
  endm

  org $312A
xqv_command:
  xqv_palette_command xqv_single_palette_packet

  org $3144
xqv_packet:
  xqv_palette_command xqv_layout_palette_packet
