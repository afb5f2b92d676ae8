; The encounter's reaction handler and its children (object type 0x36).

  org $533B
; PLACEHOLDER until the reactions are built: the handler returns.
encounter_reaction:
  ret
