; PLACEHOLDERS of shared object behaviours (thrown flight) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.
  org $48A4
  jp restore_saved_bank
  org $4939
  jp restore_saved_bank
  org $4A10
  jp restore_saved_bank
  org $4AA3
  jp restore_saved_bank
