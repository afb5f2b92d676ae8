; The scenes' VBlank and LCD-STAT handlers, copied to C800 and CA00 by the
; screen loaders and run only as those copies. The VBlank handler latches the
; frame's split values, switches the raster interrupt on request, applies the
; VRAM, attribute and palette queues, copies the sprites and sets up the top
; area; the STAT handler maps this bank and calls the current raster routine.

SEQUENCER_VBLANK_HANDLER_SIZE equ $10E
STAT_CALL_OFFSET equ $0E      ; the call instruction of the STAT handler's copy
TOP_AREA_LCDC equ $09         ; map 9C00, background on

; The latched copy of a split value.
latch_split_value macro variable, latched
  ld a, (variable)
  ld (latched), a
  endm

  org $4000
install_sequencer_vblank_handler:
  ld hl, sequencer_vblank_handler
  ld de, w_vblank_handler
  ld bc, SEQUENCER_VBLANK_HANDLER_SIZE
  call copy_bytes
  ret

; The four pushes stay first: a colour fade replaces the seven bytes after
; them with a jump to its own upload while it runs.
sequencer_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (rLCDC)
  and $FC                     ; background and objects off until the top area is set
  ldh (rLCDC), a
  ld a, (w_raster_scroll_source)
  and a
  jr z, .scroll_from_view
  ld hl, w_raster_main_scy_src
  ld a, (hl+)
  ld (w_raster_main_scy), a
  ld a, (hl)
  ld (w_raster_main_scx), a
  jr .latch

; The entries at HL after its ready flag, while the flag is set: VRAM address
; (high byte first) and value, to the first high byte whose double is 0.
.write_list:
  ld a, (hl)
  and a
  ret z
  xor a
  ld (hl+), a
.entry:
  ld a, (hl+)
  ld d, a
  add a, a
  ret z
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld (de), a
  jr .entry

.scroll_from_view:
  ldh a, (h_scroll_x)
  ld (w_raster_main_scx), a
  ldh a, (h_scroll_y)
  ld (w_raster_main_scy), a
.latch:
  ld hl, w_raster_upper_scy    ; D030-D037: each value, then its latch
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  ld a, (hl+)
  ld (hl+), a
  latch_split_value w_raster_band_mode, w_raster_band_mode_latched
  latch_split_value w_raster_band_scx, w_raster_band_scx_latched
  latch_split_value w_raster_split_top, w_band_top_end_latched
  latch_split_value w_raster_split_bottom, w_band_bottom_start_latched
; 1 switches the LYC interrupt on, 2 off; the request is used up either way,
; and pending interrupt requests are dropped.
  ld a, (w_raster_irq_request)
  cp 1
  jr nz, .not_on
  ldh a, (rSTAT)
  set 6, a
  ldh (rSTAT), a
  xor a
  ldh (rIF), a
  ldh a, (rIE)
  set 1, a
  ldh (rIE), a
  ld a, (w_raster_split_top)
  ldh (rLYC), a
  jr .request_done
.not_on:
  cp 2
  jr nz, .request_done
  ldh a, (rSTAT)
  res 6, a
  ldh (rSTAT), a
  xor a
  ldh (rIF), a
  ldh a, (rIE)
  res 1, a
  ldh (rIE), a
.request_done:
  xor a
  ld (w_raster_irq_request), a
  ld hl, w_vram_queue
  call w_vblank_handler + (sequencer_vblank_handler.write_list - sequencer_vblank_handler)
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .sprites
  ld a, 1
  ldh (rVBK), a
  ld hl, w_vram_queue_attr
  call w_vblank_handler + (sequencer_vblank_handler.write_list - sequencer_vblank_handler)
  xor a
  ldh (rVBK), a
; The palette queue: the index register's low byte, the number of palettes,
; the index value, then 8 colour bytes a palette to the data register.
  ld a, (w_palette_queue)
  and a
  jr z, .sprites
  ld c, a
  xor a
  ld (w_palette_queue), a
  ld a, (w_palette_queue + 1)
  ld b, a
  ld a, (w_palette_queue + 2)
  ldh (c), a
  inc c
  ld hl, w_palette_queue + 3
.palette:
  ld d, 8
.colour:
  ld a, (hl+)
  ldh (c), a
  dec d
  jr nz, .colour
  dec b
  jr nz, .palette
.sprites:
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
; The top of the frame: the plain frame at the view's scroll, or the split
; frame's top area (map 9C00, the upper scroll or none with layout 1).
  ld a, (w_raster_mode)
  and a
  jr nz, .split_frame
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld a, $03                   ; background and objects
  jp .lcdc
.split_frame:
  ld b, a
  ld hl, w_raster_layout
  ld a, (hl-)
  ld (hl), a                  ; w_raster_layout_latched
  cp 1
  jr nz, .upper_scroll
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  jr .top_lcdc
.upper_scroll:
  ld a, (w_raster_upper_scy_latched)
  ldh (rSCY), a
  ld a, (w_raster_upper_scx_latched)
  ldh (rSCX), a
.top_lcdc:
  ld a, b
  or (hl)
  or TOP_AREA_LCDC
.lcdc:
  ld b, a
  ldh a, (rLCDC)
  or b
  ldh (rLCDC), a
.done:
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti

sequencer_vblank_handler_end:

;  org $411B
install_sequencer_stat_handler:
  di
  ld hl, sequencer_stat_handler
  ld de, w_stat_handler
  ld b, 0                     ; 256 bytes: the handler and the ROM after it
  call copy_short
  ei
  ret

; Runs only as the copy at CA00; the operand of its call is the raster
; routine of the next interrupt (w_stat_call_target).
sequencer_stat_handler:
  push af
  push bc
  push de
  push hl
  map_rom_bank $16
  call raster_top_split
  restore_rom_bank
  pop hl
  pop de
  pop bc
  pop af
  reti
