; The characters' metasprites through draw_metasprite, keeping the fill index
; in step. The player and the second sprite take their frames from bank 04,
; which they map around the draw; they return with the caller's bank mapped
; and A and the flags as they were when it was saved. Every origin is the
; position plus the constant, then minus the camera, all modulo 256.

PLAYER_FRAMES_BANK equ $04

; The player at its screen position + (16, 8).
  org $03F7
draw_player:
  include "player_frames.inc"
  ld a, (w_player_screen_y)
  add $10
  ldh (h_sprite_y), a
  ld a, (w_player_screen_x)
  add $08
  ldh (h_sprite_x), a
  jr draw_player_frame

; The player at its screen position + (16, 8) minus the camera.
  org $0419
draw_player_in_view:
  include "player_frames.inc"
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (w_player_screen_y)
  add $10
  sub b
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (w_player_screen_x)
  add $08
  sub b
  ldh (h_sprite_x), a
  jr draw_player_frame

; The player at its raw screen position, unless w_player_sprite_off is set
; (then it returns at once with A = the flag, NZ).
  org $0443
draw_player_unless_off:
  ld a, (w_player_sprite_off)
  and a
  ret nz
  include "player_frames.inc"
  ld a, (w_player_screen_y)
  ldh (h_sprite_y), a
  ld a, (w_player_screen_x)
  ldh (h_sprite_x), a
draw_player_frame:
  ld a, (w_player_frame)
  ldh (h_sprite_frame), a
  ld a, (w_player_attr)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The second sprite minus the camera; also keeps its origin in
; w_second_sprite_screen for contact tests.
  org $0482
draw_second_sprite:
  ldh a, (h_rom_bank)
  push af
  ld a, PLAYER_FRAMES_BANK
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, (w_second_sprite_table)
  ld h, a
  ld a, (w_second_sprite_table + 1)
  ld l, a
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (w_second_sprite_y + 1)
  add $10
  sub b
  ldh (h_sprite_y), a
  ld (w_second_sprite_screen), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (w_second_sprite_x + 1)
  add $08
  sub b
  ldh (h_sprite_x), a
  ld (w_second_sprite_screen + 1), a
  ld a, (w_second_sprite_frame)
  ldh (h_sprite_frame), a
  ld a, (w_second_sprite_attr)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret

; The sprite in w_camera_sprite minus the camera, with the frame table at HL
; in the bank the caller mapped.
  org $2825
draw_camera_sprite:
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (w_camera_sprite)
  add $10
  sub b
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (w_camera_sprite + 1)
  add $08
  sub b
  ldh (h_sprite_x), a
  ld a, (w_camera_sprite + 2)
  ldh (h_sprite_frame), a
  ld a, (w_camera_sprite + 3)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  ret
