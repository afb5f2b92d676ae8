; The RAM VBlank handlers of the pause menu's screens and of the map screens,
; with their installers. Each installer runs with the LCD off, so no VBlank
; enters a half-copied handler. Bytes 4-10 of each template, after the four
; pushes, are what the colour fade's hook replaces while a fade runs.

  org $517B
install_plain_vblank_handler:
  install_template plain_vblank_template, w_vblank_handler, PLAIN_VBLANK_HANDLER_SIZE

; Template, never run here: the home bank's standard handler, byte for byte.
plain_vblank_template:
  save_registers
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  end_vblank_handler
PLAIN_VBLANK_HANDLER_SIZE equ @ - plain_vblank_template

  org $5243
install_map_vblank_handler:
  install_template map_vblank_template, w_vblank_handler, MAP_VBLANK_HANDLER_SIZE

; Template, never run here: the screen's layout from its shadows, unless a
; fade runs, which leaves all five registers as they are.
map_vblank_template:
  save_registers
  ld a, (w_fade_active)
  and a
  jr nz, .dma
  ld a, (w_lcdc_value)
  ldh (rLCDC), a
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld a, (w_wy_value)
  ldh (rWY), a
  ld a, (w_wx_value)
  ldh (rWX), a
.dma:
  end_vblank_handler
MAP_VBLANK_HANDLER_SIZE equ @ - map_vblank_template

  org $66AF
install_palette_step_vblank_handler:
  install_template palette_step_vblank_template, w_vblank_handler, PALETTE_STEP_VBLANK_HANDLER_SIZE

; Template, never run here: every eighth frame, while no fade runs, the
; monochrome background palette takes its next step: colour 0's shade counts
; 0-3 round, colour 1 goes to white, colours 2 and 3 stay. An all-white
; palette stays white.
palette_step_vblank_template:
  save_registers
  ld a, (w_frame_counter)
  and 7
  jr nz, .dma
  ld a, (w_fade_active)
  and a
  jr nz, .dma
  ld hl, rBGP
  ld a, (hl)
  and a
  jr z, .dma
  inc a
  and $F3
  ld (hl), a
.dma:
  end_vblank_handler
PALETTE_STEP_VBLANK_HANDLER_SIZE equ @ - palette_step_vblank_template

  org $66E6
install_tile_write_vblank_handler:
  install_template tile_write_vblank_template, w_vblank_handler, TILE_WRITE_VBLANK_HANDLER_SIZE

; The tile that the saving screens add one at a time, and where they queue
; its BG map address (high byte first).
SAVE_DOT_TILE equ $FD
SAVE_DOT_ADDRESS equ w_bg_update_tiles
SAVE_DOT_REQUEST_BIT equ 7

; Template, never run here: writes the queued dot when bit 7 of the request
; asks for it, then clears the bit; its count in bits 0-6 stays.
tile_write_vblank_template:
  save_registers
  ld a, (w_vblank_map_request)
  bit SAVE_DOT_REQUEST_BIT, a
  jr z, .dma
  ld hl, SAVE_DOT_ADDRESS
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  ld (hl), SAVE_DOT_TILE
  ld hl, w_vblank_map_request
  res SAVE_DOT_REQUEST_BIT, (hl)
.dma:
  end_vblank_handler
TILE_WRITE_VBLANK_HANDLER_SIZE equ @ - tile_write_vblank_template
