; State 2 of the card drawer: the card turns over, one step of its animation
; a frame, and shows its face (state 3) when the animation ends.
CARD_FACE_STATE equ 3

  org $6068
turn_card_over:
  ld de, $5692                          ; bank 14's turn-over sequence
  ld b, CARD_FACE_STATE
  jp play_actor_once_to_state_b
