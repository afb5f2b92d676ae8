; Far calls 052C-0917, back to back: the save data's validation at start-up,
; the handlers of game states 0, 6, 9, 11, 12 and 16, screen loaders, the
; scrolling renderers, the run-length and two-plane decoders with the bank in
; w_load_bank, and player and object routines.

; The save data's validation at start-up.
  org $052C
validate_save_data:
  far_call $21, $60B0

; Game state 9: the screen module of bank 40.
  org $0540
run_game_state_9:
  far_call $40, $4000

; Monochrome model: a tile map decoded into 9800.
  org $0554
decode_mono_tile_map_9800:
  far_call $62, $4000

; The run-length decoder (HL into BC) with the data bank w_load_bank mapped.
  org $0568
decode_bytes_from_load_bank:
  far_call (w_load_bank), decode_run_length

; Monochrome model: a tile map decoded into 9C00.
  org $057D
decode_mono_tile_map_9c00:
  far_call $61, $4000

; A set-up from the level's row of a table of bank 01.
  org $0591
set_up_level_from_table:
  far_call $01, $76C5

; Processes each set bit of the per-level flags.
  org $05A5
process_level_flag_bits:
  far_call $01, $74D3

; The scrolling background renderers of bank 01.
  org $05B9
render_scrolling_background_1:
  far_call $01, $63F0
  org $05CD
render_scrolling_background_2:
  far_call $01, $68AE
  org $05E1
render_scrolling_background_3:
  far_call $01, $6D84
  org $05F5
render_scrolling_background_4:
  far_call $01, $7114

; A player state routine; nothing calls this stub.
  org $0609
run_player_state_routine:
  far_call $05, $6A85

; Draws the sprite record at CBC1.
  org $061D
draw_sprite_record_cbc1:
  far_call $26, $411C

; Steps 18 and 22 of game state 16: the save screen, then the journaled save.
  org $0631
set_up_save_screen:
  far_call $27, $48CF
  org $0645
save_progress:
  far_call $27, $4948

; Screen set-ups of bank 3F.
  org $0659
set_up_screen_3f_645d:
  far_call $3F, $645D
  org $066D
set_up_screen_3f_6485:
  far_call $3F, $6485

; Advances the game state by one.
  org $0681
advance_game_state:
  far_call $01, $4052

; Game states 16 and 6.
  org $0695
run_game_state_16:
  far_call $28, $4000
  org $06A9
run_game_state_6:
  far_call $25, $4000

; The player's animation step.
  org $06BD
step_player_animation:
  far_call $24, $41AE

; Runs four routines of bank 01 in turn.
  org $06D1
run_bank01_updates:
  far_call $01, $770A

; Copies a VBlank handler of bank 21 to w_vblank_handler.
  org $06E5
install_vblank_handler_21_524f:
  far_call $21, $5243

; Screen loaders of bank 01.
  org $06F9
load_screen_01_6375:
  far_call $01, $6375
  org $070D
load_screen_01_639e:
  far_call $01, $639E
  org $0721
load_screen_01_63c7:
  far_call $01, $63C7
  org $0735
load_screen_01_62f4:
  far_call $01, $62F4
  org $0749
load_screen_01_631d:
  far_call $01, $631D
  org $075D
load_screen_01_6346:
  far_call $01, $6346

; Resets of the object system.
  org $0771
reset_object_system:
  far_call $08, $7181
  org $0785
reset_object_system_keeping_c113:
  far_call $08, $7198

; Computes the progress totals.
  org $0799
total_progress:
  far_call $27, $608B

; Tests the level's bit in w_level_bits2: the answer comes back in A and B.
  org $07AD
test_level_bit2:
  far_call_keep_a $21, $65E8

; Game states 12 and 11.
  org $07C3
run_game_state_12:
  far_call $27, $4D73

; Sets the bit of the selected scene.
  org $07D7
set_scene_bit:
  far_call $26, $4029
  org $07EB
run_game_state_11:
  far_call $16, $42CC

; A player state change.
  org $07FF
set_player_state_34:
  far_call $05, $5C5B

; The LCD-STAT split: its set-up and its per-frame update.
  org $0813
set_up_stat_split:
  far_call $21, $6245
  org $0827
update_stat_split:
  far_call $21, $6490

; Screen loaders of bank 22.
  org $083B
load_screen_22_42e9:
  far_call $22, $42E9
  org $084F
load_screen_22_427d:
  far_call $22, $427D

; Game state 0.
  org $0863
run_game_state_0:
  far_call $21, $4000

; Player action routines, reached by jumps from bank 01.
  org $0877
run_player_action_5be2:
  far_call $24, $5BE2
  org $088B
run_player_action_51fa:
  far_call $24, $51FA

; Copies the level's two tile rows into the BG map at 9C00.
  org $089F
copy_level_tile_rows:
  far_call $22, $41F0

; Copy VBlank handlers of bank 21 to w_vblank_handler.
  org $08B3
install_vblank_handler_21_66bb:
  far_call $21, $66AF
  org $08C7
install_vblank_handler_21_66f2:
  far_call $21, $66E6

; The two-plane tile decoder (HL to 8000-97FF) with the data bank w_load_bank mapped.
  org $08DB
decode_tiles_from_load_bank:
  far_call (w_load_bank), decode_tiles_8000_97ff

; Player state changes; nothing calls the first.
  org $08F0
set_player_state_58e9:
  far_call $05, $58E9
  org $0904
set_player_state_2c:
  far_call $05, $58F2
