; The set-up of every counter screen, one frame with the LCD off: the screen
; work area cleared, the map, sprites and attributes blanked, the graphics of
; the state and variant loaded, fade targets and the silent song number set;
; then the branch of the game state prepares its screen.

COUNTER_WORK_START equ $D004            ; up to D3FF
COUNTER_WORK_SIZE  equ $03FC
COUNTER_SILENT_SONG equ $FF             ; above every song number: nothing plays

  org $47AE
set_up_counter_screen:
  call switch_lcd_off
  ld hl, COUNTER_WORK_START
  ld bc, COUNTER_WORK_SIZE
  xor a
  call fill_bytes
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  call fill_bg_map_9800
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  dec a
  call z, clear_attribute_maps
  ld a, (w_screen_mode)
  cp 1
  call z, choose_grid_demo        ; the variant decides the graphics
  call load_family_3_screen_for_model
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  xor a
  inc a
  ld (w_fade_active), a
  ld a, COUNTER_SILENT_SONG
  ld (w_level_music), a
  ld a, $00                             ; long form
  ld (w_level_music + 1), a
  ld a, (w_screen_mode)
  rst $28
  dw set_up_card_game_screen, set_up_number_grid_screen
