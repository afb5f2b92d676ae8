; Far calls that the level play state reaches: SCAFFOLDING in the cartridge's
; form on the level's path (the card, the level start, the steps after the
; level, the block query of a chain), and PLACEHOLDERS that return at once
; for the rest. The home bank's far-call work replaces them.

; SCAFFOLDING: far call 22:4000, the card's set-up.
  org $109A
far_call_card_setup:
  ldh a, (h_rom_bank)
  push af
  ld a, $22
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; SCAFFOLDING: far call 22:40CB, the card's step.
  org $10AE
far_call_card_step:
  ldh a, (h_rom_bank)
  push af
  ld a, $22
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $40CB
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; SCAFFOLDING: far call 0A:4079, the level start.
  org $10EA
far_call_level_start:
  ldh a, (h_rom_bank)
  push af
  ld a, $0A
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4079
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; SCAFFOLDING: far call 21:4E06, the save screen's marks.
  org $0BD2
far_call_save_marks:
  ldh a, (h_rom_bank)
  push af
  ld a, $21
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4E06
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; SCAFFOLDING: far call 21:5131, the wait after the save.
  org $0B68
far_call_save_wait:
  ldh a, (h_rom_bank)
  push af
  ld a, $21
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $5131
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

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

; PLACEHOLDERS: the far calls of the screens, the level's loaders, streaming,
; objects, effects and the player.
  org $06BD                   ; 24:41AE, the player's looping tally frames
  ret
  org $06D1                   ; 01:770A, the completion marks
  ret
  org $06E5                   ; 21:5243, the chart's VBlank handler
  ret
  org $070D                   ; 01:639E, the save screen's map
  ret
  org $0785                   ; 08:7198, the object slots reset
  ret
  org $07D7                   ; 26:4029, a scene's bit
  ret
  org $08C7                   ; 21:66E6, the save screen's VBlank handler
  ret
  org $08DB                   ; tiles decoded from bank w_load_bank
  ret
  org $0954                   ; 21:51A2, the overview map's records
  ret
  org $097C                   ; 21:4CB3, the overview map's set-up
  ret
  org $0A38                   ; 20:4794, the level's tile behaviours
  ret
  org $0A60                   ; 21:671E, the chart's sprites
  ret
  org $0B28                   ; 02:4080 and 02:40A3, the chart's maps
  ret
  org $0CB3                   ; 26:4114, scene record 1 drawn
  ret
  org $0CC7                   ; 26:40FE, scene record 3 drawn
  ret
  org $0CDB                   ; the level's picture at 8FA0
  ret
  org $0FAD                   ; 02:424E, the level's song
  ret
  org $0FC1                   ; 02:4107 and 24:5400, the effects
  ret
  org $1010                   ; 21:6643, the level screen restored
  ret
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
