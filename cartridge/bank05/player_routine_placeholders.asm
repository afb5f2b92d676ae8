; PLACEHOLDER of the player control of bank 05 that the home bank's far call
; 00:2A01 reaches: the entry of action state 0x17 returns at once.
  org $4E5B
  ret
