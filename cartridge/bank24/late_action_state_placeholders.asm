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

; The entries of states 0xBC, 0xC4, 0xCC, 0xD4, 0xDB and 0xE4.
  org $57AC
form_entry_bc:
  enter_form_state $BC, $6293, $00, $03
  org $591C
form_entry_c4:
  enter_form_state $C4, $643C, $00, $04
  org $5AB0
form_entry_cc:
  enter_form_state $CC, $6653, $00, $00
  org $5D37
form_entry_d4:
  enter_form_state $D4, $6768, $00, $00
  org $5F41
form_entry_db:
  enter_form_state $DB, $69C4, $00, $00
  org $6420
form_entry_e4:
  enter_form_state $E4, $6B58, $00, $00
