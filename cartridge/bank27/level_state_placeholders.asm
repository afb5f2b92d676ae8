; PLACEHOLDERS of the level play state that the home bank's far calls reach.

; Game state 3, the level: one frame does nothing.
  org $4000
run_level_step:
  ret

; The camera's vertical follow.
  org $526E
apply_pending_scroll_y:
  ret
