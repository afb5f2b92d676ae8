; PLACEHOLDERS of the far calls into the player routines of bank 05 that the
; contact routines of bank 01 reach: each returns at once.

; Bank 05's player states: 2 at the top of its arc (05:41DC), 0x16 (05:4280,
; then the animation counter 8), 0x1F with the timer 0x18 (05:6C13), standing
; or action state 5 (05:6DBF), the jumps of states 2 (05:688D), 0x1F
; (05:6C1E) and 7 (05:6C79); and the moves up (05:7632) and down (05:761B) by B.
  org $2925
enter_arc_top:
  ret

  org $2A2B
enter_state_16_at_counter_8:
  ret

  org $2ACC
move_player_up:
  ret

  org $2AF4
move_player_down:
  ret

  org $2B08
enter_state_1f:
  ret

  org $2B1C
stand_or_enter_state_5:
  ret

  org $2B30
jump_with_sound:
  ret

  org $2B44
enter_state_1f_with_sound:
  ret

  org $2B58
enter_state_7_with_sound:
  ret
