; PLACEHOLDER of the grid game's demonstration machine, which the
; demonstration's issue replaces: it ends at once as the demonstration's last
; step does (the screen over, the demonstration counted as shown), so a pending
; first demonstration, which Start cannot skip, does not hold the screen.
; Tests that depend on it: NumberGridSteps.DemonstrationStart* and the program
; runs through game state 10.
  org $5D74
run_number_grid_demo:
  xor a
  ld (w_screen_activity), a
  ld (w_demo_pending), a
  ret
