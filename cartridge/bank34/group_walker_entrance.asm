; The group walker (type 0x41 of the leader's child template): 40 updates
; standing right of the view, then it walks in to screen X 0x90 and starts
; the group's phase 1; it hangs there and falls to the floor ever faster,
; without a lower bound, and lands with the ground's shake. The fall also
; brings it down after its jump and after its stun.

GROUP_WALKER_STEP_SFX_EVERY_FOURTH equ $22

  org $4B5C
group_walker_entrance:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  ret
.walk:
  ld a, 5
  call frame_toggle_step
  ldh a, (h_frame_tick)
  and 3
  jr nz, .step
  ld a, GROUP_WALKER_STEP_SFX_EVERY_FOURTH
  ldh (h_sfx_request + 1), a
.step:
  ldh a, (h_obj_screen_x)
  cp $90
  jp nz, move_x_minus_1
  set_object_handler group_walker_fall
  xor a
  ldh (h_obj_motion_index), a
  ld a, $26
  ldh (h_obj_countdown), a      ; the hang
  ld a, 1
  ld (w_group_phase), a
  ld l, low(h_obj_frame)
  ld (hl), 0
  ld l, low(h_obj_timer)
  ld (hl), 4
  ret

; The hang while h_obj_countdown counts down, then the fall by the table
; 34:4040; landed, the main handler with its pause (shorter with one hit
; left) and the landing's shake.
group_walker_fall:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .falling
  dec (hl)
  ret
.falling:
  heavy_walker_fall_step heavy_walker_fall_steps
  ldh a, (h_obj_y)
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  ldh (h_query_y), a
  ldh a, (h_obj_x)
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  ldh (h_query_x), a
  call query_block_mode_02
  and a
  ret z
  ld hl, h_query_y
  ld a, (hl+)
  ldh (h_obj_y + 1), a
  ld a, (hl)
  ldh (h_obj_y), a
  set_object_handler group_walker
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  ld a, $28
  jr nz, .pause
  ld a, $1B
.pause:
  ld hl, h_obj_countdown
  ld (hl), a
  jp heavy_walker_landing_shake
