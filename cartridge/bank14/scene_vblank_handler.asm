; The VBlank handler of the scene screens, copied to C800 at every page's
; set-up: it latches the band edges, switches the LYC interrupt on request,
; applies the write queues, copies the sprites and sets up the top band.

  org $4436
install_scene_vblank_handler:
  ld hl, scene_vblank_handler
  ld de, w_vblank_handler
  ld bc, SCENE_VBLANK_HANDLER_SIZE
  call copy_bytes
  ret

; Runs only as the RAM copy at C800; its own calls name their RAM addresses.
  org $4443
scene_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (rLCDC)
  and $FC                     ; BG and sprites off until the top band is set
  ldh (rLCDC), a
  ldh a, (h_scroll_x)
  ld (w_band_mid_scx), a
  ldh a, (h_scroll_y)
  ld (w_band_mid_scy), a
  ld a, (w_band_top_end)
  ld (w_band_top_end_latched), a
  ld a, (w_band_bottom_start)
  ld (w_band_bottom_start_latched), a
; 1 switches the LYC interrupt on at this VBlank, 2 off; larger values count
; down one VBlank for every two.
  ld hl, w_split_request
  ld a, (hl)
  and a
  jr z, .write_queue
  dec (hl)
  jr nz, .switch_off
  ld hl, rSTAT
  set 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  set 1, (hl)
  ld a, (w_band_top_end_latched)
  ldh (rLYC), a
  jr .write_queue
.switch_off:
  dec (hl)
  jr nz, .write_queue
  ld hl, rSTAT
  res 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  res 1, (hl)
.write_queue:
  ld hl, w_vram_queue
  call w_vblank_handler + (scene_vblank_write_list - scene_vblank_handler)
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .sprites
  ld a, 1
  ldh (rVBK), a
  ld hl, w_vram_queue_attr
  call w_vblank_handler + (scene_vblank_write_list - scene_vblank_handler)
  xor a
  ldh (rVBK), a
; The palette queue: register, count, index value, then 8 bytes a palette.
  ld hl, w_palette_queue
  ld a, (hl)
  and a
  jr z, .sprites
  ld c, a
  xor a
  ld (hl+), a
  ld a, (hl+)
  add a, a
  add a, a
  add a, a
  ld b, a
  ld a, (hl+)
  ldh (c), a
  inc c
.palette_byte:
  ld a, (hl+)
  ldh (c), a
  dec b
  jr nz, .palette_byte
.sprites:
  ld a, $CC
  call h_oam_dma_routine
  ld a, (w_bands_on)
  and a
  jr z, .camera
  ld a, (w_band_top_scy)
  ldh (rSCY), a
  xor a
  ldh (rSCX), a
  ldh a, (rLCDC)
  or $09                      ; BG on, BG map 9C00
  ldh (rLCDC), a
  jr .done
.camera:
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ldh a, (rLCDC)
  or $03                      ; BG and sprites on
  ldh (rLCDC), a
.done:
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti

; The queued list at HL: a pending byte, then (high, low, value) entries up
; to one whose high byte is 00 or 80. Clears the pending byte.
scene_vblank_write_list:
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
SCENE_VBLANK_HANDLER_SIZE equ $CF
; The rest of the 207 bytes is copied with the handler and never run.
  org scene_vblank_handler + SCENE_VBLANK_HANDLER_SIZE - 1
  db 0
