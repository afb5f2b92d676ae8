; PLACEHOLDERS of the player's other states and the routines they own. The
; handlers in the state table end their state at once in the standing reset,
; so that play goes on (more than the least: no test relies on it); the state
; set-ups that the built states jump to return without starting their state.

ends_at_once macro handler
  org handler
  jp reset_player_to_standing
  endm

  ends_at_once $4E21              ; 0x16-0x19, water
  ends_at_once $4E9D
  ends_at_once $4EC2
  ends_at_once $4F42
  ends_at_once $5083              ; 0x1C-0x41
  ends_at_once $5123
  ends_at_once $52EC
  ends_at_once $5397
  ends_at_once $557A
  ends_at_once $5592
  ends_at_once $55DB
  ends_at_once $560B
  ends_at_once $56F6
  ends_at_once $57D4
  ends_at_once $5827
  ends_at_once $5931
  ends_at_once $5A29

; State set-ups.
  org $58DD
fall_in_current_water:
  ret
; Reached by the home bank's far calls.
  org $59B4
  ret
  org $581E
  ret
  org $589A
  ret
  org $58E9
  ret
  org $58F2
  ret

