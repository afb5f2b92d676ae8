; PLACEHOLDERS of home-bank far calls that the contact routines of bank 01
; reach and that other work builds: stubs of the far-call tables (0877-10D6)
; and the far calls into the player routines of bank 05 (2925-2B58). The
; overhead query, the floor probe and the effect spawn far-call their
; placeholders in banks 20 and 02 as their stubs will; the others return at
; once.

; The form states of bank 24: 0xB3 (24:51FA) and 0xCE/0xCF (24:5BE2).
  org $0877
enter_form_29_landing:
  ret

  org $088B
enter_form_24_landing:
  ret

; The flat form's states 0x85 (24:42F6) and 0x86 (24:440C).
  org $0C0E
enter_flat_form_falling:
  ret

  org $0C22
enter_flat_form_standing:
  ret

; The floor probe under the player (20:459B); its A comes back.
  org $0DCB
probe_floor_under_player:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $459B
  ld b, a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, b
  ret

; The block query at h_query_y/h_query_x in mode 0x80 (20:46C6).
  org $0E0D
query_block_overhead:
  ldh a, (h_rom_bank)
  push af
  ld a, $20
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $46C6
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; An effect of type B at h_query_y/h_query_x (02:40D5).
  org $10D6
spawn_effect:
  ldh a, (h_rom_bank)
  push af
  ld a, $02
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $40D5
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Bank 05's player states: 2 at the top of its arc (05:41DC), 0x16 (05:4280,
; then the animation counter 8), 0x1F with the timer 0x18 (05:6C13), standing
; or action state 5 (05:6DBF), the jumps of states 2 (05:688D), 0x1F
; (05:6C1E) and 7 (05:6C79); and the moves up (05:7632) and down (05:761B) by B.
  org $2925
fall_from_arc_top:
  ret

  org $2A2B
knock_player_down:
  ret

  org $2ACC
move_player_up:
  ret

  org $2AF4
move_player_down:
  ret

  org $2B08
fall_crouched:
  ret

  org $2B1C
stand_or_action_state_5:
  ret

  org $2B30
start_jump:
  ret

  org $2B44
start_crouched_jump:
  ret

  org $2B58
start_state_7_jump:
  ret
