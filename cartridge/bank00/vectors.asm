; Restart and interrupt vectors (0000-00FF). Bytes not written here are zero
; and run as NOPs into the next vector, or from 0061 on into 0100.

  org $0000
; Not a routine: RST 00 would run these bytes.
  db $0C, $00, $92, $00, $BC, $DA, $9F, $00

; RST 28: jumps through the table that follows the RST instruction, entry A
; (entries 0-127; 128 + n selects entry n). The target returns to the caller
; of the routine that dispatched. RST 30 lands on the last two instructions.
  org $0028
jump_table_dispatch:
  add a, a
  pop hl
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  jp hl

; VBlank and LCD STAT run the handlers installed in RAM.
  org $0040
  jp w_vblank_handler
  org $0048
  jp w_stat_handler

; Timer, serial, joypad.
  org $0050
  reti
  org $0058
  reti
  org $0060
  reti
