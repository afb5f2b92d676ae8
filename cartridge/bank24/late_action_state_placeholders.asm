; PLACEHOLDERS of the player's action states 0xB0-0xEA: the routines that the
; home bank's far calls reach and the states' handlers each return at once;
; the entry routines of the forms' first states, which state 0x98 reaches
; through w_player_next_routine, set their state as every entry does, the
; collision box left as it is (more than the least: the tile swap's tests of
; the vector, TileSwapState.*, ActionStateDispatcher.EntryTraceOfTheTileSwap
; and ActionStateLockstep.*_TileSwapTo*, rely on the state, table, counters,
; attribute and frame they set).

; The routines that the far calls reach.
  org $5BE2
  ret

; The handlers.
  org $5572
  ret
  org $55C7
  ret
  org $5681
  ret
  org $568E
  ret
  org $575F
  ret
  org $57F8
  ret
  org $58BA
  ret
  org $58C7
  ret
  org $5980
  ret
  org $59B1
  ret
  org $5A37
  ret
  org $5A77
  ret
  org $5AFA
  ret
  org $5BA5
  ret
  org $5C18
  ret
  org $5C52
  ret

; The entries of states 0xBC, 0xC4 and 0xCC.
  org $57AC
form_entry_bc:
  enter_form_state $BC, $6293, $00, $03
  org $591C
form_entry_c4:
  enter_form_state $C4, $643C, $00, $04
  org $5AB0
form_entry_cc:
  enter_form_state $CC, $6653, $00, $00
