; STAND-IN of routines and step lists built alongside, only so that the
; screens' steps run here: the set-up only advances, the frame's drawing
; services return, and every round step returns at once.

  org $47AE
  jp next_screen_substate

; The blink's stand-in doubles as every round step's.
  org $41E3
state4_step_stand_in:
  ret

  org $43A5
  ret

  org $4D15
  dw state4_step_stand_in

  org $5207
  dw state4_step_stand_in

  org $524D
  ret
