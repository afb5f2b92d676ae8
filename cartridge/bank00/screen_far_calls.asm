; Far calls of the screens outside the level: the screen loaders of either
; model, tile decoders and a metasprite drawer with the caller's data bank,
; the scene actors and raster effects of bank 14, and single services of banks
; 13, 16, 35, 51 and 55.

; B = the colour model's bank, or its monochrome twin 0x40 above it, then on
; into the far call with the bank in B. F returns as the model test left it.
far_call_by_model macro colour_bank, bank_b_entry
  ldh a, (h_kqv_flag)
  and a
  ld b, colour_bank
  jr nz, bank_b_entry
  ld b, colour_bank + $40
  endm

; The screen graphics loader, the tile-map loader and the family-3 screen.
  org $3C36
load_screen_graphics_for_model:
  far_call_by_model $11, load_screen_graphics_from_bank_b
load_screen_graphics_from_bank_b:
  far_call b, $4000
load_screen_maps_for_model:
  far_call_by_model $12, load_screen_maps_from_bank_b
load_screen_maps_from_bank_b:
  far_call b, $4000
load_family_3_screen_for_model:
  far_call_by_model $15, load_family_3_screen_from_bank_b
load_family_3_screen_from_bank_b:
  far_call b, $4000

; The two-plane tile stream at HL in bank B, into 9000-94FF, 9500-97FF or
; 8A00-8BFF.
decode_screen_tiles_9000:
  far_call b, decode_tiles_9000_94ff
decode_screen_tiles_9500:
  far_call b, decode_tiles_9500_97ff
decode_screen_tiles_8a00:
  far_call b, decode_tiles_8a00_8bff

; The scene's player figure: its set-up (figure B, parameter C) and its routine
; of one frame.
set_up_scene_player:
  far_call $14, $4375
run_scene_player:
  far_call $14, $40C1

; Metasprite h_sprite_frame of the frame-pointer table at HL in bank B.
draw_metasprite_from_bank_b:
  far_call b, draw_metasprite

; The scene actor: loaded (frame table DE, record BC), drawn with the frame
; tables of bank 14 or 2F, and its animation steps: looping (sequence DE,
; length B) or played once, to actor state 0 or B.
load_actor:
  far_call $14, $4411
draw_actor:
  far_call $14, $43C9
draw_actor_from_bank_2f:
  far_call $14, $43DB
loop_actor_from_bank_2f:
  far_call $14, $401D
play_actor_once:
  far_call $14, $403A
play_actor_once_to_state_b:
  far_call $14, $4060
play_actor_once_from_bank_2f:
  far_call $14, $4087
loop_actor:
  far_call $14, $4000

; A bank-14 screen's set-up, and one step of either raster-effect sequence.
set_up_bank_14_screen:
  far_call $14, $4F54
run_raster_sequence:
  far_call $14, $5116
run_raster_sequence_back:
  far_call $14, $51A2

; The window screen, the full tile set 8000-97FF, the sprites of the bank-13
; screens and the level's scene-6 hook, on either model.
  org $3DEE
set_up_window_screen:
  far_call $55, $4042
load_full_tile_set:
  far_call $51, $67BD
update_counter_screen_sprites:
  far_call $13, $4026
run_scene_6_hook:
  far_call $16, $42E7

; The colour model's palette effect w_kqv_effect_request, then the request
; cleared (on either model).
run_colour_effect:
  map_rom_bank $14
  call $6EC7
  xor a
  ld (w_kqv_effect_request), a
  restore_rom_bank
  ret

; The border upload of bank 35 at start-up, and the Super Quorvel commands and
; border of a scene screen.
xqv_upload_border:
  far_call $35, $4000
run_scene_border:
  far_call $14, $5273
