; SCAFFOLDING of game state 0, until the game-flow screens of game state 0 are
; built (their owner replaces it and the tests that depend on it): a screen
; change on the home bank's services, then a screen with a metasprite that the
; d-pad moves and a counter that counts the frames; Start leaves for game state
; 1. Its steps run one per frame, chosen by w_game_substate. Tests that depend
; on it: the program's runs (program_run_test.cpp) and the test screen's scene
; of the free-running comparison (stand_in_free_run_test.cpp).

TEST_SCREEN_LCDC equ $93            ; LCD, BG and sprites on, tiles at 8000, map 9800
TEST_SCREEN_COUNTER_MAP equ $9821   ; the counter's five digits, row 1

  org $4000
test_screen:
  ld a, (w_game_substate)
  rst $28
  dw fade_out
  dw test_screen_set_up
  dw fade_in
  dw test_screen_frame

; The screen's steps lie apart from the state's entry, where game state 0's
; own steps stand until the entry's table names them.
  org $7900

; With the LCD off: the VBlank handler that shows the sprites, the tiles and
; the counter's digit tiles, the map, on the colour model its attributes and
; palettes; the sprite's origin; then the fade start, the LCD on and the next
; step.
test_screen_set_up:
  call switch_lcd_off
  call install_standard_vblank_handler
  ld hl, test_screen_tiles
  call decode_tiles_8000_83ff
  ld hl, test_screen_digit_tiles
  call decode_tiles_8a00_8bff
  ld a, bank(test_screen_map)
  ld (w_load_bank), a
  ld hl, test_screen_map
  ld bc, $9800
  call decode_run_length_from_bank
  ld hl, test_screen_attributes
  call build_attribute_map_9800
  ld hl, test_screen_bg_palettes
  call load_bg_palettes
  ld hl, test_screen_obj_palettes
  call load_obj_palettes
  call clear_shadow_oam
  ld a, $E4
  ld (w_fade_bgp), a
  ld a, $D2
  ld (w_fade_obp0), a
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ld a, 80
  ldh (h_sprite_y), a
  ld a, 84
  ldh (h_sprite_x), a
  call start_fade_in
  ld a, TEST_SCREEN_LCDC
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; A frame of the screen: Start leaves; the d-pad moves the sprite a pixel a
; frame; the counter counts and shows the frames; the sprite is drawn.
test_screen_frame:
  ld a, (w_joy_pressed)
  and PAD_START
  jr nz, .leave
  ld a, (w_joy_held)
  ld b, a
  ld hl, h_sprite_x
  bit 4, b
  jr z, .not_right
  inc (hl)
.not_right:
  bit 5, b
  jr z, .not_left
  dec (hl)
.not_left:
  ld hl, h_sprite_y
  bit 6, b
  jr z, .not_up
  dec (hl)
.not_up:
  bit 7, b
  jr z, .not_down
  inc (hl)
.not_down:
  ld bc, $0001
  call add_to_total_counter
  ld bc, TEST_SCREEN_COUNTER_MAP
  call draw_total_counter
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  xor a
  ldh (h_sprite_frame), a
  ldh (h_sprite_attr_xor), a
  ld hl, test_screen_sprite_frames
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  jp end_sprite_frame
.leave:
  ld a, 1
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

