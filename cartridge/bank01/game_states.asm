; The game-state dispatcher that the main loop calls every frame, and the game
; states that bank 01 runs itself: the waits of states 2 and 7, the fade and
; restart of state 8, the soft reset and the advance to the next state.

LEVEL_LOAD_WAITS equ $3C       ; w_level_load_flags bits 2-5: state 2 takes a button
STATE_2_BUTTONS equ PAD_A | PAD_START
STATE_7_BUTTONS equ PAD_A | PAD_B | PAD_START

; Runs one frame of game state w_game_state (0-18) through the table.
  org $4000
run_game_state:
  ld a, (w_game_state)
  rst $28
  dw run_game_state_0          ; 0
  dw run_level_map_screen      ; 1
  dw wait_in_state_2           ; 2
  dw run_level                 ; 3
  dw run_game_state_4         ; 4
  dw run_game_state_5          ; 5
  dw run_game_state_6          ; 6
  dw wait_in_state_7           ; 7
  dw fade_and_restart          ; 8
  dw run_game_state_9          ; 9
  dw run_game_state_10        ; 10
  dw run_game_state_11        ; 11
  dw run_game_state_12         ; 12
  dw soft_reset_game           ; 13
  dw soft_reset_game           ; 14
  dw soft_reset_game           ; 15
  dw run_game_state_16         ; 16
  dw soft_reset_game           ; 17
  dw soft_reset_game           ; 18

soft_reset_game:
  jp soft_reset

; The scene screens run; once a wait is armed (C611 non-zero) and its countdown
; (C610) is over, A or Start moves on, but only while the level load asks for it
; (w_level_load_flags bits 2-5) or w_progress_mode is set.
wait_in_state_2:
  call run_scene_screens
  ld a, (w_level_load_flags)
  and LEVEL_LOAD_WAITS
  jr nz, .armed
  ld a, (w_progress_mode)
  and a
  ret z
.armed:
  ld a, (w_step_timer + 1)
  and a
  ret z
  ld a, (w_step_timer)
  and a
  jr z, .buttons
  dec a
  ld (w_step_timer), a
  ret
.buttons:
  ld a, (w_joy_pressed)
  and STATE_2_BUTTONS
  ret z
; The next game state, from its first step, with the timers cleared and all
; sound stopped.
next_game_state:
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld (w_anim_tiles_delay), a
  ld (w_game_substate), a
  ld hl, w_game_state
  inc (hl)
  call stop_all_sound
  ret

; The scene screens run; A, B or Start moves on to state 8.
wait_in_state_7:
  call run_scene_screens
  ld a, (w_joy_pressed)
  and STATE_7_BUTTONS
  ret z
  jr next_game_state

; Sub-state 0 fades the palettes out, sub-state 1 restarts the game.
fade_and_restart:
  ld a, (w_game_substate)
  rst $28
  dw fade_out
  dw restart_with_saved_level

; The saved level becomes the level, and the game starts again from state 0
; keeping D000-D5FF; the colour model first turns the LCD off and loads its BG
; palettes, all white.
restart_with_saved_level:
  ld a, (w_saved_level)
  ld (w_level), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .restart
  call switch_lcd_off
  call set_bg_palettes_white
.restart:
  jp restart
