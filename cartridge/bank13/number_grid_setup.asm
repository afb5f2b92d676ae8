; The number grid's branch of the set-up (game state 10): its VBlank handler,
; the progress totals, the picture of digit 8, the hidden digit, the marks of
; the levels won, one of four forms (level already won, too few units, the
; demonstration with 450 lent units and, on a first visit, its sprite tiles,
; a normal round), the figures, the two cell orders and the counter.

GRID_CELLS equ 9
GRID_WON_SUBSTATE   equ 18              ; + 1: fade in to the level-won screen
GRID_FEW_SUBSTATE   equ 6               ; + 1: fade in to the too-few screen
GRID_DEMO_SUBSTATE  equ 13              ; + 1: fade in to the demonstration
DEMO_DIGIT equ 8

  org $496F
set_up_number_grid_screen:
  call install_number_grid_vblank_handler
  ld a, 1
  ld (w_screen_activity), a
  xor a
  ld (w_scroll_slide), a
  call total_progress
  ld a, DEMO_DIGIT
  call draw_digit_picture
  call draw_hidden_digit
  call draw_level_marks
  call test_level_bit2
  and a
  jr z, .counter_test
  ld a, 2
  ld (w_screen_alt_tiles), a
  ld a, GRID_WON_SUBSTATE
  ld (w_game_substate), a
  jr .to_figures
.counter_test:
  ld hl, w_bcd_counter6
  ld a, (hl+)
  or (hl)
  jr nz, .first_visit
  inc hl
  ld a, (hl)
  cp FEW_UNITS
  jr nc, .first_visit
  ld a, GRID_FEW_SUBSTATE
  ld (w_game_substate), a
.to_figures:
  jp .figures
.first_visit:
  ld a, (w_demo_pending)
  and a
  jr z, .demonstration
  ld a, GRID_DEMO_SUBSTATE
  ld (w_game_substate), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome_tiles
  ld a, $13
  ld (w_load_bank), a
  ld hl, demo_sprite_tiles_colour
  ld bc, $8000
  call decode_run_length_from_bank
  jp .demonstration                     ; long form
.monochrome_tiles:
  ld hl, demo_sprite_tiles_monochrome
  call decode_tiles_8000_83ff
.demonstration:
  ld a, (w_screen_alt_tiles)
  cp 1
  jr nz, .figures
  ; The demonstration lends 450 units and hides the digit 8 under every cell.
  ld a, (w_bcd_counter6 + 2)
  ld (w_counter_backup), a
  ld a, (w_bcd_counter6 + 1)
  ld (w_counter_backup + 1), a
  ld a, (w_bcd_counter6)
  ld (w_counter_backup + 2), a
  xor a
  ld (w_bcd_counter6), a
  ld a, $04
  ld (w_bcd_counter6 + 1), a
  ld a, $50
  ld (w_bcd_counter6 + 2), a
  ld a, DEMO_DIGIT
  ld (w_hidden_number), a
  ld bc, $0100
  call set_grid_actor2_state
  ld a, $FF
  ld (w_cell_mask), a
  ld a, $01
  ld (w_cell_mask + 1), a
  ld hl, w_actor5 + 3
  set 4, (hl)
  xor a
  ld (w_fade_obp1), a
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .figures
  ldh (rOBP1), a
.figures:
  ld bc, $0000
  call set_grid_actor1_state
  ld a, $82
  ld (w_actor1), a
  ld a, $58
  ld (w_actor1 + 1), a
  ld bc, $0000
  call set_grid_actor3_state
  ld a, (w_screen_alt_tiles)
  and a
  jr nz, .cell_orders
  ld bc, $0000
  call set_grid_actor2_state
  ld bc, $0100
  call set_grid_actor4_state
  ld a, $70
  ld (w_actor4), a
  ld a, $88
  ld (w_actor4 + 1), a
.cell_orders:
  ld a, GRID_CELLS
  ld (w_reveal_index), a
  ld hl, w_reveal_order
  call build_permutation
  ld hl, w_shuffle_order
  call build_permutation
  call centre_grid_five
  ld a, (w_screen_alt_tiles)
  cp 1
  ld a, 8
  jr nz, .xqv
  ld a, $0A
.xqv:
  call xqv_command
  jr .colour_effect                     ; spacer: the effect at its address
  ds 9, 0
.colour_effect:
  ld a, 4
  ld (w_kqv_effect), a
  call run_colour_effect
  counter_screen_song
  call demonstration_driver_updates
  music_tracks_command
  jr .counter                           ; spacer: the counter at its address
  ds 16, 0
.counter:
  ld bc, $984D
  call draw_total_counter
  counter_screen_lcd_on

; A first visit's demonstration runs two sound driver updates before the
; command.
demonstration_driver_updates:
  ld a, (w_screen_alt_tiles)
  dec a
  ret nz
  ld a, (w_demo_pending)
  and a
  ret z
  call sound_update
  jp sound_update

; The hidden digit from one DIV read n (0 counts as 256): n steps of a
; counter that wraps at 10, so DIV mod 10.
draw_hidden_digit:
  ldh a, (rDIV)
  ld b, a
  ld hl, w_state10_step_timer
.count:
  inc (hl)
  ld a, (hl)
  cp 10
  jr nz, .next
  ld (hl), 0
.next:
  dec b
  jr nz, .count
  ld a, (hl)
  ld (w_hidden_number), a
  ld a, 0
  ld (hl), a
  ret
