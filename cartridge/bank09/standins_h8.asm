; STAND-IN for the player figure's motion step until the scene counters and
; motion routines hold it: w_player_screen_y and x through the player's
; record, one step of the motion at DE with X step C, A = the new counter.
; The hop tests of tests/cartridge/scene_hop_and_scroll_test.cpp depend on it.
  org move_player_figure
move_player_figure_stand_in:
  ld a, (w_player_screen_y)
  ld (w_player_actor), a
  ld a, (w_player_screen_x)
  ld (w_player_actor + 1), a
  ld hl, w_player_actor
  call motion_step
  ld a, (w_player_actor)
  ld (w_player_screen_y), a
  ld a, (w_player_actor + 1)
  ld (w_player_screen_x), a
  ld a, (w_player_hop_counter)
  ret
