; Far calls of the player's stretch of the home bank: each maps a ROM bank,
; calls one routine in it and maps the caller's bank again; A and F return as
; the caller's bank and flags at entry.

; Draws the two sprite records CBC1 and CBC9 of the scene.
  org $0EDC
draw_scene_sprite_pair:
  far_call $02, $4342

; Decodes the tile set at 0C:5909 into 9500-97FF.
  org $0EF0
decode_tiles_0c_5909:
  map_rom_bank $0C
  ld hl, $5909
  call decode_tiles_9500_97ff
  restore_rom_bank
  ret

; The camera follows the pending vertical movement; nothing calls it.
  org $0F07
follow_camera_vertically:
  far_call $27, $526E

; The player's update of one frame.
  org $0F1B
update_player:
  far_call $05, $4000

; The walking state's entry, where the reset to standing goes on.
  org $0F99
start_player_walking:
  far_call $05, $6989
