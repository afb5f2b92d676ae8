; Far calls that the level play state reaches: SCAFFOLDING in the cartridge's
; form for the block query of a chain, and PLACEHOLDERS that return at once
; for the rest. The home bank's far-call work replaces them.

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

; PLACEHOLDERS: the far calls of the level's object map, streaming, objects,
; the player and the record screens.
  org $12AC                   ; the level's object map unpacked again
  ret
  org $1331                   ; 0B:406F, a column at the stream camera
  ret
  org $1345                   ; 0B:43CD, a column's objects
  ret
  org $136D                   ; 0B:4000, the background stream
  ret
  org $2925                   ; 05:41DC, player action state 2
  ret
  org $2A7C                   ; 05:77CA, the view's section
  ret
  org $37FF                   ; 08:66F8, the objects back to the map
  ret
  org $3DEE                   ; 55:4042, the marks screen
  ret
  org $3E02                   ; 51:67BD, the full tile set
  ret
  org $3E16                   ; 13:4026, the marks screen's actors
  ret
  org $3E2A                   ; 16:42E7, the totals screen's actor
  ret

; PLACEHOLDERS: the sub-state steps of the record screens.
SUBSTATE_DELAY_END equ $12
  org $2BA5
next_substate_with_sound:
  ld hl, w_game_substate
  inc (hl)
  xor a
  ld (w_substate_delay), a
  ldh (h_sfx_request), a
  ld a, $C7
  ldh (h_sfx_request + 1), a
  ret

  org $2BB6
count_substate_delay:
  ld hl, w_substate_delay
  inc (hl)
  ld a, (hl)
  cp SUBSTATE_DELAY_END
  ret nz
  ld (hl), 0
  call stop_all_sound
  ld hl, w_game_substate
  inc (hl)
  ret
