; The first-screen loader of every scene: a blank screen with the LCD off,
; the scene screen's graphics, the line-interrupt handler, the progress
; totals, the fade targets and the opening effect's parameters, then the
; placing of the scene's figures by scene and screen, a split preset and the
; common end.

FIRST_SCREEN_FAMILY equ 1
FIRST_SCREEN_SONG equ $012C
COLOUR_EFFECT_FIRST_SCREEN equ 1
OPENING_EFFECT_COUNT equ $28

  org $66EB
load_first_scene_screen:
  call switch_lcd_off
  call prepare_scene_screen
  ld a, FIRST_SCREEN_FAMILY
  ld (w_screen_family), a
  call load_screen_graphics_for_model
  call load_screen_maps_for_model
  call install_sequencer_stat_handler
  call total_progress
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  ld a, OPENING_EFFECT_COUNT
  ld (w_split_effect_count), a
  ld a, 1
  ld (w_split_effect_speed), a
  xor a
  ld (w_split_effect_shift), a
  ld a, 1
  ld (w_scene_busy), a
  ld (w_raster_mode), a
  ; The Super Quorvel command and the scene dispatch stand at their fixed
  ; addresses, past bytes that nothing runs.
  jr .command

  org $6730
.command:
  call send_screen_xqv_command
  ld a, (w_scene_select)
  dec a
  rst $28
  dw place_scene_1, place_scene_2, place_scene_3, place_scene_4, place_scene_5, place_scene_6

place_scene_1:
  ld a, (w_screen_step)
  rst $28
  dw place_scene_1_screen_0, place_scene_1_screen_1
place_scene_1_screen_0:
  call preset_split_48_scroll_90
  jp finish_first_screen_load
place_scene_1_screen_1:
  ld a, 1
  ld (w_actor3_follow), a
  scene_actor_at w_scene_actor_7, $3C, $E8
  scene_actor_at w_scene_actor_8, $40, $D8
  scene_actor_at w_scene_actor_9, $44, $E6
  scene_actor_at w_scene_actor_1, $38, $DC
  call preset_split_1f_scroll_x_60
  jp finish_first_screen_load

place_scene_3:
  ld a, (w_screen_step)
  rst $28
  dw place_scene_3_screen_0, place_scene_3_screen_1, place_scene_3_screen_2
place_scene_3_screen_0:
  scene_player_animation 4, 0
  scene_player_at $30, $48
  scene_actor_at w_scene_actor_6, $10, $88
  scene_actors_on_row $0C, w_scene_actor_0, $50, w_scene_actor_1, $38, w_scene_actor_2, $20
  call preset_split_48
  jp finish_first_screen_load
place_scene_3_screen_1:
  ld a, $D8
  ld (w_scene_actor_3), a
  ld (w_scene_actor_4), a
  ld a, $38
  ld (w_scene_actor_3 + 1), a
  ld a, $80
  ld (w_scene_actor_4 + 1), a
  ld a, $D8
  ld (w_scene_actor_0), a
  ld (w_scene_actor_6), a
  ld a, $30
  ld (w_scene_actor_0 + 1), a
  ld a, $88
  ld (w_scene_actor_6 + 1), a
  call preset_split_1f_scroll_y_88
  jp finish_first_screen_load
place_scene_3_screen_2:
  scene_player_animation 2, 0
  scene_player_at $30, $20
  scene_actors_on_row $0C, w_scene_actor_3, $60, w_scene_actor_4, $70, w_scene_actor_5, $68
  call preset_split_1f
  jp finish_first_screen_load

place_scene_4:
  ld a, (w_screen_step)
  rst $28
  dw place_scene_4_screen_0, place_scene_4_screen_1, place_scene_4_screen_2
place_scene_4_screen_0:
  scene_player_animation 4, 0
  scene_player_at $38, $48
  ld bc, $0100
  call set_scene_actor7_turn
  ld hl, w_scene_actor_7
  ld a, $58
  ld (hl+), a
  ld (hl), a
  scene_actor_at w_scene_actor_6, $10, $88
  scene_actors_on_row $0C, w_scene_actor_0, $50, w_scene_actor_1, $38, w_scene_actor_2, $20
  scene_actors_on_row $0C, w_scene_actor_3, $70, w_scene_actor_4, $80, w_scene_actor_5, $78
  call preset_split_48
  jp finish_first_screen_load
place_scene_4_screen_1:
  scene_player_animation 7, 4
  scene_player_at $F8, $50
  call preset_split_1f
  jp finish_first_screen_load
place_scene_4_screen_2:
  scene_player_animation $2A, 4
  scene_player_at $38, $50
  scene_actor_at w_scene_actor_3, $4A, $58
  call preset_split_1f
  jp finish_first_screen_load

; Scene 5 has one screen; the player figure's Y and X lie side by side as an
; actor's do.
place_scene_5:
  scene_actor_at w_player_screen_y, $70, $28
  scene_actor_at w_scene_actor_7, $5C, $30
  scene_actor_at w_scene_actor_8, $60, $40
  scene_actor_at w_scene_actor_9, $64, $38
  scene_actors_on_row $78, w_scene_actor_0, $30, w_scene_actor_1, $40, w_scene_actor_2, $30
  scene_actor_at w_scene_actor_6, $88, $38
  scene_actors_on_row $70, w_scene_actor_3, $38, w_scene_actor_4, $28, w_scene_actor_5, $30
  call preset_split_48
  jp finish_first_screen_load

; Scene 6 runs the figure's jump machine through a far call in RAM.
place_scene_6:
  call install_jump_machine_snippet
  ld a, (w_screen_step)
  rst $28
  dw place_scene_6_screen_0, place_scene_6_screen_1
place_scene_6_screen_0:
  ld bc, $0100
  call set_scene_actor0_scene6
  scene_player_at $40, $E8
  scene_actor_at w_scene_actor_0, $50, $80
  call preset_split_48
  jp finish_first_screen_load
place_scene_6_screen_1:
  scene_player_at $40, $E8
  ld bc, $0100
  call set_scene_actor3_scene6
  scene_actor_at w_scene_actor_3, $10, $68
  call preset_split_1f
  jp finish_first_screen_load

; Scene 2's first screen and its second screen, which it shows after the
; first through the same loader.
  org $697F
place_scene_2:
  ld a, (w_screen_step)
  rst $28
  dw place_scene_2_screen_0, place_scene_2_screen_1
place_scene_2_screen_0:
  ld hl, w_fade_obp1
  ld (hl), $92
  scene_actor_at w_scene_actor_6, $30, $80
  ld hl, w_scene_actor_6 + SCENE_REC_ATTR
  set 7, (hl)
  scene_actor_at w_scene_actor_3, $38, $80
  scene_actor_at w_scene_actor_0, $34, $84
  ld hl, w_scene_actor_0 + SCENE_REC_ATTR
  set 7, (hl)
  ld bc, $0100
  call set_scene_actor4_loop
  scene_actor_at w_scene_actor_4, $38, $D0
  ld hl, w_scene_actor_4 + SCENE_REC_ATTR
  set 4, (hl)
  call preset_split_48

; The end of every first-screen load: its palettes on the colour model, the
; scene song after all sound has stopped, the fade and the LCD on.
finish_first_screen_load:
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .song
  ld a, COLOUR_EFFECT_FIRST_SCREEN
  ld (w_kqv_effect), a
  call run_colour_effect
.song:
  screen_loader_song FIRST_SCREEN_SONG
  ld a, SCREEN_LCDC_ON
  ldh (rLCDC), a
  jp next_scene_step

place_scene_2_screen_1:
  scene_player_animation $2D, 0
  scene_player_at $38, $58
  call preset_split_1f
  jp finish_first_screen_load
