; The leader's main handler: out of the player contact for good; a heavy
; striker's code 0x28 or 0x29 ends the level, any other code is dropped;
; idle it follows the group's phase, striking it counts its strike down.

; Struck (0x29, knocked to the right; 0x28, to the left), handler in BC: the
; struck frame, the flight's speed and arc, the count of the struck updates,
; the level's end with its 570 frames and the pop-up child at the leader.
  org $4A42
group_leader_struck_right_set_up:
  ld bc, group_leader_struck_right
  ld hl, h_obj_handler
  ld (hl), c
  jr group_leader_struck_set_up

group_leader_struck_left_set_up:
  ld bc, group_leader_struck_left
  ld hl, h_obj_handler
  ld (hl), c
group_leader_struck_set_up:
  inc l
  ld (hl), b
  ld l, low(h_obj_frame)
  ld (hl), $1B
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $F0
  ld (hl-), a
  xor a
  ld (hl-), a                   ; h_obj_motion_index: the arc from its start
  ld (hl), 2                    ; h_obj_speed: the flight's speed
  ld l, low(h_obj_countdown)
  ld (hl), $B4
  ld a, $32
  ld (w_progress_flags), a
  ld a, $3A
  ld (w_step_timer), a
  ld a, $02
  ld (w_step_timer + 1), a
  ld bc, group_leader_popup_template
  jp spawn_child_object

group_leader:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  cp $28
  jp z, group_leader_struck_left_set_up
  cp $29
  jp z, group_leader_struck_right_set_up
  xor a
  ldh (h_obj_state), a
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, .by_phase
  cp 1
  ret nz

; Striking: frames 0x18/0x19 every 6 updates for 60 updates, then idle in
; phase 0; the walker's stun (phase 5) ends the strike at once.
  ld a, (w_group_phase)
  cp 5
  jr nz, .striking
  jr .strike_cut_short
.striking:
  ld a, 6
  call frame_toggle_step
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), $96
  xor a
  ldh (h_obj_substate), a
  ld (w_group_phase), a
  ret

; HL = h_obj_substate.
.strike_cut_short:
  xor a
  ld (hl), a
  ld a, $96
  ldh (h_obj_countdown), a
  ld a, GROUP_LEADER_IDLE_FRAME
  ldh (h_obj_frame), a
  ret

; Idle, HL = h_obj_frame from here: phase 0 stands, 1-3 show their frame
; pairs (the frame's bit 0 kept).
.by_phase:
  ld l, low(h_obj_frame)
  ld a, (w_group_phase)
  and a
  jr nz, .phase_1
  ld a, GROUP_LEADER_IDLE_FRAME
  ld (hl), a
  ret
.phase_1:
  group_leader_frame_pair 1, $14, 8, .phase_2
.phase_2:
  group_leader_frame_pair 2, $12, 8, .phase_3
.phase_3:
  group_leader_frame_pair 3, $16, $0D, .phase_4

; Phase 4: a pixel an update towards the column that the walker noted; there
; the strike with its sound and the strike child 48 pixels below.
.phase_4:
  cp 4
  jr nz, .phase_5
  ldh a, (h_obj_screen_x)
  ld b, a
  ld a, (w_group_target_x)
  cp b
  jr z, .strike
  ld a, GROUP_LEADER_IDLE_FRAME
  ld (hl), a
  jp c, move_x_minus_1
  jp move_x_plus_1
.strike:
  ld a, 1
  ldh (h_obj_substate), a
  ld a, $18
  ld (hl), a
  ld a, $3C
  ldh (h_obj_countdown), a
  ld a, 6
  ldh (h_obj_timer), a
  ld a, GROUP_LEADER_STRIKE_SFX
  ld (h_sfx_request + 1), a     ; long form
  ld bc, group_strike_child_template
  jp spawn_child_object_at_offset

; Phase 5, the walker stunned: a dropped child 12 pixels below every 200
; updates (the first after 50 from the idle count), pacing between screen X
; 0x21 and 0x90, bit 7 of h_obj_counter_flags the way (set: right).
.phase_5:
  cp 5
  ret nz
  ld a, GROUP_LEADER_IDLE_FRAME
  ld (hl), a
  ld hl, h_obj_countdown
  inc (hl)
  ld a, (hl)
  cp $C8
  jr nz, .pace
  ld (hl), 0
  ld bc, group_dropped_child_template
  call spawn_child_object_at_offset
  ld a, GROUP_LEADER_DROP_SFX
  ldh (h_sfx_request + 1), a
.pace:
  ld hl, h_obj_counter_flags
  ldh a, (h_obj_screen_x)
  bit 7, (hl)
  jr nz, .pace_right
  cp $21
  jp nc, move_x_minus_1
  set 7, (hl)
  ret
.pace_right:
  cp $90
  jp c, move_x_plus_1
  res 7, (hl)
  ret
