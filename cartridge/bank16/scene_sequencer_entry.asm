; Game state 11: one step of the chosen scene per frame. The scene's step
; list is an rst 28 table on w_game_substate; every step advances the list
; itself when it is done.

  org $42CC
run_scene_step:
  ld a, (w_scene_select)
  dec a                       ; scenes 1-6; other values are not handled
  rst $28
  dw scene_1_steps, scene_2_steps, scene_3_steps, scene_4_steps, scene_5_steps, scene_6_steps

; The resting entry of the scenes' machines: a state that selects it does
; nothing until another routine changes that state.
scene_machine_rest:
  ret

; The first screen of a scene: screen 0 with its first tile set, then the
; screen loader of every screen.
first_scene_screen_load:
  ld hl, w_screen_step
  xor a
  ld (hl+), a
  ld (hl), a                  ; w_screen_alt_tiles
  jp load_first_scene_screen
