; PLACEHOLDERS of shared object behaviours (slides and knock away) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.
  org $4DF1
  jp $4E05
  org $4E05
  jp restore_saved_bank
  org $4ED6
  jp $4EEA
  org $4EEA
  jp restore_saved_bank
  org $4B78
  jp $4B86
  org $4B86
  jp restore_saved_bank
  org $4BCB
  jp $4BD9
  org $4BD9
  jp restore_saved_bank
