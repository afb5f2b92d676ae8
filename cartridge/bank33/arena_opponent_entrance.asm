; The arena opponent of type 0x39 (template 3E:45D9) until its fight: 24
; pixels above where it was spawned and out of the contact pass, it waits for
; the view to lock, then holds the player, pauses 60 frames, starts its song,
; sinks a pixel every second frame to screen line $58, lets the player go and
; bobs in place for 180 frames.

ARENA_OPPONENT_SONG_HIGH equ $01
ARENA_OPPONENT_SONG_LOW equ $16
ARENA_OPPONENT_RAISE equ $18            ; the set-up's lift, in pixels

  org $5C71
arena_opponent_init:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld a, low(arena_opponent_wait)
  ldh (h_obj_handler), a
  ld a, high(arena_opponent_wait)
  ldh (h_obj_handler + 1), a
  ld l, low(h_obj_speed)
  ld (hl), ARENA_OPPONENT_RAISE
  ld l, low(h_obj_countdown)
  ld (hl), ARENA_OPPONENT_PAUSE
  jp y_minus_speed

; Until the view locks; then the player is held (w_player_hold = the lock's 1).
arena_opponent_wait:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld a, (w_scroll_locked)
  and a
  ret z
  ld (w_player_hold), a
  ld a, low(arena_opponent_pause)
  ldh (h_obj_handler), a
  ld a, high(arena_opponent_pause)
  ldh (h_obj_handler + 1), a
  ld a, SFX_ARENA_OPPONENT_MOVE
  ldh (h_sfx_request + 1), a
  ret

; 60 frames; then its fighting box, the bob's and the frames' counts and the
; song.
arena_opponent_pause:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld l, low(h_obj_handler)
  ld (hl), low(arena_opponent_descent)
  inc l
  ld (hl), high(arena_opponent_descent)
  ld hl, h_obj_box + 1
  ld (hl), -7 & $FF
  inc l
  ld (hl), -5 & $FF
  inc l
  ld (hl), 4
  ld hl, h_obj_motion_index
  ld (hl), 0
  dec l
  ld (hl), 1
  dec l
  dec l
  ld (hl), ARENA_OPPONENT_BOB_TIME
  dec l
  ld (hl), 3
  dec l
  ld (hl), ARENA_OPPONENT_FRAME_TIME
  ld a, ARENA_OPPONENT_SONG_HIGH
  ld (w_music_request), a
  ld a, ARENA_OPPONENT_SONG_LOW
  ld (w_music_request + 1), a
  ret

; A pixel down every second frame to the fight's line, where the player is
; let go and the last hit's flag cleared.
arena_opponent_descent:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ldh a, (h_frame_tick)
  rrca
  ret c
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_FIGHT_LINE
  jp nz, y_plus_one
  ld a, low(arena_opponent_bobbing)
  ldh (h_obj_handler), a
  ld a, high(arena_opponent_bobbing)
  ldh (h_obj_handler + 1), a
  xor a
  ld (w_player_hold), a
  ld (w_arena_final_hit), a
  ret

; 180 frames of bobbing in place, the last without a bob step; then the
; fight.
arena_opponent_bobbing:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, arena_opponent_bob_step
  ld l, low(h_obj_handler)
  ld (hl), low(arena_opponent_fight)
  inc l
  ld (hl), high(arena_opponent_fight)
  ret
