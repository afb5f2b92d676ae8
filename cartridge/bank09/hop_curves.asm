; The scene actors' hop curves: signed Y steps, stepped through from the
; lowest address up by the motion stepper, which names a curve by its end.
; Synthetic.

  org $4E3D
hop_curves:
; Four still steps before the 8-pixel hop (the 28-step curve ending at 4E59).
  db 0, 0, 0, 0
; The 8-pixel hop, back to the start height (24 steps).
  db -2, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2
hop_curve_small_end:
; A 4-pixel hop after it (the double hop: 36 steps).
  db -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1
hop_curve_double_end:
; A rise of 16 pixels, fast at first (16 steps).
  db -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0
hop_curve_rise_end:
; A fall of 16 pixels, speeding up: with the rise, the 16-pixel hop (32
; steps).
  db 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3
hop_curve_high_end:
; Five pixels further down and back up, a bounce after the fall.
  db 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1
hop_curve_bounce_end:
; A jump that rises 16 pixels and comes down 64, ending 48 below its start
; (45 steps).
  db -3, -2, -2, -2, -2, -1, -1, -1, -2, 0, 0
  db 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 2, 2, 2, 2
hop_curve_jump_down_end:
