; Far calls of the level and of the game states that the state table of bank
; 01 enters; A and F return as the caller's bank and flags at entry.

; The object pass of bank 01.
  org $13B9
run_object_pass:
  ldh a, (h_rom_bank)
  push af
  ld a, $01
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $5536
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The objects' update of one frame, unless they are halted.
OBJECTS_HALTED equ 2
  org $165C
update_objects:
  xor a
  ld (w_probe_result), a
  ld a, (w_object_halt)
  cp OBJECTS_HALTED
  ret z
update_objects_now:
  ldh a, (h_rom_bank)
  push af
  ld a, $08
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $550A
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Game state 1: the level-selection map.
  org $167A
run_level_map_screen:
  ldh a, (h_rom_bank)
  push af
  ld a, $21
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $684B
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Leaves the level for game state 2.
  org $168E
leave_level_for_state2:
  ldh a, (h_rom_bank)
  push af
  ld a, $21
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $696E
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Game states 2 and 7: the scene screens.
  org $16A2
run_scene_screens:
  ldh a, (h_rom_bank)
  push af
  ld a, $09
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Game state 3: the level.
  org $16B6
run_level:
  ldh a, (h_rom_bank)
  push af
  ld a, $27
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
