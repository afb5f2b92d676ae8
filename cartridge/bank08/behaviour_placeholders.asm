; PLACEHOLDERS of the shared object behaviours that the home bank's far jumps
; enter. Each ends, as the behaviours do on every path, with the jump to the
; tail that maps the far jump's saved bank again; set-ups go on into their
; steps as the behaviours do. The rise counts down into its step, as callers
; rely on and FarJumps.TheRiseCountsDownIntoItsStep (tests/cartridge) checks.

OBJ_STATE_RISE_DONE equ $11

; The rise counts h_obj_work+1 down, rising while it lasts, then state 0x11.
  org $53DD
rise_countdown:
  ld hl, h_obj_work + 1
  dec (hl)
  jp nz, $4CD6
  ld a, OBJ_STATE_RISE_DONE
  ldh (h_obj_state), a
  jp restore_saved_bank

; Set-ups and steps that go on into other behaviours.
  org $517C
  jp $51CD
  org $51A5
  jp $51CD
  org $519A
  jp $51A5
  org $5221
  jp $5235
  org $523A
  jp $524E
  org $5208
  jp $521C
  org $5305
  jp $5319
  org $531E
  jp $5332
  org $52EC
  jp $5300
  org $4FB8
  jp $4FC1
  org $509C
  jp $50A5
  org $4BCB
  jp $4BD9
  org $4B78
  jp $4B86
  org $4DF1
  jp $4E05
  org $4ED6
  jp $4EEA

; The other behaviours.
  org $51CD
  jp restore_saved_bank
  org $4CD6
  jp restore_saved_bank
  org $5184
  jp restore_saved_bank
  org $5235
  jp restore_saved_bank
  org $5319
  jp restore_saved_bank
  org $524E
  jp restore_saved_bank
  org $5332
  jp restore_saved_bank
  org $521C
  jp restore_saved_bank
  org $5300
  jp restore_saved_bank
  org $53CD
  jp restore_saved_bank
  org $4D7E
  jp restore_saved_bank
  org $4D00
  jp restore_saved_bank
  org $4E05
  jp restore_saved_bank
  org $4EEA
  jp restore_saved_bank
  org $4FC1
  jp restore_saved_bank
  org $50A5
  jp restore_saved_bank
  org $4C1E
  jp restore_saved_bank
  org $4C3B
  jp restore_saved_bank
  org $4BD9
  jp restore_saved_bank
  org $4B86
  jp restore_saved_bank
  org $4360
  jp restore_saved_bank
  org $4497
  jp restore_saved_bank
  org $45D1
  jp restore_saved_bank
  org $4678
  jp restore_saved_bank
  org $4C58
  jp restore_saved_bank
  org $4722
  jp restore_saved_bank
  org $47E3
  jp restore_saved_bank
  org $48A4
  jp restore_saved_bank
  org $4939
  jp restore_saved_bank
  org $4A10
  jp restore_saved_bank
  org $4AA3
  jp restore_saved_bank
