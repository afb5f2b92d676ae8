; The level's VBlank handler at C800 and the straight-line code it runs after
; the OAM DMA: one 7-byte copy group per cell of the BG update queue (tile
; numbers, and on the colour model the attribute bytes in VRAM bank 1 from
; WRAM bank 4), generated anew whenever the queue changes. Also the tile-copy
; routine that the player's action state 0x98 hooks into the handler.

; RAM copies of the templates, and the jumps the generator writes.
UPDATE_CODE equ w_vblank_handler + $54
UPDATE_GROUPS_NQV equ w_vblank_handler + $60
UPDATE_EXIT_KQV equ w_vblank_handler + $1C0
UPDATE_EXIT_JUMP_KQV equ w_vblank_handler + $1E0
UPDATE_TAIL equ w_vblank_handler + $1F0
ATTRIBUTE_PASS equ w_bg_update_code_kqv + $200
ATTRIBUTE_GROUPS equ w_bg_update_code_kqv + $220
WRAM_BANK_UPDATE_CODE equ 4
TILE_COPY_STEPS equ $90

; SCY the screen's scroll Y plus the shake's offset, SCX its scroll X.
scroll_with_shake macro
  ldh a, (h_scroll_y)
  ld hl, w_scroll_shake_y
  add (hl)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  endm

  org $552C
copy_level_vblank_handler:
  ld hl, level_vblank_handler
  ld de, w_vblank_handler
  ld b, LEVEL_VBLANK_HANDLER_SIZE
  call copy_short
  ret

; Template, never run here: the full pass (OAM DMA, BG cells, the queue
; emptied, the frame flagged) only after a frame that the main loop finished,
; or at every VBlank while paused; otherwise only the scroll.
level_vblank_handler:
  push af
  push bc
  push de
  push hl
  ld a, (w_pause_state)       ; C804: the fades' and state 0x98's patch point
  and a
  jr nz, .full_pass
  ld hl, h_frame_tick
  ld a, (hl+)
  cp (hl)
  jr nz, .new_frame
  scroll_with_shake
  jp vblank_tail
.new_frame:
  ld (hl), a                  ; h_vblank_tick
.full_pass:
  xor a
  ld (RAM_BANK), a
  ldh a, (rLCDC)
  and $FC
  ldh (rLCDC), a
  scroll_with_shake
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  jp UPDATE_CODE
LEVEL_VBLANK_HANDLER_SIZE equ @ - level_vblank_handler

; Template for C854, monochrome model.
update_entry_nqv:
  ld hl, w_bg_update_addrs
  ld bc, w_bg_update_tiles
  jp UPDATE_GROUPS_NQV
UPDATE_ENTRY_NQV_SIZE equ @ - update_entry_nqv

; The code for the queue's present length, written with the VBlank interrupt
; masked by the caller.
generate_bg_update_code:
  ldh a, (h_kqv_flag)
  and a
  jp nz, generate_kqv_bg_update_code
  ld a, (w_bg_update_count)
  ld hl, UPDATE_CODE
  and a
  jr z, .close
  ld c, a
  ld hl, update_entry_nqv
  ld de, UPDATE_CODE
  ld b, UPDATE_ENTRY_NQV_SIZE
  call copy_short
  ld hl, UPDATE_GROUPS_NQV
  call write_copy_groups
.close:
  ld de, UPDATE_TAIL
  call write_jump
  ld hl, update_tail_nqv
  ld de, UPDATE_TAIL
  ld b, UPDATE_TAIL_SIZE
  jp copy_short

  org $55CA
; Template for C9F0, monochrome model: the queue emptied, then the shared
; closing tail of the home bank.
update_tail_nqv:
  xor a
  ld (w_bg_update_count), a
  ld (w_bg_update_addr_len), a
  jp vblank_tail_restore_bank
UPDATE_TAIL_SIZE equ @ - update_tail_nqv

; Template for C854, colour model: VBK and SVBK saved, WRAM bank 4 mapped.
update_entry_kqv:
  ldh a, (rVBK)
  push af
  ldh a, (rSVBK)
  push af
  ld a, WRAM_BANK_UPDATE_CODE
  ldh (rSVBK), a
  ld hl, w_bg_update_addrs
  ld bc, w_bg_update_tiles
  jp w_bg_update_code_kqv
UPDATE_ENTRY_KQV_SIZE equ @ - update_entry_kqv

generate_kqv_bg_update_code:
  ld a, (w_bg_update_count)
  ld hl, UPDATE_CODE
  and a
  jr z, .colour_close
  ld c, a
  ld hl, update_entry_kqv
  ld de, UPDATE_CODE
  ld b, UPDATE_ENTRY_KQV_SIZE
  call copy_short
  ld a, WRAM_BANK_UPDATE_CODE
  ldh (rSVBK), a
  ld hl, w_bg_update_code_kqv
  call write_copy_groups
  ld de, ATTRIBUTE_PASS
  call write_jump
  ld a, (w_bg_update_count)
  ld c, a
  ld hl, attribute_pass_entry
  ld de, ATTRIBUTE_PASS
  ld b, ATTRIBUTE_PASS_ENTRY_SIZE
  call copy_short
  ld hl, ATTRIBUTE_GROUPS
  call write_copy_groups
  ld de, UPDATE_EXIT_KQV
  call write_jump
  ld hl, update_exit_kqv
  ld de, UPDATE_EXIT_KQV
  ld b, UPDATE_EXIT_KQV_SIZE
  call copy_short
  xor a
  ldh (rSVBK), a
  ld hl, UPDATE_EXIT_JUMP_KQV
.colour_close:
  ld de, UPDATE_TAIL
  call write_jump
  ld hl, update_tail_kqv
  ld de, UPDATE_TAIL
  ld b, UPDATE_TAIL_SIZE
  jp copy_short

; C copy groups from HL on (C > 0): ld a,[hl+]; ld d,a; ld a,[hl+]; ld e,a;
; ld a,[bc]; ld [de],a; inc c. HL ends past them.
write_copy_groups:
  ld (hl), $2A
  inc hl
  ld (hl), $57
  inc hl
  ld (hl), $2A
  inc hl
  ld (hl), $5F
  inc hl
  ld (hl), $0A
  inc hl
  ld (hl), $12
  inc hl
  ld (hl), $0C
  inc hl
  dec c
  jr nz, write_copy_groups
  ret

; jp DE at HL.
write_jump:
  ld (hl), $C3
  inc hl
  ld (hl), e
  inc hl
  ld (hl), d
  ret

  org $567D
; Template for DA00, colour model: the attribute pass in VRAM bank 1.
attribute_pass_entry:
  ld a, 1
  ldh (rVBK), a
  ld hl, w_bg_update_addrs
  ld bc, w_bg_update_attrs
  jp ATTRIBUTE_GROUPS
ATTRIBUTE_PASS_ENTRY_SIZE equ @ - attribute_pass_entry

; Template for C9C0, colour model: the banks as the interrupt found them.
update_exit_kqv:
  xor a
  ldh (rVBK), a
  ldh (rSVBK), a
  pop af
  ldh (rSVBK), a
  pop af
  ldh (rVBK), a
  jp UPDATE_EXIT_JUMP_KQV
UPDATE_EXIT_KQV_SIZE equ @ - update_exit_kqv

; Template for C9F0, colour model: the twin of the monochrome one.
update_tail_kqv:
  xor a
  ld (w_bg_update_count), a
  ld (w_bg_update_addr_len), a
  jp vblank_tail_restore_bank

; w_tile_copy_routine at D600: 144 bytes from the prepared tile set (DC00, or
; D800 once the alternative set is active) to 8000, run from the VBlank
; handler while bank 24 keeps its jump at C804.
install_tile_copy_routine:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .saved_tiles
  ld hl, tile_copy_from_alt_tileset
  jr .copy_operands
.saved_tiles:
  ld hl, tile_copy_from_saved_tiles
.copy_operands:
  ld de, w_tile_copy_routine
  ld b, TILE_COPY_OPERANDS_SIZE
  call copy_short
  ld c, TILE_COPY_STEPS
.next_step:
  ld hl, tile_copy_step
  ld b, TILE_COPY_STEP_SIZE
  call copy_short
  dec c
  jr nz, .next_step
  ld hl, tile_copy_end
  ld b, TILE_COPY_END_SIZE
  call copy_short
  ret

; Templates of the tile-copy routine.
tile_copy_from_alt_tileset:
  ld hl, w_alt_tileset
  ld de, $8000
TILE_COPY_OPERANDS_SIZE equ @ - tile_copy_from_alt_tileset
tile_copy_from_saved_tiles:
  ld hl, w_saved_tiles
  ld de, $8000
tile_copy_step:
  ld a, (hl+)
  ld (de), a
  inc de
TILE_COPY_STEP_SIZE equ @ - tile_copy_step
; D7B6: jumps over the four more bytes that bank 24 switches on by writing
; 2A 12 here.
tile_copy_end:
  jr .done
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
.done:
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
TILE_COPY_END_SIZE equ @ - tile_copy_end
