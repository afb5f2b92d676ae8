; Game state 5, the pause menu that the level opens on Select: a full-screen
; window over the level with its text rows, its two counters, an animated
; figure and a blinking cursor on four entries. A confirmation (or B and
; Select, which leave like entry 1) starts an 18-frame exit delay without
; input, then the entry's step: the level-marks screen (0), back to the level
; (1), the save and restart (2) or the progress screen (3).

PAUSE_MENU_OPEN equ 1               ; w_pause_state while the menu takes input
PAUSE_TO_LEVEL equ $10              ; the confirmations, tested from the highest
PAUSE_TO_SAVE equ $20
PAUSE_TO_PROGRESS equ $30
PAUSE_TO_MARKS equ $40
PAUSE_MENU_SONG equ $0120
CURSOR_FRAME equ $0B                ; the blinking cursor
XQV_PAUSE_MENU equ 3
STEP_TO_LEVEL equ 10
STEP_TO_SAVE equ 13
STEP_TO_PROGRESS equ 22

FIGURE_RECORD equ w_scene_sprites + 2 * 8
CURSOR_RECORD equ w_scene_sprites + 4 * 8

; Puts the cursor on ENTRY at Y, X, showing the cursor frame with no
; attribute flags again; the move's sound is requested first.
move_menu_cursor macro entry, y, x
  ld a, entry
  ld (w_menu_cursor), a
  call request_move_sound
  ld a, y
  ld (CURSOR_RECORD + 1), a
  ld a, x
  ld (CURSOR_RECORD + 3), a
  ld a, CURSOR_FRAME
  ld (CURSOR_RECORD + 4), a
  ld a, 0
  ld (CURSOR_RECORD + 5), a
  ret
  endm

; A confirms with w_pause_state = STATE, with the confirmation's sound.
confirm_menu_entry macro state
  ld a, state
  ld (w_pause_state), a
  jp request_closing_sound
  endm

  org $4A3E
run_pause_menu:
  ld a, (w_game_substate)
  rst $28
  dw next_substate                    ; 0
  dw fade_out_fast
  dw set_up_pause_menu
  dw fade_in_fast
  dw run_pause_menu_frame
  dw next_substate                    ; 5, entry 0: the level marks
  dw fade_out_fast
  dw set_up_level_marks_screen
  dw fade_in_fast
  dw run_level_marks_screen
  dw next_substate                    ; 10, entry 1: back to the level
  dw fade_out_fast
  dw return_from_pause_menu
  dw fade_out_fast                    ; 13, entry 2: save and restart
  dw set_up_saving_screen
  dw fade_in_fast                     ; 15
  dw draw_saving_dots
  dw fade_out_fast
  dw save_level_in_progress
  dw fade_in_fast
  dw wait_after_save                  ; 20
  dw restart_after_save
  dw next_substate                    ; 22, entry 3: the progress screen
  dw fade_out_fast
  dw set_up_progress_screen
  dw fade_in_fast                     ; 25
  dw run_progress_screen
  dw leave_to_pause_menu

; Step 2, with the LCD off: the window over the whole screen with the menu's
; graphics, text rows and counters, the figure and the cursor (kept on entry
; 3 after the progress screen, otherwise on entry 0), the menu's song and
; the fade start; the level's raster interrupt stops here.
  org $4A7A
set_up_pause_menu:
  call switch_lcd_off
  xor a
  ldh (rWY), a
  ld a, 7
  ldh (rWX), a
  call install_plain_vblank_handler
  call stat_interrupt_off
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_graphics
  ld a, $42
  ld (w_load_bank), a
  ld hl, $52F1
  call decode_tiles_from_load_bank
  call decode_mono_tile_map_9c00
  jr .records
.colour_graphics:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $5771
  ld bc, $8000
  call decode_run_length_from_bank
  call load_pause_menu_colour_maps
.records:
  ld hl, FIGURE_RECORD
  scene_record $68, $18, 0, 1
  ld a, (w_menu_cursor)
  cp 3
  jp nz, .cursor_on_entry_0
  ld a, $78
  ld (CURSOR_RECORD + 1), a
  jp .cursor_x
.cursor_on_entry_0:
  ld a, 0
  ld (w_menu_cursor), a
  ld a, $60
  ld (CURSOR_RECORD + 1), a
.cursor_x:
  ld a, $68
  ld (CURSOR_RECORD + 3), a
  ld a, CURSOR_FRAME
  ld (CURSOR_RECORD + 4), a
  ld a, 0
  ld (CURSOR_RECORD), a
  ld (CURSOR_RECORD + 2), a
  ld (CURSOR_RECORD + 5), a
  ld (CURSOR_RECORD + 6), a
  ld (CURSOR_RECORD + 7), a
  call copy_level_tile_rows
  ld bc, $9D66
  call draw_level_counter
  ld bc, $9DA6
  call draw_total_counter
  ld a, PAUSE_MENU_OPEN
  ld (w_pause_state), a
  ld a, XQV_PAUSE_MENU
  call xqv_packet
  ld a, high(PAUSE_MENU_SONG)
  ld (w_level_music), a
  ld a, low(PAUSE_MENU_SONG)
  ld (w_level_music + 1), a
  call restart_level_song
  ld a, 0
  ld (w_fade_step), a
  call start_fade_in
  ld a, LCDC_WINDOW_SCREEN
  ld (rLCDC), a
  ld a, (w_game_substate)
  inc a
  ld (w_game_substate), a
  ret

; Step 4, every frame: the menu's input, the figure's animation tick and the
; menu's sprites.
  org $4B39
run_pause_menu_frame:
  call run_pause_menu_input
  call step_scene_record_2
  call draw_pause_menu_sprites
  ret

; The menu's input, or the exit delay after a confirmation.
  org $4B43
run_pause_menu_input:
  ld a, (w_pause_state)
  cp PAUSE_TO_MARKS
  jp nc, .to_level_marks
  cp PAUSE_TO_PROGRESS
  jp nc, .to_progress
  cp PAUSE_TO_SAVE
  jp nc, .to_save
  cp PAUSE_TO_LEVEL
  jp nc, .to_level
  jp .read_buttons
.to_level_marks:
  count_exit_delay
  ld hl, w_game_substate
  inc (hl)
  ret
.to_progress:
  count_exit_delay
  ld a, STEP_TO_PROGRESS
  ld (w_game_substate), a
  ret
.to_save:
  count_exit_delay
  ld a, STEP_TO_SAVE
  ld (w_game_substate), a
  ret
  ds 2, 0                            ; holds the exit to the level at its fixed address
.to_level:
  count_exit_delay
  xor a
  ld (w_menu_cursor), a
  ld a, STEP_TO_LEVEL
  ld (w_game_substate), a
  ret
.read_buttons:
  ld a, (w_joy_pressed)
  and $06                            ; B or Select
  jp nz, .confirm_entry_1
  ld a, (w_menu_cursor)
  cp 1
  jp z, .entry_1
  cp 2
  jp z, .entry_2
  cp 3
  jp z, .entry_3
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, .confirm_entry_0
  bit 6, a
  jp nz, .move_to_entry_1
  bit 7, a
  jp nz, .move_to_entry_3
  ret
.entry_1:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, .confirm_entry_1
  bit 7, a
  jp nz, .move_to_entry_0
  bit 5, a
  jp nz, .move_to_entry_2
  ret
.entry_2:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, .confirm_entry_2
  bit 4, a
  jp nz, .move_to_entry_1
  bit 7, a
  jp nz, .move_to_entry_0
  ret
.entry_3:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, .confirm_entry_3
  bit 6, a
  jp nz, .move_to_entry_0
  ret
.confirm_entry_0:
  confirm_menu_entry PAUSE_TO_MARKS
.confirm_entry_1:
  confirm_menu_entry PAUSE_TO_LEVEL
.confirm_entry_2:
  confirm_menu_entry PAUSE_TO_SAVE
.confirm_entry_3:
  confirm_menu_entry PAUSE_TO_PROGRESS
  ds 8, 0                            ; holds the move to entry 0 at its fixed address
.move_to_entry_0:
  move_menu_cursor 0, $60, $68
.move_to_entry_1:
  move_menu_cursor 1, $50, $58
.move_to_entry_2:                     ; only the position: frame and flags stay
  ld a, 2
  ld (w_menu_cursor), a
  call request_move_sound
  ld a, $50
  ld (CURSOR_RECORD + 1), a
  ld a, $10
  ld (CURSOR_RECORD + 3), a
  ret
.move_to_entry_3:
  move_menu_cursor 3, $78, $68
  ds $4CB3 - @, 0                    ; holds the routine's room up to the next step
