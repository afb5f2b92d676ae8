; The rising carrier's drift to the left and to the right: 47 steps of 0 or
; 1 pixel (29 pixels in all), then the end marker, at which the drift keeps
; its last step.
rising_carrier_steps macro step
  ds 7, 0
  db step, 0, 0, step, 0, step, 0
  ds 22, step
  db 0, step, 0, step, 0, step, 0, 0, step, 0, 0
  db MOTION_END
  endm

  org $4020
rising_carrier_left_steps:
  rising_carrier_steps -1 & $FF
  org $4050
rising_carrier_right_steps:
  rising_carrier_steps 1
