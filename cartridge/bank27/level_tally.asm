; Sub-state 0x53: the tally on the level-end screen. The 3-digit counter goes
; into the 5-digit one, a unit per frame or all at once on A, B or Start; the
; player and the scene sprites move; a press after the count leaves: for the
; timed stage to sub-state 0x55, for any other to game state 10.

BUTTONS_ABSTART equ PAD_A | PAD_B | PAD_START
TALLY_LAST_STEP equ $13
SAVE_SCREEN_FADE equ $55
GAME_STATE_COUNTERS equ $0A

  org $4847
run_level_tally:
  ldh a, (h_kqv_flag)
  and a
  jr z, .counting
  call cycle_level_end_palette
.counting:
  ld a, (w_bcd_counter3)
  ld b, a
  ld a, (w_bcd_counter3 + 1)
  or b
  jr z, .counted
  ld a, (w_joy_pressed)
  and BUTTONS_ABSTART
  jr z, .one_unit
  call move_level_counter
  ld a, 1
  ld (w_suppress_flag), a
  jr .counted
.one_unit:
  call move_counter_unit
.counted:
  ld a, (w_progress_flags)
  bit 6, a
  jr z, .tally_animation
  call $06BD                  ; far call 24:41AE, the player's looping frames
  jr .draw_player
.tally_animation:
  ld a, (w_player_anim_counter)
  cp TALLY_LAST_STEP
  jr z, .draw_player
  call step_tally_animation
.draw_player:
  call draw_player
  ld a, (w_stage_code)
  cp STAGE_TIMED
  jr z, .sprites_done
  call cycle_scene_record_1
  call $0CB3                  ; far call 26:4114, scene record 1 drawn
  ld a, (w_level_bit1_set)
  and a
  jr z, .sprites_done
  call alternate_scene_record_3
  call $0CC7                  ; far call 26:40FE, scene record 3 drawn
.sprites_done:
  call end_sprite_frame
; A press that emptied the counter does not also leave.
  ld a, (w_suppress_flag)
  and a
  jr z, .exit_test
  xor a
  ld (w_suppress_flag), a
  ret
.exit_test:
  ld a, (w_joy_pressed)
  and BUTTONS_ABSTART
  jr nz, .leave
  ret
.leave:
  call stop_all_sound
  ld a, SAVE_SCREEN_FADE
  ld (w_return_substate), a
  ld a, (w_stage_code)
  cp STAGE_TIMED
  jp z, return_to_level
  ld a, GAME_STATE_COUNTERS
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret
