; The sway of the rising objects of type 0x39 in the arena of type 0x38: one
; signed step a frame added to X, 95 steps summing to 0, so that the object
; drifts smoothly 29 pixels to the left and back; the end mark $80 sends the
; looping reader back to the first step.

  org $4400
sway_steps:
  db 0, 0, 0, -1, 0, 0, -1, 0, 0, -1, -1, 0, -1, -1, -1, 0
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1
  db -1, -1, 0, -1, -1, 0, -1, 0, -1, 0, 0, -1, 0, 0, 0, 0
  db 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1
  db 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0
  db 1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, $80
