; The animation, position and motion steps that the bank's object types call
; (or jump to as their last step) on the current object's record in high RAM.

; The frame-pair step: DE the table, A its length.
  org $40A0
pair_animation_step:
  frame_pair_step_body

; The frame-delta step: base + 1, base, base + 2, base, A calls each.
  org $40B8
delta_animation_step:
  frame_delta_step_body

; The two-frame toggle.
  org $40D1
frame_toggle_step:
  count_down_and_flip_frame_body

; The four-frame step.
  org $40DE
four_frame_animation_step:
  four_frame_step_body

; Y and X by the speed in h_obj_speed.
  org $40F5
move_y_minus_speed:
  by_speed_and_return less_and_return, h_obj_y

move_y_plus_speed:
  by_speed_and_return more_and_return, h_obj_y

move_x_minus_speed:
  by_speed_and_return less_and_return, h_obj_x

move_x_plus_speed:
  by_speed_and_return more_and_return, h_obj_x

; Y and X by a few pixels.
move_y_plus_1:
  ld hl, h_obj_y
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret

move_y_minus_1:
  one_less_and_return h_obj_y

move_y_minus_2:
  less_and_return h_obj_y, 2

move_y_plus_2:
  more_and_return h_obj_y, 2

move_x_plus_1:
  step_right_and_return

move_x_minus_1:
  one_less_and_return h_obj_x

move_x_plus_2:
  more_and_return h_obj_x, 2

move_x_minus_2:
  less_and_return h_obj_x, 2

move_x_plus_3:
  more_and_return h_obj_x, 3

move_x_minus_3:
  less_and_return h_obj_x, 3

move_x_plus_16:
  more_and_return h_obj_x, $10

move_x_minus_16:
  less_and_return h_obj_x, $10

move_y_minus_3:
  less_and_return h_obj_y, 3

move_y_minus_4:
  less_and_return h_obj_y, 4

; The motion tables at BC: Y by the index in h_obj_motion_index, X by the
; index in h_obj_x_index, each holding the last step at the end mark.
  org $41AD
y_motion_step:
  table_step_at_bc h_obj_motion_index, h_obj_y

  org $41CE
x_motion_step:
  table_step_at_bc h_obj_x_index, h_obj_x

; X by the table at BC that starts again at its end mark: the first step is
; taken there and the index set to 1.
  org $41EF
x_motion_loop_step:
  ld hl, h_obj_x_index
  ld a, c
  add a, (hl)
  ld e, a
  ld d, b
  ld a, (de)
  cp MOTION_END
  jr nz, .advance
  ld a, (bc)
  ld (hl), 0
.advance:
  inc (hl)
  ld hl, h_obj_x
  add_signed_a_and_return

; The displacement-script step: DE the script's first record.
  org $4214
displacement_step:
  displacement_step_body
