; PLACEHOLDERS of the player's action states 0x80-0xAE: the routines that the
; home bank's far calls reach and the states' handlers each return at once;
; the entry routines of the forms' first states, which state 0x98 reaches
; through w_player_next_routine, set their state as every entry does, the
; collision box left as it is (more than the least: the tile swap's tests of
; the vector, TileSwapState.*, ActionStateDispatcher.EntryTraceOfTheTileSwap
; and ActionStateLockstep.*_TileSwapTo*, rely on the state, table, counters,
; attribute and frame they set).

; The routines that the far calls reach.
  org $41AE
  ret
  org $47E1
  ret

; The handlers.
  org $40DF
  ret
  org $4173
  ret
  org $4195
  ret
  org $4531
  ret
  org $4570
  ret
  org $45EE
  ret
  org $46BF
  ret
  org $475B
  ret
  org $47A8
  ret
  org $4884
  ret
  org $4897
  ret
  org $497D
  ret
  org $4A79
  ret
  org $4BB7
  ret
  org $4CDE
  ret
  org $4D79
  ret
  org $4E19
  ret
  org $4E86
  ret
  org $4EB8
  ret
  org $4F09
  ret
  org $4F6A
  ret
  org $4FF6
  ret
  org $5090
  ret
  org $50D4
  ret

; The entries of states 0x90, 0xA0 and 0xA8.
  org $465A
form_entry_90:
  request_sound $27
  enter_form_state $90, $59DC, $11, $14
  org $4C54
form_entry_a0:
  enter_form_state $A0, $5CD1, $00, $02
  org $4E49
form_entry_a8:
  enter_form_state $A8, $574F, $08, $0B
