; PLACEHOLDERS of shared object behaviours (hold) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.
  org $45D1
  jp restore_saved_bank
  org $4678
  jp restore_saved_bank
