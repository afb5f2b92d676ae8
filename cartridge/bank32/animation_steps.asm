; The animation and motion steps that the bank's object types call once a
; frame on the current object's record in high RAM.

; The two-frame toggle, the countdown of bank 30's kinds.
  org $4390
toggle_frame:
  count_down_and_flip_frame_body

; The frame-delta step.
  org $439D
step_frame_deltas:
  frame_delta_step_body

; The frame-pair step.
  org $43B6
step_frame_pairs:
  frame_pair_step_body

; The displacement-script step.
  org $43CE
step_displacement_script:
  displacement_step_body
