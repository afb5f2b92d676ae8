; PLACEHOLDERS of the level collision of bank 20. The dispatch answers with the
; queried block's code itself instead of running the level's behaviour for it
; (0: nothing).

; The tile-behaviour dispatch of the block queries: the block at
; w_query_map_addr in cartridge-RAM bank w_query_sram_bank; bank 0 is selected
; again afterwards. Its work lies at the end of the bank, away from the routine
; after it.
  org $4778
dispatch_block_behaviour:
  jp .answer
  org $7F00
.answer:
  xor a
  ld (w_query_special_flag), a
  ld (w_query_floor_flag), a
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (w_query_map_addr)
  ld d, a
  ld a, (w_query_map_addr + 1)
  ld e, a
  ld a, (de)
  ld b, a
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, b
  ret

; The level's tile behaviours.
  org $4794
  ret
