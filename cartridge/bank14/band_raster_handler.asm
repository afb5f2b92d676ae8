; The LCD-STAT handler of the scene screens, copied to CA00 at every page's
; set-up, and its two raster routines: at the first split line the middle
; band begins, at the second the bottom band; each routine names the other as
; the handler's next call target.

; Reads STAT until the horizontal blank of the line.
wait_for_hblank macro
.wait:
  ldh a, (rSTAT)
  and $03
  jr nz, .wait
  endm

  org $50A2
install_band_raster_handler:
  di
  ld hl, band_raster_handler
  ld de, w_stat_handler
  ld b, 0                     ; 256 bytes: the handler and the routines after it
  call copy_short
  ei
  ret

; Runs only as the RAM copy at CA00; the operand of its call is
; w_stat_call_target (CA0F-CA10).
  org $50B0
band_raster_handler:
  push af
  push bc
  push de
  push hl
  map_rom_bank $14
  call band_first_split
  restore_rom_bank
  pop hl
  pop de
  pop bc
  pop af
  reti

  org $50CC
band_first_split:
  wait_for_hblank
  ldh a, (rLCDC)
  and $F7                     ; BG map 9800
  or $02                      ; sprites on
  ldh (rLCDC), a
  ld hl, w_stat_call_target
  ld a, low(band_second_split)
  ld (hl+), a
  ld (hl), high(band_second_split)
  ld a, (w_band_mid_scx)
  ldh (rSCX), a
  ld a, (w_band_mid_scy)
  ldh (rSCY), a
  ld a, (w_band_bottom_start_latched)
  ldh (rLYC), a
  ret

  org $50F2
band_second_split:
  wait_for_hblank
  ldh a, (rLCDC)
  or $08                      ; BG map 9C00
  and $FD                     ; sprites off
  ldh (rLCDC), a
  ld hl, w_stat_call_target
  ld a, low(band_first_split)
  ld (hl+), a
  ld (hl), high(band_first_split)
  xor a
  ldh (rSCX), a
  ld a, (w_band_bottom_scy)
  ldh (rSCY), a
  ld a, (w_band_top_end_latched)
  ldh (rLYC), a
  ret
