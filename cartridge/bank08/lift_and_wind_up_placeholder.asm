; PLACEHOLDERS of shared object behaviours (lift and wind up) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.
  org $4722
  jp restore_saved_bank
  org $47E3
  jp restore_saved_bank
