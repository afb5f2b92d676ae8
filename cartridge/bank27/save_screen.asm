; The screen that stands before the progress is saved (sub-state 0x56 of game
; state 3, 0x12 of game state 16): built in one frame with the LCD off, with
; the marks step's variables set for 21:4E06.

MARKS_ADDRESS equ $9946       ; each mark lands one cell further on

  org $48CF
build_save_screen:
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
  call $08DB                  ; two-plane tiles from bank w_load_bank
  jr .tiles_loaded
.colour_tiles:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $5771
  ld bc, $8000
  call decode_run_length_from_bank
.tiles_loaded:
  call $070D                  ; far call 01:639E, the map
  call $08C7                  ; far call 21:66E6, the VBlank handler
  xor a
  ldh (h_scroll_y), a
  ldh (rSCY), a
  ldh (h_scroll_x), a
  ldh (rSCX), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ld (w_step_timer), a
  ld (w_tile_write_request), a
  ld a, high(MARKS_ADDRESS)
  ld (w_bg_update_tiles), a
  ld a, low(MARKS_ADDRESS)
  ld (w_bg_update_tiles + 1), a
  xqv_packet_if_present 1
  call $1D1E                  ; start the palette fade
  ld a, LCDC_SCREEN
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret
