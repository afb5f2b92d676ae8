; PLACEHOLDERS of far calls that the player's state changes use, in their
; cartridge form. The routines they reach are placeholders as well.

; Move the player B pixels left or right (bank 05), and the pending scroll with
; him.
  org $2A90
move_player_left:
  far_call $05, $7604

  org $2AA4
move_player_right:
  far_call $05, $75ED
