; PLACEHOLDERS of the level play state that the home bank's far calls reach.

; Game state 3, the level: one frame does nothing.
  org $4000
run_level_step:
  ret

; The camera's vertical follow.
  org $526E
apply_pending_scroll_y:
  ret

; Screens, counters and RAM interrupt handlers of bank 27.
  org $48CF
  ret
  org $4D73
  ret
  org $537D
  ret
  org $552C
  ret
  org $5580
  ret
  org $5FC7
  ret
  org $608B
  ret
