; The vertical motions of standing and lying objects: two ground checks, three
; falls that end in a landing test, and the rise, which tests nothing. All are
; entered through the home bank's far jumps, take no registers and end through
; restore_saved_bank; their results are the working copy's state and position.
; The falls hand a slope landing to the sideways falls' landing choice, which
; picks a slide or a hop down the slope by the last step.

GROUND_GONE_LYING equ $12       ; a stunned fall starts
GROUND_GONE_STANDING equ $11    ; a fall from standing starts
FALL_DESTROYED equ $0A          ; a destroying block was reached
PLAIN_FALL_LANDED equ $01
STUNNED_FALL_LANDED equ $0F
STANDING_FALL_LANDED equ $13
SLOPE_LANDING_SPEED equ 2
SLOPE_FALLS_LEFT equ 1          ; w_slope_kind's low nibble: the surface rises to the right

; A = the next step of ROW, of HEAVY (in the same page) when h_obj_props bit 7
; is set; kept in w_player_point. The index h_obj_motion_index advances unless it
; stands on the marker, whose step before it repeats. HL = h_obj_motion_index.
take_vertical_step macro row, heavy, light, marker, taken
  ldh a, (h_obj_props)
  rla
  ld de, row
  jr nc, light
  ld e, low(heavy)
light:
  ld hl, h_obj_motion_index
  ld a, (hl)
  add a, e
  ld e, a
  ld a, (de)
  cp STEP_TABLE_END
  jr z, marker
  inc (hl)
  jr taken
marker:
  dec e
  ld a, (de)
taken:
  ld (w_player_point), a
  endm

; h_obj_y += A, sign-extended.
add_signed_step macro
  ld e, a
  rla
  sbc a, a
  ld d, a
  ld hl, h_obj_y
  ld a, e
  add a, (hl)
  ld (hl+), a
  ld a, d
  adc a, (hl)
  ld (hl), a
  endm

; The landing test of the falls: a landing probe at the object; nothing there
; destroys the object when a destroying block answered, else the fall goes
; on. A landing puts the object on the surface; flat ground gives LANDED, a
; slope speed 2 and the landing choice of the slope's downhill side.
fall_landing_test macro landed, on_ground, on_slope, store, done
  query_at_object
  xor a
  ld (w_slope_kind), a
  call query_block_mode_02
  and a
  jr nz, on_ground
  ld a, (w_query_special_block)
  and a
  jr z, done
  ld a, FALL_DESTROYED
store:
  ldh (h_obj_state), a
done:
  jp restore_saved_bank
on_ground:
  ldh a, (h_query_y + 1)
  ld hl, h_obj_y
  ld (hl+), a
  ldh a, (h_query_y)
  ld (hl), a
  ld a, (w_slope_kind)
  and a
  jr nz, on_slope
  ld a, landed
  jr store
on_slope:
  ld a, SLOPE_LANDING_SPEED
  ldh (h_obj_speed), a
  ld hl, h_obj_state
  ld a, (w_slope_kind)
  and $0F
  cp SLOPE_FALLS_LEFT
  jp z, landing_state_left
  jp landing_state_right
  endm

; A ground check at the object's position: nothing there (not even a slope)
; gives GONE; the position stays whatever the query leaves in h_query_y.
ground_check macro gone, done
  query_at_object
  call query_block_mode_01
  and a
  jr nz, done
  ld hl, h_obj_state
  ld (hl), gone
done:
  jp restore_saved_bank
  endm

  org $4C1E
ground_check_lying:
  ground_check GROUND_GONE_LYING, .done

  org $4C3B
ground_check_standing:
  ground_check GROUND_GONE_STANDING, .done

; The fall of a stunned object: a small hop up, then down.
  org $4C58
stunned_fall:
  take_vertical_step stunned_fall_steps, stunned_fall_steps_heavy, .light, .marker, .taken
  add_signed_step
  fall_landing_test STUNNED_FALL_LANDED, .on_ground, .on_slope, .store, .done

; One step up; nothing stops it, so the rise passes through blocks.
  org $4CD6
rise_update:
  take_vertical_step rise_steps, rise_steps_heavy, .light, .marker, .taken
  ld hl, h_obj_y
  add a, (hl)
  ld (hl+), a
  ld a, (hl)
  adc a, $FF
  ld (hl), a
  jp restore_saved_bank

; The fall of an object whose ground went away under it while it stood: it
; hangs for 20 updates, still probing, then drops.
  org $4D00
standing_fall:
  take_vertical_step standing_fall_steps, standing_fall_steps_heavy, .light, .marker, .taken
  add_signed_step
  fall_landing_test STANDING_FALL_LANDED, .on_ground, .on_slope, .store, .done

; The plain fall; its rows hold only downward steps.
  org $4D7E
plain_fall:
  take_vertical_step plain_fall_steps, plain_fall_steps_heavy, .light, .marker, .taken
  ld hl, h_obj_y
  add a, (hl)
  ld (hl+), a
  ld a, (hl)
  adc a, 0
  ld (hl), a
  fall_landing_test PLAIN_FALL_LANDED, .on_ground, .on_slope, .store, .done
