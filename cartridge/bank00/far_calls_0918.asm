; Far calls 0918-0CDA, back to back but for the return to the level at 09A4:
; player state changes and action states, the scene's sprites, the progress
; bits and counters, the handlers of game state 10 and the step lists' wait
; and timed steps.

; Player state changes of bank 05 that the tile behaviours of bank 20 call.
  org $0918
set_player_state_30:
  far_call $05, $59B4
  org $092C
set_player_state_2f:
  far_call $05, $581E
  org $0940
set_player_state_2d:
  far_call $05, $589A

; Animation of the scene sprites, and a screen set-up step, of bank 21.
  org $0954
step_scene_sprite_animation:
  far_call $21, $51A2
  org $0968
toggle_scene_sprite_frame:
  far_call $21, $51E2
  org $097C
set_up_screen_21_4cb3:
  far_call $21, $4CB3

; Game state 10.
  org $0990
run_game_state_10:
  far_call $13, $400E

; Player state changes of bank 01; nothing calls the third.
  org $09C0
set_player_state_23:
  far_call $01, $54CD
  org $09D4
set_player_state_4_with_sound:
  far_call $01, $431A
  org $09E8
set_player_state_4:
  far_call $01, $4326

; The player's action states 0x80 and above.
  org $09FC
run_player_action_state:
  far_call $24, $4000

; The player moved B pixels along X (B passes through).
  org $0A10
move_player_x_left:
  far_call $05, $760B
  org $0A24
move_player_x_right:
  far_call $05, $75F4

; Selects the tile behaviours of the level.
  org $0A38
select_tile_behaviours:
  far_call $20, $4794

; Counts progress, and the checks of progress mode 2.
  org $0A4C
count_progress:
  far_call $27, $5FC7
  org $0A60
check_progress_mode_2:
  far_call $21, $671E

; Draw the scene's sprite records with the metasprites of bank 02.
  org $0A74
draw_scene_record_1:
  far_call $02, $42CB
  org $0A88
draw_scene_record_3:
  far_call $02, $42DB
  org $0A9C
draw_scene_record_4:
  far_call $02, $42E3
  org $0AB0
draw_scene_record_5:
  far_call $02, $42EB
  org $0AC4
draw_scene_record_6:
  far_call $02, $42F3
  org $0AD8
draw_scene_record_7:
  far_call $02, $42FB
  org $0AEC
draw_scene2_record_0:
  far_call $02, $4303
  org $0B00
draw_scene2_record_1:
  far_call $02, $430B
  org $0B14
draw_scene_record_0_blinking:
  far_call $02, $42BC

; The maps of a screen whose graphics live in bank 02, then on the colour model
; its BG and OBJ palettes, which the palette loaders read from bank w_load_bank.
  org $0B28
load_bank02_screen_maps:
  map_rom_bank $02
  call $4080                  ; the map at 9800
  call $40A3                  ; the map at 9C00
  restore_rom_bank
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, $02
  ld (w_load_bank), a
  ld hl, $4000
  call load_bg_palettes
  ld hl, $4040
  call load_obj_palettes
  ret

; The checksum of the progress record (HL in, DE out).
  org $0B54
sum_progress:
  far_call $21, $5233

; The step lists' wait for a button.
  org $0B68
wait_for_button_step:
  far_call $21, $5131

; Set the level's bits in the progress bits; the bit of w_level_bits4 only
; below stage code 0x51.
  org $0B7C
set_level_bit2:
  far_call $26, $403F
  org $0B90
set_level_bit1:
  far_call $26, $4044

; Skipped from stage code 0x51 on; the flags of that comparison travel with A.
  org $0BA4
set_level_bit4:
  ld a, (w_stage_code)
  cp $51
  ret nc
  far_call $26, $403A
  org $0BBE
set_alt_level_bit3:
  far_call $26, $4032

; The step lists' timed step.
  org $0BD2
run_timed_step:
  far_call $21, $4E06

; Level-end bookkeeping, and the status line of progress values.
  org $0BE6
keep_level_end:
  far_call $26, $406A
  org $0BFA
draw_progress_status_line:
  far_call $27, $537D

; Player action states 0x85 and 0x86, and a state change of bank 01.
  org $0C0E
enter_player_action_85:
  far_call $24, $42F6
  org $0C22
enter_player_action_86:
  far_call $24, $440C
  org $0C36
set_player_state_84:
  far_call $01, $46EE

; Takes counter units for a hit, then starts the countdown of bank 05's player
; code again from 0xC0.
  org $0C4A
lose_counter_units:
  map_rom_bank $01
  call $5380
  restore_rom_bank
  ld a, $C0
  ld (w_player_countdown), a
  ret

; The scene's sprite records animated and drawn with the tables of bank 26, and
; the level's RAM interrupt handlers of bank 27.
  org $0C63
step_scene_record_2:
  far_call $26, $4000
  org $0C77
draw_scene_record_2_26:
  far_call $26, $4106
  org $0C8B
install_level_vblank_handler:
  far_call $27, $552C
  org $0C9F
build_level_interrupt_handlers:
  far_call $27, $5580
  org $0CB3
draw_scene_record_1_26:
  far_call $26, $4114
  org $0CC7
draw_scene_record_3_26:
  far_call $26, $40FE
