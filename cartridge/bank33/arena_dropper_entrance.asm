; The dropper's entrance: idling in place until the view locks, it holds the
; player, rises out of view, waits 90 updates, comes back down with its song,
; performs for 130 updates, lets the player go and rises out of view again,
; where its attack cycles start. Out of the contact pass until that last
; rise.

  org $6EAC
arena_dropper_init:
  dropper_untouchable
  set_object_handler arena_dropper_idle
  ld hl, h_obj_timer
  ld (hl), DROPPER_IDLE_TOGGLE
  ret

arena_dropper_idle:
  dropper_untouchable
  ld a, DROPPER_IDLE_TOGGLE
  call two_frame_toggle
  ld a, (w_scroll_locked)
  and a
  ret z
  ld a, 1
  ld (w_player_hold), a
  ld a, SFX_DROPPER_LOCKED
  ldh (h_sfx_request + 1), a
  set_object_handler arena_dropper_rise
  ret

; Drawn outside the window while it rises; at the hidden line it moves left
; and waits above the view.
arena_dropper_rise:
  dropper_untouchable
  ld a, DROPPER_DRAWN_OUTSIDE
  ldh (h_obj_state), a
  ld a, DROPPER_IDLE_TOGGLE
  call two_frame_toggle
  ldh a, (h_obj_screen_y)
  cp DROPPER_HIDDEN_LINE
  jp nz, y_minus_one
  xor a
  ldh (h_obj_state), a
  ld a, DROPPER_PALETTE
  ldh (h_obj_attr), a
  xor a
  ldh (h_obj_frame), a
  set_object_handler arena_dropper_wait_above
  ld a, DROPPER_ENTRANCE_WAIT
  ldh (h_obj_countdown), a
  ld hl, h_obj_x
  ld a, (hl)
  sub DROPPER_ENTRANCE_SHIFT
  ld (hl+), a
  ret nc
  dec (hl)
  ret

arena_dropper_wait_above:
  dropper_untouchable
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld hl, h_obj_handler
  ld (hl), low(arena_dropper_descent)
  inc l
  ld (hl), high(arena_dropper_descent)
  ld hl, h_obj_box + 3
  ld (hl), 7
  dec l
  ld (hl), -8 & $FF
  ld a, SFX_DROPPER_DESCENT
  ldh (h_sfx_request + 1), a
  ret

; At the song's line the song is asked for and the comparison with the show's
; line that follows sees the song's number, so it moves on down in that
; update too.
arena_dropper_descent:
  dropper_untouchable
  ldh a, (h_obj_screen_y)
  cp DROPPER_SONG_LINE
  jr nz, .show_line
  ld a, DROPPER_SONG_HIGH
  ld (w_music_request), a
  ld a, DROPPER_SONG_LOW
  ld (w_music_request + 1), a
.show_line:
  cp DROPPER_SHOW_LINE
  jp nz, y_plus_one
  ld a, DROPPER_SHOW_TIME
  ldh (h_obj_countdown), a
  ld a, DROPPER_SHOW_PAIRS
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ld hl, h_obj_handler
  ld (hl), low(arena_dropper_show)
  inc l
  ld (hl), high(arena_dropper_show)
  ret

; Its sound every 16 updates of the show.
arena_dropper_show:
  dropper_untouchable
  ld de, arena_dropper_show_pairs
  ld a, DROPPER_SHOW_PAIRS
  call frame_pair_step
  ldh a, (h_obj_countdown)
  and $0F
  jr nz, .count
  ld a, SFX_DROPPER_SHOW
  ldh (h_sfx_request + 1), a
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld l, low(h_obj_handler)
  ld (hl), low(arena_dropper_rise_again)
  inc l
  ld (hl), high(arena_dropper_rise_again)
  xor a
  ld (w_player_hold), a
  ld a, SFX_DROPPER_SHOW_END
  ldh (h_sfx_request + 1), a
  ret

; Touchable from here on; out of view at the top the fight starts in the
; same update.
arena_dropper_rise_again:
  dropper_compare_with_top_line
  jp nc, y_minus_one
  ld l, low(h_obj_handler)
  ld (hl), low(arena_dropper_main)
  inc l
  ld (hl), high(arena_dropper_main)
  jp arena_dropper_cycle_start
