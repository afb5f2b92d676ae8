; PLACEHOLDER of its own translation: the pushes of blocks and currents, which
; push nothing here.
  org $769E
push_player_in_water:
  ret
