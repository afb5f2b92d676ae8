; The charger's main handler: the contact codes it reacts to, then its
; substate. A player standing at its front stops a charge, which starts
; again from speed 0; a strike on its back while it slides drives it on at
; speed 2; every other code of those four is only cleared.

arena_charger_fight:
  ld hl, h_obj_state
  ld a, (hl)
  cp ARENA_CHARGER_TOUCHED_LEFT
  jr z, .touched_left
  cp ARENA_CHARGER_TOUCHED_RIGHT
  jr z, .touched_right
  cp ARENA_CHARGER_STRUCK_LEFT
  jr z, .struck
  cp ARENA_CHARGER_STRUCK_RIGHT
  jr nz, .substate
.struck:
  ld (hl), 0
  ldh a, (h_obj_substate)
  cp ARENA_CHARGER_SLIDE
  jr nz, .substate
  ld a, 2
  ldh (h_obj_speed), a
  jp arena_charger_slide
.touched_left:
  ld (hl), 0
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .substate
.blocked:
  ldh a, (h_obj_substate)
  cp ARENA_CHARGER_CHARGE
  jr nz, .substate
  xor a
  ldh (h_obj_speed), a
  ldh (h_arena_charger_run), a
  jp arena_charger_charge
.touched_right:
  ld (hl), 0
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .blocked
.substate:
  ldh a, (h_obj_substate)
  and a
  jp z, arena_charger_pose
  cp ARENA_CHARGER_CHARGE
  jp z, arena_charger_charge
  cp ARENA_CHARGER_SLIDE
  jp z, arena_charger_slide
  cp ARENA_CHARGER_WAIT
  jp z, arena_charger_wait
  cp ARENA_CHARGER_JUMP
  jp z, arena_charger_jump
  cp ARENA_CHARGER_FALL
  jp z, arena_charger_fall
  cp ARENA_CHARGER_RETURN
  jp z, arena_charger_return
  cp ARENA_CHARGER_STAMP
  jp z, arena_charger_stamp
  ret

; The cycle from its pose: the pose's last pair first, at the next update.
arena_charger_restart:
  ld hl, h_obj_work
  ld (hl), ARENA_CHARGER_POSE_PAIRS
  dec l
  ld (hl), 1
  ld l, low(h_obj_substate)
  ld (hl), ARENA_CHARGER_POSE
  ret

; The pose: the six pairs of its table read from the last back, a thud with
; each pair of 15 updates; after the first pair the charge's first frame and
; its start values.
arena_charger_pose:
  ld hl, w_level_kind
  ld a, (hl)
  and a
  ret z
  ld de, arena_charger_pose_left_pairs
  ld b, ARENA_CHARGER_CHARGE_LEFT
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr z, .timer
  ld de, arena_charger_pose_right_pairs
  ld b, ARENA_CHARGER_CHARGE_RIGHT
.timer:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  ld a, (hl)
  and a
  jr nz, .pair
  ld a, b
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_speed), a
  ldh (h_arena_charger_run), a
  ld (hl), 4
  dec l
  ld (hl), ARENA_CHARGER_STEP_TIME
  ld a, ARENA_CHARGER_CHARGE
  ldh (h_obj_substate), a
  ret
.pair:
  dec (hl)
  ld c, (hl)
  dec (hl)
  ld h, d
  ld l, e
  ld b, 0
  load_animation_pair
  ldh a, (h_obj_timer)
  cp ARENA_CHARGER_THUD_DURATION
  ret nz
  ld a, SFX_ARENA_CHARGER_POSE
  ldh (h_sfx_request + 1), a
  ret
