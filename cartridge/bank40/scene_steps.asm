; Game state 9, run in place of game state 0 when the cartridge RAM holds only
; progress saved on the other model: its step dispatcher and table, and the
; set-ups of its four scenes (the opening picture, two choices and the closing
; screen). Each set-up builds its picture with the LCD off, starts a fade-in,
; switches the display on and moves to the fade-in step; the run steps are in
; choice_steps.asm.

STATE9_LCDC equ $87              ; BG map 9800, signed tiles, 8x16 sprites
STATE9_FADE_TARGET equ $D2       ; the monochrome model's BGP, OBP0 and OBP1
STATE9_OPENING_WAIT equ $78      ; frames before scene 0 takes A
STATE9_CHOICE_WAIT equ $3C       ; frames before a choice takes input
STATE9_TILE_SET_BANK equ $40
STATE9_XQV_PALETTE equ 1         ; entry of the adapter's single-palette table
STATE9_CURSOR_RECORD equ w_scene_sprites
SCENE1_CURSOR_LOWER_Y equ $62
SCENE1_CURSOR_X equ $0A
SCENE2_CURSOR_LOWER_Y equ $7A
SCENE2_CURSOR_X equ $32

; The common end of a set-up: the fade-in started, the display on and the
; fade marked running.
state9_display_on macro
  call start_fade_in
  ld a, STATE9_LCDC
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  endm

; The cursor record of a choice scene: the lower option selected, the cursor
; at its lower position, frame 0 and no attribute change.
state9_cursor_record macro y, x
  ld hl, STATE9_CURSOR_RECORD
  ld a, $00                      ; long form
  ld (hl+), a
  ld a, y
  ld (hl+), a
  ld a, $00                      ; long form
  ld (hl+), a
  ld a, x
  ld (hl+), a
  xor a
  ld (hl+), a
  ld (hl+), a
  ld (hl+), a
  ld (hl), a
  endm

; On to the next step (after a set-up, its fade-in).
state9_next_step macro
  ld hl, w_game_substate
  inc (hl)
  ret
  endm

  org $4000
run_state9_step:
  ld a, (w_game_substate)
  rst $28
  dw fade_out_fast, set_up_state9_opening, fade_in_fast, run_state9_opening
  dw fade_out_fast, set_up_state9_first_choice, fade_in_fast, run_state9_first_choice
  dw fade_out_fast, set_up_state9_second_choice, fade_in_fast, run_state9_second_choice
  dw fade_out_fast, set_up_state9_closing, fade_in_fast, run_state9_closing

; Scene 0: the tile set of all four scenes, the handlers, the scroll and the
; monochrome fade targets, which the later scenes keep; the adapter's palette
; when one was found, and the model's picture.
set_up_state9_opening:
  call switch_lcd_off
  call stop_all_sound
  call clear_shadow_oam
  call load_state9_palettes
  ld a, STATE9_TILE_SET_BANK
  ld (w_load_bank), a
  ld hl, state9_tile_set
  ld bc, $8000
  call decode_run_length_from_bank
  call install_standard_vblank_handler
  call disable_stat_handler
  ld a, $00                      ; long form
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ld a, STATE9_FADE_TARGET
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld (w_fade_obp1), a
  ld a, $00                      ; long form
  ld (w_fade_step), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .picture
  ld a, STATE9_XQV_PALETTE
  call xqv_command
.picture:
  ldh a, (h_kqv_flag)
  and a
  jp nz, .colour_picture         ; long form
  call load_state9_opening_map_monochrome
  jp .picture_loaded             ; long form
.colour_picture:
  call load_state9_opening_map_colour
.picture_loaded:
  state9_display_on
  ld a, STATE9_OPENING_WAIT
  ld (w_step_timer), a
  state9_next_step

; Scene 1: the first choice, its cursor on the lower option.
  org $40A1
set_up_state9_first_choice:
  call switch_lcd_off
  call load_state9_palettes
  xor a
  ld (w_fade_step), a
  call load_state9_first_choice_map
  state9_cursor_record SCENE1_CURSOR_LOWER_Y, SCENE1_CURSOR_X
  state9_display_on
  ld a, STATE9_CHOICE_WAIT
  ld (w_step_timer), a
  state9_next_step

; Scene 2: the second choice, the sprites of scene 1 cleared first.
  org $412A
set_up_state9_second_choice:
  call switch_lcd_off
  call load_state9_palettes
  call clear_shadow_oam
  xor a
  ld (w_fade_step), a
  call load_state9_second_choice_map
  state9_cursor_record SCENE2_CURSOR_LOWER_Y, SCENE2_CURSOR_X
  state9_display_on
  ld a, STATE9_CHOICE_WAIT
  ld (w_step_timer), a
  state9_next_step

; Scene 3: the closing screen, without a cursor.
  org $421D
set_up_state9_closing:
  call switch_lcd_off
  call load_state9_palettes
  call clear_shadow_oam
  xor a
  ld (w_fade_step), a
  call load_state9_closing_map
  state9_display_on
  state9_next_step
