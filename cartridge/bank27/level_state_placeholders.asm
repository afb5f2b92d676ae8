; PLACEHOLDERS of the level play state that the home bank's far calls reach.

; The camera's vertical follow.
  org $526E
apply_pending_scroll_y:
  ret
