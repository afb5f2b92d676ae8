; The scene screens' entry, which game states 2 and 7 call once a frame: the
; requested sub-mode is copied to w_screen_state and run through the table of
; the twelve sub-mode entries; sub-mode 0 shows no scene and ends the game
; state, changing the Super Quorvel border first when the level needs another.

  org $4000
run_scene_screen:
  ld a, (w_scene_request)
  ld (w_screen_state), a
  ld a, (w_screen_state)
  rst $28
  dw run_scene_without_scene
  dw run_sub_mode_1
  dw run_sub_mode2
  dw run_sub_mode3
  dw run_sub_mode4
  dw run_sub_mode5
  dw run_sub_mode6
  dw run_sub_mode7
  dw run_sub_mode8
  dw run_sub_mode9
  dw run_sub_mode10
  dw run_sub_mode11

; Entry 0 of step tables that do nothing.
scene_step_nothing:
  ret

; The last step of every sub-mode: the game state ends (2 into the level, 7
; into 8).
end_scene_screens:
  jp advance_game_state

; The set-up of the first part: part 0 with the normal tiles.
set_up_first_scene_part:
  ld hl, w_screen_step
  xor a
  ld (hl+), a
  ld (hl), a                           ; w_screen_alt_tiles
  jp set_up_bank_14_screen

run_scene_without_scene:
  ld a, (w_game_substate)
  rst $28
  dw check_border_without_scene
  dw fade_out
  dw change_border_without_scene

; A Super Quorvel outside the title's scenes whose border differs from the
; level's fades out first; otherwise the game state ends on this frame.
check_border_without_scene:
  ldh a, (h_xqv_flag)
  and a
  jr z, .end
  ld a, (w_attract_mode)
  and a
  jr nz, .end
  call level_border_set
  ld b, a
  ld a, (w_xqv_border_loaded)
  cp b
  jr z, .end
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret
.end:
  jp advance_game_state

change_border_without_scene:
  call run_scene_border
  jp advance_game_state
