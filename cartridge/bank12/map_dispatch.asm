; The colour model's map loader of the non-level screens, entered by the far
; call 00:3C52 with the LCD off: the screen selectors choose, through rst $28
; tables, one screen's routine, whose last return goes straight back to the
; far call. States and scenes with one screen jump to it at once.

  org $4000
load_screen_maps_and_palettes:
  ld a, (w_screen_family)
  rst $28
  dw family_0_maps, family_1_maps, family_2_maps, family_3_maps, window_screen_maps

; The scripted scene screens, by sub-mode and graphics phase.
family_0_maps:
  ld a, (w_screen_state)
  rst $28
  dw reset_on_b_and_start_maps
  dw state_1_maps, state_2_maps, state_3_maps, state_4_maps, state_5_maps, state_6_maps, state_7_maps, state_8_maps
  dw state_9_maps, state_10_maps, state_11_maps
reset_on_b_and_start_maps:
  wait_for_b_and_start_then_reset reset_on_b_and_start_maps
state_1_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_4129, screen_41b9, screen_413b, screen_4117, screen_41cb, screen_4117, screen_415f
state_2_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_41b9, screen_4117, screen_41ee
state_3_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_4171, screen_4211
state_4_maps:
  jp screen_4234
state_5_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_4200, screen_4258, screen_4246
state_6_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_415f, screen_4195, screen_4183
state_7_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_41b9, screen_41a7
state_8_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_41dd, screen_414d
state_10_maps:
  jp screen_427a
state_9_maps:
  jp screen_4269
state_11_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_4258, screen_42c2, screen_4258

; The scene sequencer's own screens, by scene (w_scene_select 1-6) and phase.
family_1_maps:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw scene_1_maps, scene_2_maps, scene_3_maps, scene_4_maps, scene_5_maps, scene_6_maps
scene_1_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_4258, screen_4200
scene_2_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_428c, screen_415f
scene_3_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_414d, screen_41dd, screen_414d
scene_4_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_429e, screen_42b0, screen_415f
scene_5_maps:
  jp screen_4234
scene_6_maps:
  ld a, (w_screen_step)
  rst $28
  dw screen_42d4, screen_42e6

; The screen at the end of each scene: scene 3's, or the other scenes' one.
family_2_maps:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw screen_42f8, screen_42f8, screen_4304, screen_42f8, screen_42f8, screen_42f8

; The counter screens, by w_screen_mode.
family_3_maps:
  ld a, (w_screen_mode)
  rst $28
  dw counter_screen_0_maps, counter_screen_1_maps
