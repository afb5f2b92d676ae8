; The grabber's arrival: moved 48 pixels right of its map place and out of
; the contact pass, it waits for the view to lock at the arena; then it holds
; the player, starts its song, waits 140 updates, walks left a pixel every
; other update until its screen X is $90, stamps for 70 updates and lets the
; player go into the fight.

  org $6372
arena_grabber_init:
  set_object_handler arena_grabber_wait
  ld hl, h_obj_box + 3
  ld (hl), 6
  dec l
  ld (hl), -7 & $FF
  ld hl, h_obj_timer
  ld (hl), GRABBER_STAND_TIME
  ld l, low(h_obj_speed)
  ld (hl), GRABBER_SHIFT
  jp x_plus_speed

arena_grabber_wait:
  grabber_untouchable
  ld a, (w_scroll_locked)
  and a
  ret z
  ld (w_player_hold), a
  ld a, GRABBER_SONG_HIGH
  ld (w_music_request), a
  ld a, GRABBER_SONG_LOW
  ld (w_music_request + 1), a
  set_object_handler arena_grabber_walk_in
  ld l, low(h_obj_countdown)
  ld a, GRABBER_ARRIVAL_WAIT
  ld (hl), a
  ret

; The walk ends at the column itself: a grabber already left of it walks on
; until its screen X comes round to it.
arena_grabber_walk_in:
  grabber_untouchable
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  ret
.walk:
  grabber_stand_then_even_ticks
  ldh a, (h_obj_screen_x)
  cp GRABBER_ARRIVAL_COLUMN
  jp nz, x_minus_one_pixel
  set_object_handler arena_grabber_stamp
  ld hl, h_obj_countdown
  ld (hl), GRABBER_STAMP_TIME
  dec l
  ld (hl), GRABBER_CYCLE_PAIRS
  dec l
  ld (hl), 1
  ret

arena_grabber_stamp:
  grabber_untouchable
  call arena_grabber_walk_cycle
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld l, low(h_obj_handler)
  ld (hl), low(arena_grabber_fight)
  inc l
  ld (hl), high(arena_grabber_fight)
  xor a
  ldh (h_arena_grabber_turn_pause), a
  ldh (h_obj_speed), a
  ld a, GRABBER_FIRST_COOLDOWN
  ldh (h_arena_grabber_cooldown), a
  ld hl, h_obj_timer
  ld (hl), GRABBER_STAND_TIME
  ld l, low(h_obj_frame)
  xor a
  ld (hl), a
  ld (w_player_hold), a
  ret
