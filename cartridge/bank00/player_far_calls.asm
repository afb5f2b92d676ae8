; Far calls of the player's stretch of the home bank: each maps a ROM bank,
; calls one routine in it and maps the caller's bank again; A and F return as
; the caller's bank and flags at entry.

; Draws the two sprite records CBC1 and CBC9 of the scene.
  org $0EDC
draw_scene_sprite_pair:
  ldh a, (h_rom_bank)
  push af
  ld a, $02
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4342
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; Decodes the tile set at 0C:5909 into 9500-97FF.
  org $0EF0
decode_tiles_0c_5909:
  ldh a, (h_rom_bank)
  push af
  ld a, $0C
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld hl, $5909
  call decode_tiles_9500_97ff
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The camera follows the pending vertical movement; nothing calls it.
  org $0F07
follow_camera_vertically:
  ldh a, (h_rom_bank)
  push af
  ld a, $27
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $526E
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The player's update of one frame.
  org $0F1B
update_player:
  ldh a, (h_rom_bank)
  push af
  ld a, $05
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $4000
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The walking state's entry, where the reset to standing goes on.
  org $0F99
start_player_walking:
  ldh a, (h_rom_bank)
  push af
  ld a, $05
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call $6989
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
