; The menu screen's VBlank handler, run from its copy at C800: the scroll,
; w_bcd_counter6 redrawn as five digits in every VBlank, the OAM DMA and the
; frame's flag.

MENU_VBLANK_HANDLER_SIZE equ $21

  org $5DCB
install_menu_vblank_handler:
  ld hl, menu_vblank_handler
  ld de, w_vblank_handler
  ld b, MENU_VBLANK_HANDLER_SIZE
  call copy_short
  ret

; Template, never run here.
menu_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld bc, $99CD                ; row 14, columns 13-17
  call draw_total_counter
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
