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
  call join_block_chain
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, b
  ret

; SCAFFOLDING for the level state's block chain: the codes 0x74-0x77 are
; chain blocks of the directions 1-4 (right, left, up, down). While the chain
; walk queries (bits 3-7 of w_chain_state set, bits 0-2 clear) such a block
; joins: it becomes 0x78-0x7B (bit 7 kept), is queued for the screen, is
; recorded as the block added last and ORs its direction into the state.
; Tests that depend on it: block_chain_test.cpp.
CHAIN_BLOCK_FIRST equ $74
CHAIN_BLOCK_JOINED equ $78
join_block_chain:
  ld a, b
  and $7F
  sub CHAIN_BLOCK_FIRST
  cp 4
  ret nc
  ld c, a
  ld a, (w_chain_state)
  ld h, a
  and $F8
  ret z
  ld a, h
  and $07
  ret nz
  ld a, b
  and $80
  or CHAIN_BLOCK_JOINED
  add c
  ld (de), a
  ld a, (w_query_sram_bank)
  ld (w_chain_sram_bank), a
  ld a, d
  ld (w_chain_map_addr), a
  ld a, e
  ld (w_chain_map_addr + 1), a
  ld a, h
  inc c
  or c
  ld (w_chain_state), a
  ld h, d
  ld l, e
  push bc
  call queue_block_change
  pop bc
  ret

; The level's tile behaviours.
  org $4794
  ret
