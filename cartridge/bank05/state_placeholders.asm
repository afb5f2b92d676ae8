; PLACEHOLDERS of the player's other states. Their handlers in the state table
; end their state at once in the standing reset, so that play goes on (more
; than the least: no test relies on it).

ends_at_once macro handler
  org handler
  jp reset_player_to_standing
  endm

  ends_at_once $5083              ; 0x1C
