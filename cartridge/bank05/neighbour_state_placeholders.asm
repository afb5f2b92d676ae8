; PLACEHOLDERS of their own translation: the state set-ups of the dash, the
; slide and the swimming at the surface that the conveyor and hurt states
; jump to. Each ends its state at once in the standing reset.

  org $44DE
start_dash_fall:
  jp reset_player_to_standing
  org $44E5
start_dash_jump:
  jp reset_player_to_standing
  org $66F9
start_slide:
  jp reset_player_to_standing
  org $691D
enter_dash:
  jp reset_player_to_standing
  org $6452
start_swimming_at_surface:
  jp reset_player_to_standing
