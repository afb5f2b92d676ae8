; Game state 1, the level-selection map: its step machine, the entry screen,
; the map screen's set-up and frame, and the confirmation screen that asks
; whether the level kept in progress is dropped. Step 3 and the map's choice
; (21:6968, 21:6B0B) and the confirmation's input (21:780D) meet the exit to
; game state 2 in title_sequence_exits.asm.

ENTRY_SCREEN_TILES_MONOCHROME equ $52F1   ; bank 42, two-plane run-length tiles
ENTRY_SCREEN_TILES_COLOUR equ $5771       ; bank 02, run-length tiles
MAP_TILES_MONOCHROME equ $4000            ; bank 42
MAP_TILES_COLOUR equ $4370                ; bank 02
ENTRY_SCREEN_SONG equ $0131
MAP_SONG equ $012E
LEVEL_IN_PROGRESS equ $3C                 ; w_level_load_flags bits 2-5
PICTURE_LCDC equ $83                      ; LCD, BG and 8x8 sprites on, BG map 9800, tiles 8800
STEP_ENTRY_SCREEN_TO_MAP equ 4
XQV_MAP equ $0C
MAP_CURSOR_FRAME equ $0A

; The opening of the screens on the entry screen's tiles: the LCD off, the
; shadow OAM cleared and the model's tiles unpacked; their handlers follow.
open_on_entry_screen_tiles macro
  call switch_lcd_off
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, $42
  ld (w_load_bank), a
  ld hl, ENTRY_SCREEN_TILES_MONOCHROME
  call decode_tiles_from_load_bank
  jr .handlers
.colour:
  ld a, $02
  ld (w_load_bank), a
  ld hl, ENTRY_SCREEN_TILES_COLOUR
  ld bc, $8000
  call decode_run_length_from_bank
.handlers:
  endm

; One frame of game state 1, after the d-pad's auto-repeat.
  org $684B
run_level_selection_map:
  call repeat_dpad
  ld a, (w_game_substate)
  rst $28
  dw fade_out_fast                    ; 0
  dw set_up_map_entry_screen
  dw fade_in_fast
  dw wait_to_leave_map
  dw fade_in_fast
  dw wait_to_open_map                 ; 5
  dw next_substate
  dw fade_out_fast
  dw set_up_map_screen
  dw fade_in_fast
  dw run_map_screen                   ; 10
  dw fade_out_fast
  dw set_up_map_confirmation
  dw fade_in_fast
  dw run_map_confirmation

; Step 1, with the LCD off: the entry screen's picture (the kept level's
; when a level is in progress) with its song. Without progress the screen
; leads to game state 2 (steps 2 and 3), with progress to the map (steps 4
; and 5, through the kept level's tail).
  org $6870
set_up_map_entry_screen:
  open_on_entry_screen_tiles
  call install_standard_vblank_handler
  call disable_stat_handler
  xor a
  ld (rSCY), a                        ; long forms: the picture's loader call at its address
  ld (rSCX), a
  ld (h_scroll_y), a
  ld (h_scroll_x), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .song
  ld a, 1
  call xqv_command
.song:
  ld a, low(ENTRY_SCREEN_SONG)
  ld (w_level_music + 1), a
  ld a, high(ENTRY_SCREEN_SONG)
  ld (w_level_music), a
  call restart_level_song
  ld a, 1
  ld (w_fade_active), a
  ld a, (w_level_load_flags)
  and LEVEL_IN_PROGRESS
  jr nz, .kept_level_picture
  call load_screen_01_631d
  ld a, (w_progress_mode)
  and a
  jp nz, open_entry_screen_to_map
  jr .fade_in
.kept_level_picture:
  call load_screen_01_62f4
  ld a, (w_progress_mode)
  and a
  jr nz, open_entry_screen_to_map
.fade_in:
  call start_fade_in
  ld a, PICTURE_LCDC
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Unreached: a second load of the kept level's picture that no jump, call or
; table names, kept so that the tail below stays at its address.
  call load_screen_01_62f4
  ds $6944 - @, $00

; The entry screen with progress: no kept level unless one is in progress
; (then the level under the cursor); the LCD on and on to step 4.
open_entry_screen_to_map:
  ld a, NO_KEPT_LEVEL
  ld (w_kept_level), a
  ld a, (w_level_load_flags)
  and LEVEL_IN_PROGRESS
  jr z, .fade_in
  ld a, (w_level)
  ld (w_kept_level), a
.fade_in:
  call start_fade_in
  ld a, PICTURE_LCDC
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  ld a, STEP_ENTRY_SCREEN_TO_MAP
  ld (w_game_substate), a
  ret

; Step 5: A, B or Start opens the map through the level's leaving.
  org $698D
wait_to_open_map:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_B | PAD_START
  ret z
  jp leave_level

; Step 8, in one frame with the LCD off: the map's graphics, both tile maps
; and the level marks, its VBlank handler, the cursor where the level's
; routine puts it (nothing pressed, so nothing moves), the nine figures, the
; song, and the scroll, window and layout of the level; the LCD on last.
set_up_map_screen:
  blank_screen
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, $42
  ld (w_load_bank), a
  ld hl, MAP_TILES_MONOCHROME
  call decode_tiles_from_load_bank
  call load_bank02_screen_maps
  jr .marks
.colour:
  ld a, $02
  ld (w_load_bank), a
  ld hl, MAP_TILES_COLOUR
  ld bc, $8000
  call decode_run_length_from_bank
  call load_bank02_screen_maps
.marks:
  call run_bank01_updates
  call install_map_vblank_handler
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld a, $D0
  ld (w_fade_obp0), a
  ld a, $2C
  ld (w_fade_obp1), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .cursor
  ld a, XQV_MAP
  call xqv_command
.cursor:
  xor a
  ld (w_joy_held), a
  ld (w_joy_pressed), a
  call run_level_cursor
  ld a, MAP_CURSOR_FRAME
  ld (w_scene_sprites + 4), a
  ld a, 1
  ld (w_scene_sprites + 5), a
  ld hl, w_scene_sprites + 1 * 8
  scene_record $F0, $18, $0F, 3
  ld hl, w_scene_sprites + 2 * 8
  scene_record $F0, $90, $0B, 1
  ld hl, w_scene_sprites + 3 * 8
  scene_record $98, $48, $14, 4
  ld hl, w_scene_sprites + 4 * 8
  scene_record $50, $80, $16, 4
  ld hl, w_scene_sprites + 5 * 8
  scene_record $C8, $38, $17, 4
  ld hl, w_scene_sprites + 6 * 8
  scene_record $28, $50, $17, 4
  ld hl, w_scene_sprites + 7 * 8
  scene_record $38, $88, $15, 4
  ld hl, w_scene_sprites2
  scene_record $98, $70, $18, 4
  ld hl, w_scene_sprites2 + 8
  scene_record $D8, $40, $19, 4
  ld a, low(MAP_SONG)
  ld (w_level_music + 1), a
  ld a, high(MAP_SONG)
  ld (w_level_music), a
  ld (w_fade_active), a
  call restart_level_song
  xor a
  ld (w_fade_step), a
  ld a, 7
  ld (w_wx_value), a
  ld (rWX), a                         ; long forms: the step's return at its address
  ld a, (w_wy_value)
  ld (rWY), a
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  call start_fade_in
  ld a, (w_lcdc_value)
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 10, every frame: A or Start, else the level's cursor move; the
; figures' animations, the blinking cursor and the sprites not drawn cleared.
  org $6AFE
run_map_screen:
  call confirm_map_level
  call animate_map_figures
  call draw_scene_record_0_blinking
  call end_sprite_frame
  ret

; Step 12, with the LCD off: the confirmation screen on the entry screen's
; tiles, its palette-step VBlank handler, the cursor on option 0 (keep the
; level in progress); the map's song plays on.
  org $7789
set_up_map_confirmation:
  open_on_entry_screen_tiles
  call install_palette_step_vblank_handler
  call disable_stat_handler
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ld (h_scroll_y), a                  ; long forms: the screen's loader call at its address
  ld (h_scroll_x), a
  ld hl, w_scene_sprites
  scene_record $64, $50, 0, 0
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .picture
  ld a, 1
  call xqv_command
.picture:
  call load_screen_01_6346
  call start_fade_in
  ld a, PICTURE_LCDC
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 14, every frame: the choice, then the cursor drawn and the sprites not
; drawn cleared, also in the frame that confirms.
run_map_confirmation:
  call run_map_prompt
  call draw_prompt_cursor_record
  call end_sprite_frame
  ret
