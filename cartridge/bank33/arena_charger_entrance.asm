; The charger's set-up and entrance: out of the contact pass it stands in
; its first frame until the view locks at the arena; then it holds the
; player, starts its song and plays its entrance (64 updates alternating its
; first two frames, 48 shaking with a rumble every 16, 90 stamping with a
; thud at each stamp, 30 standing), lets the player go and starts its fight.

  org $68CB
arena_charger_init:
  set_object_handler arena_charger_lock_wait
  ld hl, h_obj_box + 3
  ld (hl), ARENA_CHARGER_BOX_RIGHT
  dec l
  ld (hl), ARENA_CHARGER_BOX_LEFT
  ld hl, h_obj_countdown
  ld (hl), ARENA_CHARGER_FIRST_PHASE
  ld hl, h_obj_timer
  ld (hl), ARENA_CHARGER_STAND_TIME
  ret

arena_charger_lock_wait:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld a, (w_scroll_locked)
  and a
  ret z
  ld (w_player_hold), a
  ld a, ARENA_CHARGER_SONG_HIGH
  ld (w_music_request), a
  ld a, ARENA_CHARGER_SONG_LOW
  ld (w_music_request + 1), a
  set_object_handler arena_charger_stand
  ret

arena_charger_stand:
  arena_charger_untouchable
  ld a, ARENA_CHARGER_STAND_TIME
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld (hl), ARENA_CHARGER_SECOND_PHASE
  ld l, low(h_obj_timer)
  ld a, ARENA_CHARGER_SHAKE_TIME
  ld (hl), a
  ld l, low(h_obj_frame)
  ld (hl), ARENA_CHARGER_SHAKING
  set_object_handler arena_charger_shake
  ret

; Its frames alternate every 8 updates, the rumble with each odd one.
arena_charger_shake:
  arena_charger_untouchable
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .count
  ld (hl), ARENA_CHARGER_SHAKE_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  bit 0, a
  jr z, .count
  ld a, SFX_ARENA_CHARGER_SHAKE
  ldh (h_sfx_request + 1), a
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), ARENA_CHARGER_THIRD_PHASE
  dec l
  ld (hl), 4
  dec l
  ld (hl), 1
  set_object_handler arena_charger_stamp_in
  ret

; The stamps of the left stamp's pairs, written out, the thud with each
; stamping frame; the contact pass may touch it from here on.
arena_charger_stamp_in:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .done
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .pair
  ld (hl), 4
.pair:
  ld hl, arena_charger_stamp_left_pairs
  ld b, 0
  load_animation_pair
  cp ARENA_CHARGER_STAMPING
  ret nz
  ld a, SFX_ARENA_CHARGER_STAMP_IN
  ldh (h_sfx_request + 1), a
  ret
.done:
  ld a, ARENA_CHARGER_LAST_PHASE
  ld (hl), a
  ld l, low(h_obj_handler)
  ld (hl), low(arena_charger_stand_last)
  inc l
  ld (hl), high(arena_charger_stand_last)
  xor a
  ld hl, h_obj_frame
  ld (hl), a
  ret

arena_charger_stand_last:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler arena_charger_fight
  xor a
  ld (w_player_hold), a
  jr arena_charger_restart
