; PLACEHOLDERS of the player's action states 0xB0-0xEA: the routines that the
; home bank's far calls reach and the states' handlers each return at once;
; the entry routines of the forms' first states, which state 0x98 reaches
; through w_player_next_routine, set their state as every entry does, the
; collision box left as it is (more than the least: the tile swap's tests of
; the vector, TileSwapState.*, ActionStateDispatcher.EntryTraceOfTheTileSwap
; and ActionStateLockstep.*_TileSwapTo*, rely on the state, table, counters,
; attribute and frame they set).

; The handlers.
  org $5D90
  ret
  org $5DCC
  ret
  org $5E90
  ret
  org $5F23
  ret
  org $5F89
  ret
  org $5F9D
  ret
  org $6068
  ret
  org $6178
  ret
  org $6195
  ret
  org $6256
  ret
  org $6290
  ret
  org $62EF
  ret
  org $6345
  ret
  org $63C3
  ret
  org $63DD
  ret
  org $6477
  ret
  org $64F0
  ret

; The entries of states 0xD4, 0xDB and 0xE4.
  org $5D37
form_entry_d4:
  enter_form_state $D4, $6768, $00, $00
  org $5F41
form_entry_db:
  enter_form_state $DB, $69C4, $00, $00
  org $6420
form_entry_e4:
  enter_form_state $E4, $6B58, $00, $00
