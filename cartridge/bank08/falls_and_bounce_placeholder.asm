; PLACEHOLDERS of shared object behaviours (falls and bounce) that the home bank's far
; jumps enter. Each ends, as the behaviours do on every path, with the jump
; to the tail that maps the far jump's saved bank again; set-ups go on into
; their steps as the behaviours do.

OBJ_STATE_RISE_DONE equ $11

; The rise counts h_obj_work+1 down, rising while it lasts, then state 0x11,
; as FarJumps.TheRiseCountsDownIntoItsStep (tests/cartridge) checks.
  org $4FB8
  jp $4FC1
  org $4FC1
  jp restore_saved_bank
  org $509C
  jp $50A5
  org $50A5
  jp restore_saved_bank
  org $4C1E
  jp restore_saved_bank
  org $4C3B
  jp restore_saved_bank
  org $4C58
  jp restore_saved_bank
  org $4CD6
  jp restore_saved_bank
  org $4D00
  jp restore_saved_bank
  org $4D7E
  jp restore_saved_bank
  org $53CD
  jp restore_saved_bank
  org $53DD
rise_countdown:
  ld hl, h_obj_work + 1
  dec (hl)
  jp nz, $4CD6
  ld a, OBJ_STATE_RISE_DONE
  ldh (h_obj_state), a
  jp restore_saved_bank
