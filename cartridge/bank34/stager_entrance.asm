; The type-0x44 object from its level template to its first phase: it
; starts 8 pixels up and right of its place and waits, out of the contact
; pass, for the camera to stop; then it holds the player, starts its song
; and its five hits, walks in to the screen's middle, pauses, shows its
; four frames and blinks, and lets the player go at the show's end.

  org $5501
stager_start:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, 8
  ldh (h_obj_speed), a
  call move_y_minus_speed
  call move_x_plus_speed
  set_object_handler stager_wait
  ret

; The camera stopped: the player held (by the flag's value), the box, the
; song and the hits; the walk-in from the next call.
stager_wait:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, (w_camera_stop_reached)
  and a
  ret z
  ld (w_player_hold), a
  set_object_handler stager_walk_in
  ld hl, h_obj_box + 3
  ld (hl), 9
  dec l
  ld (hl), -10 & $FF
  dec l
  ld (hl), 4
  ld hl, w_music_request
  ld (hl), high(STAGER_SONG)
  inc l
  ld (hl), low(STAGER_SONG)
  ld hl, w_hits_left
  ld (hl), STAGER_HITS
  ld a, 0
  ld hl, h_obj_speed
  ld (hl), a
  ret

; A pixel toward decreasing X a call, with a step's sound at every screen X
; of a multiple of 0x20, until the 8-bit screen X is the middle: an object
; that starts left of it walks on, wrapping past 0.
stager_walk_in:
  ldh a, (h_obj_screen_x)
  and $1F
  jr nz, .step
  ld a, STAGER_STEP_SFX
  ldh (h_sfx_request + 1), a
.step:
  ldh a, (h_obj_screen_x)
  cp STAGER_MIDDLE_X
  jp nz, move_x_minus_1
  set_object_handler stager_pause
  ld hl, h_obj_countdown
  ld (hl), $3C
  ret

; 60 calls, then the show: 119 calls, a step every 30.
stager_pause:
  stager_count_down
  ld (hl), $77
  ld a, 4
  ldh (h_obj_work), a
  ld a, $1E
  ldh (h_obj_timer), a
  set_handler_through_a stager_show
  ret

; Frames 0x15-0x18; at its end the blink's 60 calls on frames 0 and 1, and
; the player let go.
stager_show:
  stager_show_step
  set_object_handler stager_blink
  ld hl, h_obj_countdown
  ld (hl), $3C
  ld hl, h_obj_timer
  ld (hl), $0A
  ld hl, h_obj_frame
  ld (hl), 0
  ld hl, w_player_hold
  ld (hl), 0
  ret

; The blink, then phase 1 with a first walk of 60 to 187 calls.
stager_blink:
  ld a, $0A
  call frame_toggle_step
  stager_count_down
  random_walk_length
  ld (hl), a
  set_handler_through_a stager_phase_one
  ret
