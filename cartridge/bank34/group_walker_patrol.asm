; The group walker's patrol between screen X 0x21 and 0x90: a pause, then a
; fast walk (3 pixels an update while its counter is 0x80 or more, then 2),
; then a slow walk (a pixel an update, then every other update) whose counter
; runs down as DIV's bit 0 decides. An edge ends the leg; the slow walk run
; out in the middle of the view stops the walker to summon the leader. While
; paused it walks nowhere, but its step animates and its counters run.

GROUP_WALKER_LEFT_EDGE equ $21
GROUP_WALKER_RIGHT_EDGE equ $90
GROUP_WALKER_MIDDLE equ $38     ; the middle band is 0x38-0x77
GROUP_WALKER_MIDDLE_WIDTH equ $40

  org $4DBA
group_walker_patrol:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  jr nz, .walk
  ld l, low(h_obj_props)
  set_contact_kind_at_hl GROUP_WALKER_GRAB_KIND
; From here A is non-zero exactly when the update began in the pause: it
; then walks nowhere.
.walk:
  ld l, low(h_group_walker_fast_walk)
  ld c, a
  ld a, (hl)
  and a
  jr z, .slow
  dec (hl)
  ld b, a
  ldh a, (h_obj_screen_x)
  ld l, low(h_obj_counter_flags)
  bit 7, (hl)
  jr nz, .fast_right
  cp GROUP_WALKER_LEFT_EDGE
  jp c, .leg_end_left
  bit 7, b
  jr z, .left_by_2
  ld a, c
  and a
  call z, move_x_minus_3
  ld a, 4
  jp group_walker_step
.left_by_2:
  ld a, c
  and a
  call z, move_x_minus_2
  ld a, 8
  jp group_walker_step
.fast_right:
  cp GROUP_WALKER_RIGHT_EDGE
  jp nc, .leg_end_right
  bit 7, b
  jr z, .right_by_2
  ld a, c
  and a
  call z, move_x_plus_3
  ld a, 4
  jp group_walker_step
.right_by_2:
  ld a, c
  and a
  call z, move_x_plus_2
  ld a, 8
  jp group_walker_step

; The leg's end: standing at the edge (frame 0 at the left, 2 at the right)
; to turn, and the group's phase cleared.
.leg_end_left:
  ld a, 0
  jr .leg_end
.leg_end_right:
  ld a, 2
.leg_end:
  ldh (h_obj_frame), a
  set_contact_kind GROUP_WALKER_PUSH_KIND
  ld a, GROUP_WALKER_TURN
  ldh (h_obj_substate), a
  ld hl, h_obj_countdown
  ld (hl), $14
  xor a
  ld (w_group_phase), a
  ret

; The slow walk; run out, it stops in the middle band or walks on with a
; count of 1.
.slow:
  ld hl, h_group_walker_slow_walk
  ld a, (hl)
  and a
  jr nz, .slow_count
  ldh a, (h_obj_screen_x)
  sub GROUP_WALKER_MIDDLE
  cp GROUP_WALKER_MIDDLE_WIDTH
  jr c, .stop
  inc (hl)
.slow_count:
  ld b, (hl)
  ldh a, (rDIV)
  rrca
  jr nc, .slow_walk
  dec (hl)
.slow_walk:
  ldh a, (h_obj_screen_x)
  ld l, low(h_obj_counter_flags)
  bit 7, (hl)
  jr nz, .slow_right
  cp GROUP_WALKER_LEFT_EDGE
  jp c, .leg_end_left
  bit 7, b
  jr z, .left_every_other
  ld a, c
  and a
  call z, move_x_minus_1
  ld a, $0C
  jp group_walker_step
.left_every_other:
  ldh a, (h_frame_tick)
  rrca
  jr c, .left_frames
  ld a, c
  and a
  call z, move_x_minus_1
.left_frames:
  ld a, $10
  jp group_walker_step
.slow_right:
  cp GROUP_WALKER_RIGHT_EDGE
  jp nc, .leg_end_right
  bit 7, b
  jr z, .right_every_other
  ld a, c
  and a
  call z, move_x_plus_1
  ld a, $0C
  jp group_walker_step
.right_every_other:
  ldh a, (h_frame_tick)
  rrca
  jr c, .right_frames
  ld a, c
  and a
  call z, move_x_plus_1
.right_frames:
  ld a, $10
  jp group_walker_step

; Stopped facing its way (0x0C left, 0x0E right) for 7 updates before the
; summons.
.stop:
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $0C
  jr nc, .stop_frame
  ld a, $0E
.stop_frame:
  ldh (h_obj_frame), a
  set_contact_kind GROUP_WALKER_PUSH_KIND
  ld a, GROUP_WALKER_STOP
  ldh (h_obj_substate), a
  ld hl, h_obj_countdown
  ld (hl), 7
  ret
