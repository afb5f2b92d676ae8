; The group walker between its legs: the turn at an edge, the stop in the
; middle of the view that summons the leader to its column, the wait until
; the leader's strike is over, and the recovery that starts the patrol again
; or, with one hit left, the jump.

; 20 updates standing, then it faces the other way with the group.
  org $4CB3
group_walker_turn:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, .stand
  xor a
  ld (hl), $19                  ; the pause before the next leg
  ldh (h_obj_substate), a
  ld hl, h_obj_counter_flags
  bit 7, (hl)
  jp z, .face_right
  res 7, (hl)
  ld a, GROUP_PHASE_LEFT
  ld (w_group_phase), a
  xor a
  ldh (h_obj_frame), a
  ret
.face_right:
  set 7, (hl)
  ld a, GROUP_PHASE_RIGHT
  ld (w_group_phase), a
  ldh (h_obj_frame), a
  ret
.stand:
  dec (hl)
  ret

; Stopped for 7 updates, then the summoning frame (4 facing left, 5 right),
; open to the player's hit from the front, and the leader called to the
; walker's screen X.
group_walker_stop:
  ldh a, (h_obj_countdown)
  dec a
  ldh (h_obj_countdown), a
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca                          ; carry: facing right
  ld a, 4
  adc a, 0
  ldh (h_obj_frame), a
  ld hl, h_obj_props
  set_contact_kind_at_hl GROUP_WALKER_HIT_KIND
  summon_the_leader
  ret

; Until the leader's strike ends the group's phase; then stopped again
; (0x0C facing left, 0x0E right) for the recovery.
group_walker_wait:
  ld a, (w_group_phase)
  and a
  ret nz
  ld a, GROUP_WALKER_RECOVER
  ldh (h_obj_substate), a
  set_contact_kind GROUP_WALKER_PUSH_KIND
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a, a
  and 2
  add a, $0C
  ldh (h_obj_frame), a
  ld a, 7
  ldh (h_obj_countdown), a
  ret

; 7 updates stopped, then full walk counters and a pause of 40 updates; with
; one hit left the jump instead, with its first frame (6 facing left, 8
; right) and sound.
group_walker_recover:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), $28
  inc l
  ld (hl), $FF                  ; the fast walk
  inc l
  ld (hl), $FF                  ; the slow walk
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  jr nz, .patrol
  ld l, low(h_obj_counter_flags)
  bit 7, (hl)
  ld a, 6
  jr z, .jump_frame
  ld a, 8
.jump_frame:
  ldh (h_obj_frame), a
  ld a, GROUP_WALKER_JUMP
  ldh (h_obj_substate), a
  ldh (h_obj_timer), a
  ld a, GROUP_WALKER_STEP_SFX_EVERY_FOURTH
  ldh (h_sfx_request + 1), a
  ret
; Frame 0 and phase 1 facing left, frame and phase 2 facing right.
.patrol:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld l, low(h_obj_frame)
  ld (hl), 0
  ld a, GROUP_PHASE_LEFT
  jr .phase
.right:
  ld a, GROUP_PHASE_RIGHT
  ldh (h_obj_frame), a
.phase:
  ld (w_group_phase), a
  xor a
  ldh (h_obj_substate), a
  ld a, 4
  ldh (h_obj_timer), a
  ret
