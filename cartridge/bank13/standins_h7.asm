; STAND-IN: the least of the routines above that the set-up's tests run
; through; each returns at once, the substate advance advances.

  org next_screen_substate
  ld hl, w_game_substate
  inc (hl)
  xor a
  ld (w_scene_timer), a
  ret

standin_h7_return macro at
  org at
  ret
  endm

  standin_h7_return install_card_game_vblank_handler
  standin_h7_return install_number_grid_vblank_handler
  standin_h7_return draw_digit_picture
  standin_h7_return move_five_to_third_reveal
  standin_h7_return check_first_visit_demo
  standin_h7_return apply_map_patch_list
  standin_h7_return build_random_permutation
  standin_h7_return write_one_to_eight
  standin_h7_return set_card_state
  standin_h7_return set_dealer_state
  standin_h7_return set_target_state
  standin_h7_return set_marker_state
  standin_h7_return set_cover_state
  standin_h7_return set_single_cover_state
  standin_h7_return set_presenter_state
