; PLACEHOLDERS of shared object behaviours (hops and puff) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.
  org $5208
  jp $521C
  org $521C
  jp restore_saved_bank
  org $5221
  jp $5235
  org $5235
  jp restore_saved_bank
  org $523A
  jp $524E
  org $524E
  jp restore_saved_bank
  org $52EC
  jp $5300
  org $5300
  jp restore_saved_bank
  org $5305
  jp $5319
  org $5319
  jp restore_saved_bank
  org $531E
  jp $5332
  org $5332
  jp restore_saved_bank
  org $517C
  jp $51CD
  org $5184
  jp restore_saved_bank
  org $519A
  jp $51A5
  org $51A5
  jp $51CD
  org $51CD
  jp restore_saved_bank
