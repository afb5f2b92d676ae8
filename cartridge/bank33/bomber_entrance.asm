; The bomber's entrance: out of the contact pass it waits where it was
; spawned until the view locks at its arena; then it holds the player,
; starts its song, walks left to the middle column (its engine sounding every
; 32 pixels), lets the player go, looks at the player through three bobs
; and hands over to its first phase.

; Twelve (frame, updates) pairs after the dropper's animation tables that
; nothing reads; their bytes run as loads into the bomber's set-up when
; decoded from $73EA.
  org $73DA
bomber_unread_pairs:
  db $04, $08, $04, $08, $07, $10, $08, $20, $07, $10, $04, $08
  db $06, $08, $06, $08, $06, $10, $06, $20, $06, $10, $06, $08

  org $73F2
bomber_init:
  bomber_untouchable
  ld a, (w_scroll_locked)
  and a
  ret z
  ld (w_player_hold), a
  set_object_handler bomber_walk_in
  ld hl, h_obj_box + 3
  ld (hl), 7
  dec l
  ld (hl), -8 & $FF
  dec l
  ld (hl), 6
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  ld (w_boss_counter_copy), a
  ld a, BOMBER_SONG_HIGH
  ld (w_music_request), a
  ld a, BOMBER_SONG_LOW
  ld (w_music_request + 1), a
  ret

; The walk ends at the column itself: a camera move past it walks on until
; the screen X comes round to it.
bomber_walk_in:
  bomber_untouchable
  ldh a, (h_obj_screen_x)
  and $1F
  jr nz, .quiet
  ld a, SFX_BOMBER_ENGINE
  ldh (h_sfx_request + 1), a
.quiet:
  ldh a, (h_obj_screen_x)
  cp BOMBER_ENTRY_COLUMN
  jp nz, x_minus_one_pixel
  ld a, BOMBER_BOBS
  ldh (h_obj_countdown), a
  xor a
  ldh (h_bomber_offset), a
  ldh (h_obj_motion_index), a
  ld (w_player_hold), a
  ld hl, h_obj_frame
  ld (hl), BOMBER_ENTRY_AHEAD
  set_object_handler bomber_entrance_bob
  ret

; The bob repeats h_obj_countdown more times; the update that finds the end
; marker after the last does not move and starts the first phase, sinking.
bomber_entrance_bob:
  bomber_untouchable
  bomber_look_at_player BOMBER_ENTRY_LEFT, BOMBER_ENTRY_AHEAD, BOMBER_ENTRY_RIGHT
  ldh (h_obj_frame), a
  bomber_motion_offset bomber_bob_steps
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .first_phase
  dec (hl)
  ld l, low(h_obj_motion_index)
  bomber_motion_restart_and_step bomber_bob_steps, .done
.done:
  ret
.first_phase:
  xor a
  ldh (h_obj_motion_index), a
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_SINKING
  ld l, low(h_obj_timer)
  ld (hl), 4
  ld l, low(h_obj_countdown)
  ld (hl), 1
  set_object_handler bomber_first_phase
  ret
