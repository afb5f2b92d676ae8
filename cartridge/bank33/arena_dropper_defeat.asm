; The dropper's defeat after the reaction to its fourth hit: the level ends,
; and drawn outside the window it falls 2 pixels an update, its two falling
; frames in turn, until its screen Y is $F0 or more, where its slot is freed.
; On the colour model its palette changes.

  org $6FA2
arena_dropper_fall:
  dropper_untouchable
  ldh a, (h_obj_screen_y)
  cp DROPPER_HIDDEN_LINE
  jr nc, .gone
  ld a, DROPPER_FALL_TOGGLE
  call two_frame_toggle
  jp y_plus_two
.gone:
  xor a
  ldh (h_obj_flags), a
  ret

arena_dropper_defeat:
  ld a, DROPPER_DRAWN_OUTSIDE
  ldh (h_obj_state), a
  ld hl, h_obj_handler
  ld (hl), low(arena_dropper_fall)
  inc l
  ld (hl), high(arena_dropper_fall)
  ld l, low(h_obj_timer)
  ld (hl), DROPPER_FALL_TOGGLE
  ld l, low(h_obj_frame)
  ld (hl), DROPPER_FALLING_FRAME
  ld a, DROPPER_WON
  ld (w_progress_flags), a
  ld a, low(DROPPER_WON_TIMER)
  ld (w_step_timer), a
  ld a, high(DROPPER_WON_TIMER)
  ld (w_step_timer + 1), a
  ld a, SFX_DROPPER_DEFEAT
  ldh (h_sfx_request + 1), a
  ldh a, (h_kqv_flag)
  and a
  ret z
  jp arena_dropper_defeat_palette
