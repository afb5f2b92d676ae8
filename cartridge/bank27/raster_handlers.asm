; The LCD-STAT handlers of the level kinds with a band of their own: copied
; from their templates to CA00 (and CA80) with interrupts disabled, run there
; from the STAT vector. Kind 2: a band at the bottom from line 135; kinds 3
; and 5: a band of 16 lines at the top, two handlers that CA00's first three
; bytes chain (jp CA80, or back to the band handler's pushes).

BOTTOM_BAND_LINE equ $87
FIELD_LINE equ $10
STAT_LYC_SOURCE equ $40
JP_CA80 equ $2861             ; the home bank's bytes C3 80 CA
BAND_HANDLER_START equ $2864  ; and F5 C5 D5

; From the next HBlank: SCY the band's, B = the screen's scroll X.
band_scroll_at_hblank macro
.wait_hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .wait_hblank
  ld a, (w_band_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ld b, a
  endm

  org $41EC
install_bottom_band_handler:
  ld hl, bottom_band_handler
  ld de, w_stat_handler
  ld b, BOTTOM_BAND_HANDLER_SIZE
  call copy_short
  ret

; Template, run at CA00 at line 135: the band's SCY and its own horizontal
; offset against the camera, 3 pixels a frame unless the animated tiles hold.
bottom_band_handler:
  raster_handler_entry
  ld hl, w_split_scroll
  band_scroll_at_hblank
  ld a, (w_anim_tiles_hold)
  and a
  ld a, (hl)
  jr nz, .held
  add 3
  ld (hl), a
.held:
  add b
  ldh (rSCX), a
  raster_handler_exit
BOTTOM_BAND_HANDLER_SIZE equ @ - bottom_band_handler

  org $4232
install_top_band_handler:
  ld hl, top_band_handler
  ld de, w_stat_handler
  ld b, TOP_BAND_HANDLER_SIZE
  call copy_short
  ret

; Template, run at CA00 at line 0: the band's scroll, 1 pixel a frame on its
; own unless paused; then the field handler takes line 16.
top_band_handler:
  raster_handler_entry
  ld a, (w_band_scroll_y)
  ldh (rSCY), a
  ld a, (w_pause_state)
  and a
  ld a, (w_split_scroll)
  jr nz, .paused
  inc a
  ld (w_split_scroll), a
.paused:
  ldh (rSCX), a
  ld hl, JP_CA80
  raster_handler_chain
  ld a, FIELD_LINE
  ld (rLYC), a
  raster_handler_exit
TOP_BAND_HANDLER_SIZE equ @ - top_band_handler

  org $4281
install_field_handler:
  ld hl, field_handler
  ld de, w_stat_handler + $80
  ld b, FIELD_HANDLER_SIZE
  call copy_short
  ret

; Template, run at CA80 at line 16: the play field's scroll, then CA00 is the
; band handler again for line 0.
field_handler:
  raster_handler_entry
  ld a, (w_field_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld hl, BAND_HANDLER_START
  raster_handler_chain
  xor a
  ld (rLYC), a
  raster_handler_exit
FIELD_HANDLER_SIZE equ @ - field_handler

  org $42C4
install_hblank_top_band_handler:
  ld hl, hblank_top_band_handler
  ld de, w_stat_handler
  ld b, HBLANK_TOP_BAND_HANDLER_SIZE
  call copy_short
  ret

; Template, run at CA00 at line 0: from the HBlank of line 0, the band's
; scroll, 3 pixels a frame against the camera unless paused.
hblank_top_band_handler:
  raster_handler_entry
  band_scroll_at_hblank
  ld a, (w_pause_state)
  and a
  ld a, (w_split_scroll)
  jr nz, .paused
  add 3
  ld (w_split_scroll), a
.paused:
  add b
  ldh (rSCX), a
  ld hl, JP_CA80
  raster_handler_chain
  ld a, FIELD_LINE
  ld (rLYC), a
  raster_handler_exit
HBLANK_TOP_BAND_HANDLER_SIZE equ @ - hblank_top_band_handler
