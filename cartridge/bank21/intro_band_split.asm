; The first intro screen's four-band raster split: three STAT handlers set
; the SCX of bands 1-3 at the split lines (stepping them every 16th, 8th and
; 4th frame), a fourth sets SCX 0 below them; each chains to the next through
; w_stat_handler. Once a frame the VBlank handler re-arms the chain at the
; first split line that has not left the screen (0).

; At VBlank: the chain from the first split line that is not 0.
  org $6245
re_arm_intro_bands:
  ld a, (SPLIT_LINE_1)
  and a
  jr z, .band_1
  xor a
  ldh (rSCX), a
  store_stat_patch STAT_PATCH_OPENING
  ld a, (SPLIT_LINE_1)
  ldh (rLYC), a
  ret
.band_1:
  ld a, (SPLIT_LINE_2)
  and a
  jr z, .band_2
  band_1_work
  ret
.band_2:
  ld a, (SPLIT_LINE_3)
  and a
  jr z, .band_3
  band_2_work
  ret
.band_3:
  ld a, (SPLIT_LINE_4)
  and a
  ret z
  band_3_work
  ret

install_band_1:
  ld a, $27
  ld (SPLIT_LINE_2), a
  install_template band_1_template, w_stat_handler, $32

band_1_template:
  save_registers
  wait_hblank
  band_1_work
  restore_registers
  reti

  org $6323
install_band_2:
  ld a, $37
  ld (SPLIT_LINE_3), a
  install_template band_2_template, w_stat_handler + $40, $32

band_2_template:
  save_registers
  wait_hblank
  band_2_work
  restore_registers
  reti

  org $6366
install_band_3:
  ld a, $47
  ld (SPLIT_LINE_4), a
  install_template band_3_template, w_stat_handler + $80, $32

band_3_template:
  save_registers
  wait_hblank
  band_3_work
  restore_registers
  reti

  org $63A9
install_band_4:
  ld a, $1F
  ld (SPLIT_LINE_1), a
  install_template band_4_template, w_stat_handler + $C0, $12

; Below the bands: SCX 0; LYC and the chain stay for the next VBlank.
band_4_template:
  save_registers
  wait_hblank
  xor a
  ldh (rSCX), a
  restore_registers
  reti
