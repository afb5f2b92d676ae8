; PLACEHOLDERS of the player's action states 0x80-0xAE: the routines that the
; home bank's far calls reach and the states' handlers each return at once;
; the entry routines of the forms' first states, which state 0x98 reaches
; through w_player_next_routine, set their state as every entry does, the
; collision box left as it is (more than the least: the tile swap's tests of
; the vector, ActionStateLockstep.*_TileSwapTo41CC, rely on the state, table,
; counters, attribute and frame they set).

; The routines that the far calls reach.
  org $42F6
  ret
  org $440C
  ret

; The handlers.
  org $41FE
  ret
  org $4251
  ret
  org $432E
  ret
  org $4450
  ret
  org $448B
  ret
  org $450C
  ret

; The entry of state 0x83.
  org $41CC
form_entry_83:
  enter_form_state $83, $5611, $00, $00
