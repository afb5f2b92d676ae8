; The two counter screens' per-frame entries, which the home bank's far calls
; reach with bank 13 mapped: the screen's mode, the update lists the last
; VBlank consumed cleared, then the step of w_game_substate. The shared first
; step of a round screen and the sprite entry of game states 5 and 12 follow.

  org $4000
run_card_game_screen:
  ld a, 0
  ld (w_screen_mode), a
  call clear_used_attr_queue
  call clear_used_tile_queue
  jp run_card_game_step

  org $400E
run_number_grid_screen:
  ld a, 1
  ld (w_screen_mode), a
  call clear_used_attr_queue
  call clear_used_tile_queue
  jp run_number_grid_step

; Sub-state 2 of both screens: a round screen of the normal variant is built.
  org $401C
set_up_round_screen:
  xor a
  ld hl, w_screen_step
  ld (hl+), a                          ; w_screen_step
  ld (hl), a                           ; w_screen_alt_tiles
  jp set_up_counter_screen

; Game states 5 and 12, once a frame: the two figures of bank 13 they show.
  org $4026
update_counter_screen_figures:
  call run_actor7_figure
  call run_actor8_figure
  call end_sprite_frame
  ret
