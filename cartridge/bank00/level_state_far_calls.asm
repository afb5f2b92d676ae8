; Far calls that the level play state reaches: SCAFFOLDING in the cartridge's
; form for the block query of a chain, and a PLACEHOLDER that returns at once
; for the object map's unpacking.

; SCAFFOLDING: far call 20:4778, the block query of a chain's next cell.
  org $12F9
far_call_block_query:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4778
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; PLACEHOLDER: the far call of the level's object map.
  org $12AC                   ; the level's object map unpacked again
  ret
