; PLACEHOLDERS of the player's other states and the routines they own. The
; handlers in the state table end their state at once in the standing reset,
; so that play goes on (more than the least: no test relies on it); the state
; set-ups that the built states jump to return without starting their state.

low_jump_state equ $522C         ; 0x1F, the low jump

ends_at_once macro handler
  org handler
  jp reset_player_to_standing
  endm

  ends_at_once $4449              ; 0x03, the dash
  ends_at_once $494E              ; 0x0D-0x15
  ends_at_once $4A3F
  ends_at_once $4A57
  ends_at_once $4AE9
  ends_at_once $4B75
  ends_at_once $4C44
  ends_at_once $4D1A
  ends_at_once $4D71
  ends_at_once $4DE7
  ends_at_once $4E21              ; 0x16-0x1A, water and the landing pause
  ends_at_once $4E9D
  ends_at_once $4EC2
  ends_at_once $4F42
  ends_at_once $5038
  ends_at_once $5083              ; 0x1C-0x41
  ends_at_once $5123
  ends_at_once $51B6
  ends_at_once $522C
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
  org $68FC
start_dash:
  ret
  org $6A85
start_crouch:
  ret
  org $6B20
start_crawl:
  ret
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
