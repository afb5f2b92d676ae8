; The title scene's raster split in two phases. Phase 1 (until the phase
; counter reaches 30): lines 0-47 with the top band's scroll, the rest SCX 0,
; SCY 60. Phase 2: line 0 with SCY of byte 7, then the dropping band down to
; its line (byte 14) with the band's SCY (byte 8), below it SCY 60. Its
; VBlank handler re-arms the split, draws a queued panel picture and uploads
; the colour palettes from the fade buffer.

TITLE_TOP_BAND_LINE equ $2F
TITLE_LOWER_BAND_SCY equ $60

  org $63CC
set_up_title_scene_vblank:
  ld a, TITLE_TOP_BAND_LINE
  ld (SPLIT_LINE_2), a
  xor a
  ld (SPLIT_SCX_1), a
  ldh (rSCX), a
  ld a, $30
  ld (SPLIT_SCY_TOP), a
  ldh (rSCY), a
  install_template title_scene_vblank_template, w_vblank_handler, $A6

title_scene_vblank_template:
  save_registers
  call update_stat_split
  ld a, (w_vblank_map_request)
  bit PANEL_REQUEST_BIT, a
  jr z, .palettes
  copy_queued_panel
.palettes:
  upload_fade_palettes
  end_vblank_handler

; At VBlank: the first handler of this frame's split and its line.
  org $6490
re_arm_title_split:
  ld a, (TITLE_PHASE_COUNTER)
  cp TITLE_PHASE_2
  jr z, .phase_2
  ld a, (SPLIT_SCX_1)
  ldh (rSCX), a
  ld a, (SPLIT_SCY_TOP)
  ldh (rSCY), a
  store_stat_patch STAT_PATCH_TO_CA80
  ld a, (SPLIT_LINE_2)
  ldh (rLYC), a
  ret
.phase_2:
  xor a
  ldh (rSCX), a
  ld a, (SPLIT_SCY_LINE_0)
  ldh (rSCY), a
  ld a, (SPLIT_LINE_DROP)
  and a
  jr nz, .band_shown
  store_stat_patch STAT_PATCH_TO_CB40
  ld a, (SPLIT_LINE_DROP)
  ldh (rLYC), a
  ret
.band_shown:
  store_stat_patch STAT_PATCH_TO_CB00
  ld a, (SPLIT_LINE_4)
  ldh (rLYC), a
  ret

  org $64F6
install_title_lower_band:
  install_template title_lower_band_template, w_stat_handler + $80, $16

; Phase 1, at line 47: the lower band.
title_lower_band_template:
  save_registers
  wait_hblank
  xor a
  ldh (rSCX), a
  ld a, TITLE_LOWER_BAND_SCY
  ldh (rSCY), a
  restore_registers
  reti

  org $6518
install_title_bottom_band:
  xor a
  ld (SPLIT_LINE_DROP), a
  ld a, TITLE_LOWER_BAND_SCY
  ld (SPLIT_SCY_BOTTOM), a
  install_template title_bottom_band_template, w_stat_handler + $140, $14

; Below the dropping band (or from line 0 without it): the lower SCY.
title_bottom_band_template:
  save_registers
  wait_hblank
  ld a, (SPLIT_SCY_BOTTOM)
  ldh (rSCY), a
  restore_registers
  reti

  org $6541
install_title_drop_band:
  xor a
  ld (SPLIT_LINE_4), a
  ld a, TITLE_TOP_BAND_LINE
  ld (SPLIT_SCY_DROP), a
  install_template title_drop_band_template, w_stat_handler + $100, $2A

; At line 0 of phase 2: the dropping band's SCY; the next interrupt, at its
; line, goes to CB40. Interrupts may come again before the RETI.
title_drop_band_template:
  save_registers
  wait_hblank
  ld a, (SPLIT_SCY_DROP)
  ldh (rSCY), a
  di
  store_stat_patch STAT_PATCH_TO_CB40
  ei
  ld a, (SPLIT_LINE_DROP)
  ldh (rLYC), a
  restore_registers
  reti
