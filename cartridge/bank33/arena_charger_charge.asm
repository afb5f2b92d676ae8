; The charger's charge along the floor, faster every 16 updates up to 3
; pixels an update, until it passes its limit left or right of the middle of
; the view; then its slide, slower by a pixel every 8 updates. When the slide
; stops it jumps at once if the player stands behind it (from its first crash
; on), or stands for the rest of a 32-update wait, at whose end it has either
; run into the wall (the crash) or goes on to its wait.

  org $6A63
arena_charger_charge:
  ld a, (w_level_kind)
  and a
  ret z
  call arena_charger_prestep_clear
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .speed
  ld (hl), ARENA_CHARGER_STEP_TIME
  ld l, low(h_obj_work)
  frame_step_by_phase_with_sound SFX_ARENA_CHARGER_CHARGE
.speed:
  ld hl, h_arena_charger_run
  inc (hl)
  ld a, (hl)
  inc l
  and $0F
  jr nz, .limit
  ld a, (hl)
  cp ARENA_CHARGER_TOP_SPEED
  jr nc, .limit
  inc (hl)
.limit:
  ldh a, (h_obj_speed)
  cp ARENA_CHARGER_TOP_SPEED
  jr z, .fast
  arena_charger_charge_limit ARENA_CHARGER_LIMIT_LEFT, ARENA_CHARGER_LIMIT_RIGHT, 1, .past
.fast:
  arena_charger_charge_limit ARENA_CHARGER_LIMIT_LEFT + 1, ARENA_CHARGER_LIMIT_RIGHT - 1, 2, .past
.past:
  ldh (h_obj_speed), a
  frame_for_carry ARENA_CHARGER_SLIDE_RIGHT, ARENA_CHARGER_SLIDE_LEFT  ; the limit's carry
  ld l, low(h_arena_charger_run)
  xor a
  ld (hl-), a
  ld (hl), ARENA_CHARGER_SLIDE_WAIT
  dec l
  dec l
  ld (hl), ARENA_CHARGER_STEP_TIME
  ld l, low(h_obj_substate)
  ld (hl), ARENA_CHARGER_SLIDE
  ret

; The slide, its frames alternating every 4 updates with a scrape at each
; odd one, also while it stands.
  org $6AE8
arena_charger_slide:
  ld a, (w_level_kind)
  and a
  ret z
  call arena_charger_prestep_clear
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .speed
  ld (hl), ARENA_CHARGER_STEP_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  rra
  jr nc, .speed
  ld a, SFX_ARENA_CHARGER_SCRAPE
  ldh (h_sfx_request + 1), a
.speed:
  ld l, low(h_obj_speed)
  ld a, (hl-)
  and a
  jr z, arena_charger_slide_wait
  inc (hl)
  ld a, (hl)
  and 7
  jr nz, .move
  inc l
  dec (hl)
  jr z, arena_charger_stop
.move:
  ldh a, (h_obj_screen_x)
  add $2A
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  jr nz, .right
  cp ARENA_CHARGER_SLIDE_LEFT_END
  ret c
  jp x_minus_speed
.right:
  cp ARENA_CHARGER_SLIDE_RIGHT_END
  ret nc
  jp x_plus_speed

; The stop: at strength 4 never a jump; while no slide's wait has ended
; since the last jump, only on one tick in four; then only with the player
; behind it and the charger away from the wall.
arena_charger_stop:
  ldh a, (h_obj_counter_flags)
  ld c, a
  and $0F
  cp ARENA_CHARGER_STRENGTH
  jr z, arena_charger_slide_wait
  ld a, (w_slide_jump_flag)
  and a
  jr nz, .decide
  ldh a, (h_frame_tick)
  and 3
  jr nz, arena_charger_slide_wait
.decide:
  compare_with_player_x
  bit OBJ_FACING_BIT, c
  jr nz, .right
  jr nc, arena_charger_slide_wait
  cp ARENA_CHARGER_WALL_LEFT
  jr c, arena_charger_slide_wait
  jp arena_charger_jump_start
.right:
  jr c, arena_charger_slide_wait
  cp ARENA_CHARGER_WALL_RIGHT
  jp c, arena_charger_jump_start

; The wait after the stop: at its end the position decides, by the wall a
; crash, elsewhere the wait of its next moves.
  org $6B5E
arena_charger_slide_wait:
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld a, 1
  ld (w_slide_jump_flag), a
  ldh a, (h_obj_screen_x)
  add $2A
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  ld l, low(h_obj_frame)
  jr nz, .right
  cp ARENA_CHARGER_WALL_LEFT
  jr nc, arena_charger_to_wait
  ld a, ARENA_CHARGER_CRASH_LEFT
  jp arena_charger_crash
.right:
  cp ARENA_CHARGER_WALL_RIGHT
  ld a, ARENA_CHARGER_CRASH_RIGHT
  jp nc, arena_charger_crash

  org $6B83
arena_charger_to_wait:
  ld a, ARENA_CHARGER_SLIDE_WAIT
  ld hl, h_obj_countdown
  ld (hl), a
; Also the end of the jump and of the stamp, with the countdown at 0.
  org $6B89
arena_charger_start_wait:
  ld hl, h_obj_timer
  ld (hl), ARENA_CHARGER_STAND_TIME
  ld hl, h_obj_substate
  ld (hl), ARENA_CHARGER_WAIT
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  ld a, ARENA_CHARGER_STANDING_LEFT
  jr z, .left
  ld a, ARENA_CHARGER_STANDING_RIGHT
.left:
  ldh (h_obj_frame), a
  ret

  org $6BA0
arena_charger_jump_start:
  ld l, low(h_obj_motion_index)
  xor a
  ld (hl), a
  ld (w_slide_jump_flag), a
  ld hl, h_obj_countdown
  ld (hl), ARENA_CHARGER_JUMP_TIME
  dec l
  ld (hl), 4
  dec l
  ld (hl), 1
  ld l, low(h_obj_substate)
  ld (hl), ARENA_CHARGER_JUMP
  ld a, SFX_ARENA_CHARGER_JUMP
  ldh (h_sfx_request + 1), a
  ret

; The crash, A = its frame and HL = h_obj_frame: a point of strength less;
; the third ends the level; then the fall.
  org $6C88
arena_charger_crash:
  ld (hl), a
  ld l, low(h_obj_counter_flags)
  dec (hl)
  ld a, (hl)
  and $0F
  cp 1
  jr nz, .fall
  ld a, ARENA_CHARGER_WON
  ld (w_progress_flags), a
  ld a, low(ARENA_CHARGER_WON_TIMER)
  ld (w_step_timer), a
  ld a, high(ARENA_CHARGER_WON_TIMER)
  ld (w_step_timer + 1), a
.fall:
  ld hl, h_obj_motion_index
  ld (hl), 0
  ld hl, h_obj_substate
  ld (hl), ARENA_CHARGER_FALL
  ld a, SFX_ARENA_CHARGER_CRASH
  ldh (h_sfx_request + 1), a
  ret
