; The falls of objects moving sideways, one twin per direction: each update
; the object moves its speed (h_obj_speed) sideways and falls by the next
; step of the plain fall's rows, until it lands, bounces off a wall or falls
; into a destroying block. The landing tails set the speed by the slope met and
; go on into the landing choices, which the vertical falls and the thrown
; flights jump into as well: by the last step in w_player_point, a slide or a
; small, medium or large hop onward. An upward last step reads as 4 or more.

SIDEWAYS_FALL_LEFT equ $56
SIDEWAYS_FALL_RIGHT equ $57
WALL_BOUNCE_TO_RIGHT equ $15
WALL_BOUNCE_TO_LEFT equ $14
WALL_PROBE_RISE equ 4

; h_query_x (high byte first) = h_obj_x plus the box's left offset, signed,
; or its right offset, unsigned.
wall_probe_x_left macro
  ldh a, (h_obj_box + 2)
  ld e, a
  rla
  sbc a, a
  ld d, a
  ldh a, (h_obj_x)
  add a, e
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  adc a, d
  ldh (h_query_x), a
  endm

wall_probe_x_right macro
  ldh a, (h_obj_box + 3)
  ld e, a
  ldh a, (h_obj_x)
  add a, e
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  adc a, 0
  ldh (h_query_x), a
  endm

; One update of a sideways fall. MOVE and MOVE_CARRY step h_obj_x by the
; speed; the object counts as far off the screen unless its screen X + $28
; compared with FAR_EDGE meets NEAR; WALL_PROBE_X places the wall probe.
sideways_fall macro move, move_carry, far_edge, near, wall_probe_x, wall_state, tail, on_screen, light, marker, taken, high_kept, wall_free, store, done
  ld hl, h_obj_speed
  ldh a, (h_obj_x)
  move a, (hl)
  ldh (h_obj_x), a
  ldh a, (h_obj_x + 1)
  move_carry a, 0
  ldh (h_obj_x + 1), a
  ldh a, (h_obj_screen_x)
  add a, $28
  cp far_edge
  jr near, on_screen
  ld hl, h_obj_flags
  res 2, (hl)
on_screen:
  take_vertical_step plain_fall_steps, plain_fall_steps_heavy, light, marker, taken
  ld hl, h_obj_y
  add a, (hl)
  ld (hl+), a
  jr nc, high_kept
  inc (hl)
high_kept:
  query_at_object
  xor a
  ld (w_slope_kind), a
  ld (w_query_block_mark), a
  call query_block_mode_02
  and a
  jr nz, tail
  ld a, (w_query_special_block)
  and a
  jr z, wall_free
  ld a, FALL_DESTROYED
  jr store
wall_free:
  ldh a, (h_obj_y)
  sub WALL_PROBE_RISE
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc a, 0
  ldh (h_query_y), a
  wall_probe_x
  call query_block_mode_10
  and $0F
  jr z, done
  ld a, wall_state
store:
  ldh (h_obj_state), a
done:
  jp restore_saved_bank
  endm

; The landing tail: the object on the surface in h_query_y; on a slope of
; kind KEEP the speed stays, ONE_TEST finds the kind that sets it to 1, and
; flat ground takes 1 off it unless it is 0. Goes on with HL = h_obj_state.
landing_tail macro keep, one_test, flat, chosen
  ldh a, (h_query_y + 1)
  ldh (h_obj_y), a
  ldh a, (h_query_y)
  ldh (h_obj_y + 1), a
  ld hl, h_obj_speed
  ld a, (w_slope_kind)
  and $0F
  cp keep
  jr z, chosen
  one_test
  jr nz, flat
  ld (hl), 1
  jr chosen
flat:
  ld a, (hl)
  and a
  jr z, chosen
  dec (hl)
chosen:
  ld l, low(h_obj_state)
  endm

; The landing choice by the last step, HL = h_obj_state.
landing_choice macro slide, small, medium, large, to_small, to_medium, to_slide
  ld a, (w_player_point)
  cp 2
  jr c, to_slide
  cp 3
  jr c, to_small
  cp 4
  jr c, to_medium
  ld a, large
  ld (hl), a
  jp restore_saved_bank
to_medium:
  ld a, medium
  ld (hl), a
  jp restore_saved_bank
to_small:
  ld a, small
  ld (hl), a
  jp restore_saved_bank
to_slide:
  ld a, slide
  ld (hl), a
  jp restore_saved_bank
  endm

  org $4FB8
sideways_fall_left_start:
  ld hl, h_obj_state
  ld (hl), SIDEWAYS_FALL_LEFT
  ld a, 0
  ldh (h_obj_motion_index), a
sideways_fall_left:
  sideways_fall sub, sbc, $F0, c, wall_probe_x_left, WALL_BOUNCE_TO_RIGHT, landing_tail_left, .on_screen, .light, .marker, .taken, .high_kept, .wall_free, .store, .done

  org $5052
landing_tail_left:
  landing_tail 1, cp 2, .flat, .chosen
landing_state_left:
  landing_choice $16, $20, $22, $24, .small, .medium, .slide

  org $509C
sideways_fall_right_start:
  ld hl, h_obj_state
  ld (hl), SIDEWAYS_FALL_RIGHT
  ld a, 0
  ldh (h_obj_motion_index), a
sideways_fall_right:
  sideways_fall add, adc, $10, nc, wall_probe_x_right, WALL_BOUNCE_TO_LEFT, landing_tail_right, .on_screen, .light, .marker, .taken, .high_kept, .wall_free, .store, .done

  org $5133
landing_tail_right:
  landing_tail 2, dec a, .flat, .chosen
landing_state_right:
  landing_choice $17, $21, $23, $25, .small, .medium, .slide
