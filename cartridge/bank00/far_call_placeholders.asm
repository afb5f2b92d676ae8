; PLACEHOLDERS of far calls that the player's state changes and the background
; streaming use, in their cartridge form. The routines the player's reach are
; placeholders as well.

; HL = the tile-map address of the streaming position (the row update's).
  org $1359
stream_map_address:
  far_call $0B, $437C

; Spawns the level-placed object of object-map entry DE (template C, nibble B).
  org $37AD
spawn_level_object:
  far_call $3E, $4000

; Move the player B pixels left or right (bank 05), and the pending scroll with
; him.
  org $2A90
move_player_left:
  far_call $05, $7604

  org $2AA4
move_player_right:
  far_call $05, $75ED

; The player enters water: the splash (effect record 3) at the top of the
; block at his position, the water sound, then state 0x16 (bank 05).
  org $2A44
enter_water:
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld a, (w_player_y + 1)
  and $F0
  ldh (h_query_y + 1), a
  ld a, (w_player_x)
  ldh (h_query_x), a
  ld a, (w_player_x + 1)
  ldh (h_query_x + 1), a
  ld b, 3
  call spawn_effect
  xor a
  ld (h_sfx_request), a
  ld a, $0E
  ld (h_sfx_request + 1), a
  far_call $05, $4280
