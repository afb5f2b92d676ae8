; PLACEHOLDERS of far calls that the player's state changes use, in their
; cartridge form: each maps the routine's bank, calls it and maps the caller's
; bank again. The routines they reach are placeholders as well.

; Takes counter units for a hit (01:5380), then starts the countdown of bank
; 05's player code.
  org $0C4A
lose_counter_units:
  ldh a, (h_rom_bank)
  push af
  ld a, $01
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $5380
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, $C0
  ld (w_player_countdown), a
  ret

; The collision probes of bank 20: the probe's answer comes back in A and B
; (0: free).
  org $0D31
probe_right_side:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4011
  ld b, a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  ret

  org $0D47
probe_left_side:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4089
  ld b, a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  ret

; Whether the player's box meets a block of the level map.
  org $0D73
check_player_head:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4186
  ld b, a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  ret

; Move the player B pixels left or right (bank 05), and the pending scroll with
; him.
  org $2A90
move_player_left:
  ldh a, (h_rom_bank)
  push af
  ld a, $05
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $7604
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

  org $2AA4
move_player_right:
  ldh a, (h_rom_bank)
  push af
  ld a, $05
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $75ED
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
