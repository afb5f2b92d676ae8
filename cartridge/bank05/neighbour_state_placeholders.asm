; PLACEHOLDER of its own translation: the start of swimming at the surface,
; which the hurt states jump to. It ends its state at once in the standing
; reset.

  org $6452
start_swimming_at_surface:
  jp reset_player_to_standing
