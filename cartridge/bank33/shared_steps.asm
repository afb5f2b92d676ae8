; The routines that the handlers of every object type of the bank call on the
; current object's record in high RAM: three frame animators driven by
; h_obj_timer, the position steps and the steppers that walk a motion table
; (signed offsets, one per call, ended by MOTION_END). The four-frame step
; between them (449E) is four_frame_step.asm's. The routines that end with HL
; in h_obj leave H = $FF, and their callers go on addressing h_obj through L
; alone. No routine clamps: a coordinate wraps modulo $10000.

; The frame-pair step, DE = a table of (frame, calls) pairs read from its last
; pair back: once h_obj_timer runs out the next pair is shown; h_obj_work
; counts the pairs down by 2 and is reloaded with A (twice the pairs) when
; the first pair is taken.
  org $4460
frame_pair_step:
  next_frame_pair
  jr nz, .pair
  ld (hl), a
.pair:
  ld h, d
  ld l, e
  ld b, 0
; The pair whose duration lies at HL + BC, alone.
load_frame_pair:
  load_animation_pair
  ret

; The four-phase wobble: once h_obj_timer runs out (reloaded with A) the phase
; h_obj_work counts down (4 after 0, the phase staying 0 for that call) picks
; the step of object_frame_steps added to h_obj_frame: the frame runs
; f + 1, f, f + 2, f from a count of 4.
frame_wobble:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  ld l, low(h_obj_work)
  dec (hl)
  ld e, (hl)
  jr nz, .step
  ld (hl), 4
.step:
  ld d, high(object_frame_steps)
  ld a, (de)
  ld b, a
  ld hl, h_obj_frame
  ld a, (hl)
  add a, b
  ld (hl), a
  ret

; The two-frame toggle: once h_obj_timer runs out (reloaded with A) bit 0 of
; h_obj_frame flips; HL = h_obj_timer while it runs, h_obj_frame after.
two_frame_toggle:
  count_down_and_reload_with_a
flip_frame:
  flip_frame_and_return

; The word at COORDINATE OP (add or sub) the speed in h_obj_speed, CARRY
; (inc or dec) taking the carry into the high byte: B = the speed and HL =
; the high byte after it.
step_by_speed macro coordinate, op, carry
  ldh a, (h_obj_speed)
  ld b, a
  ld hl, coordinate
  ld a, (hl)
  op b
  ld (hl+), a
  ret nc
  carry (hl)
  ret
  endm

; The word at COORDINATE one more; HL = the byte the carry stopped at.
one_more_and_return macro coordinate
  ld hl, coordinate
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret
  endm

  org $44B5
y_minus_speed:
  step_by_speed h_obj_y, sub, dec
y_plus_speed:
  step_by_speed h_obj_y, add, inc
x_minus_speed:
  step_by_speed h_obj_x, sub, dec
x_plus_speed:
  step_by_speed h_obj_x, add, inc
y_plus_one:
  one_more_and_return h_obj_y
y_minus_one:
  less_and_return h_obj_y, 1
y_minus_two:
  less_and_return h_obj_y, 2
y_plus_two:
  more_and_return h_obj_y, 2
x_plus_one:
  one_more_and_return h_obj_x
x_minus_one_pixel:
  step_left_through_hl
x_plus_two:
  more_and_return h_obj_x, 2
x_minus_two:
  less_and_return h_obj_x, 2
y_minus_three:
  less_and_return h_obj_y, 3

; A = the offset of the table at BC (in one page) at the index at HL, which
; advances; at the end marker the offset before it, the index staying. C =
; the offset's low byte.
holding_table_offset macro
  ld a, (hl)
  add a, c
  ld c, a
  ld a, (bc)
  cp MOTION_END
  jr z, @ + 5
  inc (hl)
  jr @ + 4
  dec c
  ld a, (bc)
  endm

; The signed offset in A added to the word at HL (its low byte); returns with
; HL at the high byte.
add_signed_offset_and_return macro
  bit 7, a
  jr nz, @ + 8
  add a, (hl)
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  ret
  add a, (hl)
  ld (hl+), a
  ret c
  dec (hl)
  ret
  endm

; The holding steppers of Y (index h_obj_motion_index) and X (h_obj_x_index),
; BC = the table: once the index meets the end marker the last offset is
; applied on every call.
y_table_step:
  ld hl, h_obj_motion_index
  holding_table_offset
  ld l, low(h_obj_y)
  add_signed_offset_and_return
x_table_step:
  ld hl, h_obj_x_index
  holding_table_offset
  ld l, low(h_obj_x)
  add_signed_offset_and_return

; The looping stepper of X (index h_obj_x_index), BC = the table: at the
; end marker the table's first offset is applied and the index set to 1.
x_table_loop_step:
  ld e, c
  ld hl, h_obj_x_index
  ld a, (hl)
  add a, c
  ld c, a
  ld a, (bc)
  cp MOTION_END
  jr z, .restart
  inc (hl)
  jr .step
.restart:
  ld c, e
  ld a, 1
  ld (hl), a
  ld a, (bc)
.step:
  ld l, low(h_obj_x)
  add_signed_offset_and_return
