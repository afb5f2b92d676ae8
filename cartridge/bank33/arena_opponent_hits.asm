; The arena opponent after a hit: stunned for 20 frames, it rises flashing to
; screen line $0F and signals the flyer spawners (type 0x3A), waits there at
; least 255 frames and until fewer than four slots are in use (not counted
; after the third hit), and sinks back to its patrol; the last hit starts the
; defeat instead. A touch in the alternate form pushes it away from the
; player for 20 frames.

ARENA_OPPONENT_SLOTS_FOR_RETURN equ 4   ; slots in use that keep it at the top

arena_opponent_stunned:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, SFX_ARENA_OPPONENT_RECOVER
  ldh (h_sfx_request + 1), a
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and $0F
  cp 1
  jr nz, .retreat
  ld a, ARENA_OPPONENT_DEFEAT_STATE
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_speed), a
  ld a, ARENA_OPPONENT_DEFEAT_PAUSE
  ldh (h_obj_countdown), a
  set_object_handler arena_opponent_defeat_rise
  ld a, ARENA_OPPONENT_PROGRESS
  ld (w_progress_flags), a
  ld a, low(ARENA_OPPONENT_END_TIMER)
  ld (w_step_timer), a
  ld a, high(ARENA_OPPONENT_END_TIMER)
  ld (w_step_timer + 1), a
  ret
.retreat:
  ld hl, h_obj_work
  ld (hl), 3
  dec l
  ld (hl), ARENA_OPPONENT_FRAME_TIME
  ld l, low(h_obj_substate)
  ld (hl), ARENA_RETREAT
  frame_for_moving_and_return

; Up a pixel a frame, flashing, to the top line; there the spawners are
; signalled: after the first hit (strength 4) the first of them in slot order,
; after the others all.
arena_opponent_retreat:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  flash_attribute
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_TOP_LINE
  jp nz, y_minus_one
  ld a, ARENA_OPPONENT_ATTR
  ldh (h_obj_attr), a
  ld a, ARENA_OPPONENT_TOP_WAIT
  ldh (h_obj_countdown), a
  ld a, ARENA_TOP_WAIT
  ldh (h_obj_substate), a
  ldh a, (h_obj_counter_flags)
  and $0F
  ld c, a
  ld hl, w_object_slots
  signal_spawner_in_slot 0
  signal_spawner_in_slot 1
  signal_spawner_in_slot 2
  signal_spawner_in_slot 3
  signal_spawner_in_slot 4
  signal_spawner_in_slot 5
  signal_spawner_in_slot 6
  signal_spawner_in_slot 7
  ret

; In the contact pass again: after the wait, once fewer than four slots are in
; use (uncounted at strength 2), above the player and in the normal form, it
; leaves for its patrol. The three-frame cycle and the slot count keep H =
; $FF.
arena_opponent_top_wait:
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .waited
  dec (hl)
  ret
.waited:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  jr z, .counted
  call count_objects_in_use
  ld a, e
  cp ARENA_OPPONENT_SLOTS_FOR_RETURN
  ret nc
.counted:
  compare_with_player_y
  ret nc
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ld a, ARENA_SINK
  ldh (h_obj_substate), a
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ld a, SFX_ARENA_OPPONENT_MOVE
  ldh (h_sfx_request + 1), a
  ret

; Down a pixel a frame to the patrol's line.
arena_opponent_sink:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_FIGHT_LINE
  jp z, arena_opponent_patrol_restart
  jp y_plus_one

; Away from the player at its speed (2) for 19 frames; the patrol from the
; 20th.
arena_opponent_pushed:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, ARENA_OPPONENT_FRAME_TIME
  call arena_opponent_frame_cycle
  ld l, low(h_obj_countdown)
  dec (hl)
  jp z, arena_opponent_patrol_restart
  compare_with_player_x
  jp c, x_minus_speed
  jp x_plus_speed
