; PLACEHOLDERS of the player's other states and the routines they own. The
; handlers in the state table end their state at once in the standing reset,
; so that play goes on (more than the least: no test relies on it); the state
; set-ups that the built states jump to return without starting their state.

object_air_state equ $4609       ; 0x07, in the air with an object

ends_at_once macro handler
  org handler
  jp reset_player_to_standing
  endm

  ends_at_once $4533              ; 0x04-0x07, holding an object
  ends_at_once $4582
  ends_at_once $45AE
  ends_at_once $4609
  ends_at_once $46DF              ; 0x08, 0x09, lifted and knocked back
  ends_at_once $473E
  ends_at_once $4E21              ; 0x16-0x19, water
  ends_at_once $4E9D
  ends_at_once $4EC2
  ends_at_once $4F42
  ends_at_once $5083              ; 0x1C-0x41
  ends_at_once $5123
  ends_at_once $52EC
  ends_at_once $5397
  ends_at_once $53CA
  ends_at_once $543A
  ends_at_once $54AD
  ends_at_once $5561
  ends_at_once $557A
  ends_at_once $5592
  ends_at_once $55C5
  ends_at_once $55DB
  ends_at_once $560B
  ends_at_once $5674
  ends_at_once $56F6
  ends_at_once $57D4
  ends_at_once $5827
  ends_at_once $5931
  ends_at_once $5A29
  ends_at_once $5B6B
  ends_at_once $5C13
  ends_at_once $5C97
  ends_at_once $5D61
  ends_at_once $5D8A
  ends_at_once $5DEB
  ends_at_once $5E10
  ends_at_once $5E6D
  ends_at_once $5E70
  ends_at_once $5E8B
  ends_at_once $5E92
  ends_at_once $5E96
  ends_at_once $5EA7
  ends_at_once $5EAE

; State set-ups.
  org $5FED
enter_floor_drift_standing:
  ret
  org $5F3A
enter_floor_drift_walking:
  ret
  org $58DD
fall_in_current_water:
  ret
  org $6DBF
stand_with_object:
  ret
; Reached by the home bank's far calls.
  org $59B4
  ret
  org $581E
  ret
  org $589A
  ret
  org $5C5B
  ret
  org $58E9
  ret
  org $58F2
  ret

