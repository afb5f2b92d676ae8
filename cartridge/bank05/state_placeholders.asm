; PLACEHOLDERS of the player's other states and the routines they own. The
; handlers in the state table end their state at once in the standing reset,
; so that play goes on (more than the least: no test relies on it); the state
; set-ups that the built states jump to return without starting their state.

object_air_state equ $4609       ; 0x07, in the air with an object
low_jump_state equ $522C         ; 0x1F, the low jump

ends_at_once macro handler
  org handler
  jp reset_player_to_standing
  endm

  ends_at_once $4449              ; 0x03, the dash
  ends_at_once $4533              ; 0x04-0x07, holding an object
  ends_at_once $4582
  ends_at_once $45AE
  ends_at_once $4609
  ends_at_once $46DF              ; 0x08, 0x09, lifted and knocked back
  ends_at_once $473E
  ends_at_once $494E              ; 0x0D-0x15
  ends_at_once $4A3F
  ends_at_once $4A57
  ends_at_once $4AE9
  ends_at_once $4B75
  ends_at_once $4C44
  ends_at_once $4D1A
  ends_at_once $4D71
  ends_at_once $4DE7
  ends_at_once $5038              ; 0x1A, the landing pause
  ends_at_once $5083              ; 0x1C-0x41
  ends_at_once $51B6
  ends_at_once $522C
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
  org $68FC
start_dash:
  ret
  org $6A85
start_crouch:
  ret
  org $6B20
start_crawl:
  ret
  org $5FED
enter_floor_drift_standing:
  ret
  org $5F3A
enter_floor_drift_walking:
  ret
  org $6DBF
stand_with_object:
  ret
; Reached by the home bank's far calls.
  org $5C5B
  ret

; The wind-up of the roll: it ends at once (w_roll_phase = 0, the standing
; reset), its end where the wind-up's own routine has it.
  org $6F50
wind_up_roll:
  jp .end
  org $6F88
.end:
  xor a
  ld (w_roll_phase), a
  jp reset_player_to_standing
