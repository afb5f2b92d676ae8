; The interrupt handlers in RAM: the templates copied to C800, the switch-off of
; the STAT handler at CA00, the tails that handlers built elsewhere jump to, and
; the wait for the next HBlank.

; Copies the minimal VBlank handler to C800.
  org $16F4
install_minimal_vblank_handler:
  ld hl, minimal_vblank_handler
  ld de, w_vblank_handler
  ld b, MINIMAL_VBLANK_HANDLER_SIZE
  call copy_short
  ret

; Template, never run here: only flags the frame.
  org $1700
minimal_vblank_handler:
  push af
  push bc
  push de
  push hl
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
MINIMAL_VBLANK_HANDLER_SIZE equ @ - minimal_vblank_handler

; RETI at CA00; drops every pending interrupt; no STAT or LYC interrupt.
  org $170E
disable_stat_handler:
  ld a, $D9                   ; RETI
  ld (w_stat_handler), a
  xor a
  ldh (rIF), a
  ld hl, rIE
  res 1, (hl)
  ld hl, rSTAT
  res 6, (hl)
  ret

; Copies the standard VBlank handler to C800.
  org $1721
install_standard_vblank_handler:
  ld hl, standard_vblank_handler
  ld de, w_vblank_handler
  ld b, STANDARD_VBLANK_HANDLER_SIZE
  call copy_short
  ret

  org $172D
; Template, never run here: scroll registers from their shadows, the shadow
; OAM at CC00 to OAM, then flags the frame.
standard_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
STANDARD_VBLANK_HANDLER_SIZE equ @ - standard_vblank_handler

; Handler tail (jumped to after PUSH AF, BC, DE, HL): background and sprites
; on, the frame flagged, the cartridge-RAM bank selected again.
  org $1748
vblank_tail_restore_bank:
  ldh a, (rLCDC)
  or $03
  ldh (rLCDC), a
  ld a, 1
  ld (w_vblank_done), a
  ldh a, (h_sram_bank)
  ld (RAM_BANK), a
  pop hl
  pop de
  pop bc
  pop af
  reti

; Handler tail: only restores the registers.
  org $175D
vblank_tail:
  pop hl
  pop de
  pop bc
  pop af
  reti

  org $1762
  db $80                      ; not code
; Returns at the start of the next HBlank period.
wait_hblank:
  ldh a, (rSTAT)
  and 3
  jr z, wait_hblank
.in_hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .in_hblank
  ret
