; Far calls 0FAD-10FD, back to back: the level's song, the effect records and
; the player effect, the handlers of game states 4 and 5, the level graphics
; and animated tiles, a metasprite of bank 2F, the screen of game state 3's
; steps 9 and 11, effect spawns and the level start.

  org $0FAD
set_level_song:
  far_call $02, $424E

; The effect records (bank 02), then the player effect (bank 24): the second
; far call saves the caller's bank, just mapped again, once more.
  org $0FC1
update_effects:
  map_rom_bank $02
  call $4107
  restore_rom_bank
  far_call $24, $5400

; An action state entry of the player; nothing calls it.
  org $0FE8
enter_player_action_94:
  far_call $24, $47E1

; Game state 5, the level's graphics reload, game state 4.
  org $0FFC
run_game_state_5:
  far_call $21, $4A3E
  org $1010
reload_level_graphics:
  far_call $21, $6643
  org $1024
run_game_state_4:
  far_call $13, $4000

; The animated tile frame w_anim_tiles_page, unless the animated tiles are off:
; from bank 0B on the colour model, bank 4B on the monochrome model.
  org $1038
load_anim_tiles:
  ld a, (w_anim_tiles_delay)
  and a
  ret z
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  far_call $4B, $4000
.colour:
  far_call $0B, $58DE

; A metasprite drawn with the frame-pointer table at w_sprite_table_ptr of bank
; 2F (high byte first).
  org $106A
draw_bank2f_metasprite:
  map_rom_bank $2F
  ld a, (w_sprite_table_ptr)
  ld h, a
  ld a, (w_sprite_table_ptr + 1)
  ld l, a
  call draw_metasprite
  restore_rom_bank
  ret

; A step of the player animation; nothing calls it.
  org $1086
step_player_animation_by_counter:
  far_call $05, $7068

; Steps 9 and 11 of game state 3: a screen of bank 22.
  org $109A
set_up_screen_22:
  far_call $22, $4000
  org $10AE
run_screen_22:
  far_call $22, $40CB

; Effect records of type B spawned (the first after a far call of bank 27).
  org $10C2
spawn_effect_after_27_5de6:
  far_call $02, $40D2
  org $10D6
spawn_effect:
  far_call $02, $40D5

; The level start: the level header and the loaders of the level's data.
  org $10EA
start_level:
  far_call $0A, $4079
