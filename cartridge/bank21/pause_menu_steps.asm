; The steps of game state 5 behind the menu's entries: the level-marks screen,
; the way back to the level, the saving screen with its dots, the wait after
; the save and the restart, the progress screen, and the exit delay that
; builds the menu again. 4CB3, 4E06 and 5131 also serve game states 12, 3 and
; 16 through the home bank's far calls.

SAVING_DOTS equ 4                   ; the fifth period ends the step without a dot
DOT_PERIOD equ 16
FIRST_DOT_ADDRESS equ $9946         ; the dot before the first: each moves one tile on
AFTER_SAVE_WAIT equ $0200
STEP_LEAVE_SCREEN equ 27
XQV_LEVEL_MARKS equ 4
XQV_SAVING equ 1

w_dot_address equ w_bg_update_tiles ; high byte first

; A scene record at HL with Y, X, frame 7 and attribute flags 1.
level_marks_record macro x
  ld a, 0
  ld (hl+), a
  ld a, $1C
  ld (hl+), a
  xor a
  ld (hl+), a
  ld a, x
  ld (hl+), a
  ld a, 7
  ld (hl+), a
  ld a, 1
  ld (hl+), a
  xor a
  ld (hl+), a
  ld (hl+), a
  endm

; Step 7, with the LCD off: the level-marks screen, its tile set by model,
; its window map, a mark on each level played, two figures and the cursor
; on the current level's mark; the menu's song again and the fade start.
  org $4CB3
set_up_level_marks_screen:
  call switch_lcd_off
  call install_plain_vblank_handler
  call stat_interrupt_off
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_tiles
  ld a, $42
  ld (w_load_bank), a
  ld hl, $4000
  call decode_tiles_from_load_bank
  call load_level_marks_maps
  jr .marks
.colour_tiles:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $4370
  ld bc, $8000
  call decode_run_length_from_bank
  call load_level_marks_maps
.marks:
  call process_level_flag_bits
  ld a, 0
  ldh (rWY), a
  ld a, 7
  ldh (rWX), a
  ld hl, w_scene_sprites
  level_marks_record $2C
  level_marks_record $74
  call set_up_level_from_table
  ldh a, (h_xqv_flag)
  and a
  jr z, .fade
  ld a, XQV_LEVEL_MARKS
  call xqv_packet
.fade:
  ld a, $D2
  ld (w_fade_bgp), a
  ld a, 1
  ld (w_fade_active), a
  call restart_level_song
  call start_fade_in
  ld a, LCDC_WINDOW_SCREEN
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 9, every frame: the figures' and the cursor's animation; B leaves for
; the exit delay that builds the menu again (A and Start do nothing).
  org $4D41
run_level_marks_screen:
  call step_scene_record_frames
  call draw_scene_sprite_pair
  call step_cursor_record_frame
  call draw_scene_record_2_on_screen
  call end_sprite_frame
  ld a, (w_joy_pressed)
  bit 1, a
  ret z
leave_screen_for_menu:
  ld a, $00
  ldh (h_sfx_request), a
  ld a, SFX_STEP_CLOSE
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_menu_exit_delay), a
  ld a, STEP_LEAVE_SCREEN
  ld (w_game_substate), a
  ret

; Step 12, with the LCD off: the level's screen restored, the raster
; interrupt again for the kinds that split the screen, and the level goes on
; one step before the one it left, its fade-in.
  org $4D68
return_from_pause_menu:
  call switch_lcd_off
  call restore_level_graphics
  ld a, (w_level_kind)
  cp 2
  jr z, .raster
  cp 3
  jr z, .raster
  cp 5
  jr nz, .fade
.raster:
  call lyc_interrupt_on
  ld a, (w_saved_lyc)
  ld (rLYC), a
.fade:
  call start_fade_in
  ld a, (w_lcdc_value)
  ld (rLCDC), a
  ld a, 3
  ld (w_game_state), a
  ld a, (w_saved_substate)
  dec a
  ld (w_game_substate), a
  ret

; Step 14, with the LCD off: the saving screen, the menu's tile set with a BG
; map of its own and the VBlank handler that draws the dots; the soft reset
; stays off until the save has ended.
  org $4D9C
set_up_saving_screen:
  ld a, 1
  ld (w_soft_reset_lock), a
  call switch_lcd_off
  call fill_bg_map_9c00
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_tiles
  ld a, $42
  ld (w_load_bank), a
  ld hl, $52F1
  call decode_tiles_from_load_bank
  jr .map
.colour_tiles:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $5771
  ld bc, $8000
  call decode_run_length_from_bank
.map:
  call load_screen_01_6375
  call install_tile_write_vblank_handler
  ld a, 0
  ldh (h_scroll_y), a
  ldh (rSCY), a
  ldh (h_scroll_x), a
  ldh (rSCX), a
  ld (w_fade_step), a
  ld (w_step_timer), a
  ld (w_vblank_map_request), a
  ld a, high(FIRST_DOT_ADDRESS)
  ld (w_dot_address), a
  ld a, low(FIRST_DOT_ADDRESS)
  ld (w_dot_address + 1), a
  ld a, XQV_SAVING
  call xqv_command
  call start_fade_in
  ld a, LCDC_SCREEN
  ld (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 16, every frame: a dot every 16 frames, drawn by the VBlank handler
; one tile right of the last; the fifth period ends the step.
  org $4E06
draw_saving_dots:
  ld hl, w_step_timer
  inc (hl)
  ld a, (hl)
  cp DOT_PERIOD
  ret c
  ld (hl), 0
  ld a, (w_vblank_map_request)
  inc a
  cp SAVING_DOTS + 1
  jr z, .done
  ld hl, w_dot_address + 1
  inc (hl)
  or $80                              ; the handler draws at the next VBlank
  ld (w_vblank_map_request), a
  ret
.done:
  xor a
  ld (w_vblank_map_request), a
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 20, every frame: A, B or Start, or the end of the step timer (512
; calls after the save), ends the wait.
  org $5131
wait_after_save:
  ld a, (w_joy_pressed)
  and $0B                             ; A, B or Start
  jr nz, .done
  ld hl, w_step_timer
  dec (hl)
  ret nz
  inc hl
  dec (hl)
  ret nz
.done:
  ld a, 0
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 21: the whole game starts again, and its start-up finds the save.
  org $514E
restart_after_save:
  jp soft_reset

; Step 24: the progress screen, set up in one call on either model.
  org $5151
set_up_progress_screen:
  call set_up_window_screen
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 26, every frame: the screen's two actors; B leaves as from the
; level-marks screen.
  org $5159
run_progress_screen:
  call update_counter_screen_sprites
  ld a, (w_joy_pressed)
  bit 1, a
  jp nz, leave_screen_for_menu
  ret

; Step 27, every frame: after the exit delay all sound stops and the menu is
; built again from step 0.
  org $5165
leave_to_pause_menu:
  count_exit_delay
  xor a
  ld (w_game_substate), a
  ret
