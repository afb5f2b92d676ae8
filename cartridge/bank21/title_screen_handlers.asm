; The title screen's RAM interrupt handlers and the intro's first VBlank
; handler, with their installers: the title's VBlank handler draws a queued
; panel picture; its two STAT pieces show the top 48 lines with SCY 0 and the
; rest with SCY 61, so that the panel's map rows 25-28 appear at lines
; 103-134; the intro's VBlank handler re-arms its band split every frame.

TITLE_SPLIT_LINE equ $30
TITLE_LOWER_SCY equ $61

  org $600E
install_title_vblank_handler:
  install_template title_vblank_template, w_vblank_handler, $96

; Bytes 4-10, the test of the panel request, are what the colour fade's hook
; replaces while it runs.
title_vblank_template:
  save_registers
  ld a, (w_vblank_map_request)
  bit PANEL_REQUEST_BIT, a
  jr z, .no_panel
  copy_queued_panel
.no_panel:
  end_vblank_handler

  org $61B2
install_title_split_top:
  install_template title_split_top_template, w_stat_handler, $1F

; At line 0: SCY 0; the next interrupt at line 48 goes to CA80.
title_split_top_template:
  save_registers
  wait_hblank
  xor a
  ldh (rSCY), a
  copy_stat_patch STAT_PATCH_TO_CA80
  ld a, TITLE_SPLIT_LINE
  ldh (rLYC), a
  jp vblank_tail

  org $61DD
install_title_split_bottom:
  install_template title_split_bottom_template, w_stat_handler + $80, $1F

; At line 48: SCY 61; the handler at CA00 is whole again for line 0.
title_split_bottom_template:
  save_registers
  wait_hblank
  ld a, TITLE_LOWER_SCY
  ldh (rSCY), a
  copy_stat_patch STAT_PATCH_OPENING
  xor a
  ldh (rLYC), a
  jp vblank_tail

  org $6208
install_intro_vblank_handler:
  ld a, $1F
  ld (SPLIT_LINE_2), a
  install_template intro_vblank_template, w_vblank_handler, $2C

intro_vblank_template:
  save_registers
  call set_up_stat_split
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .dma
  upload_fade_palettes
.dma:
  end_vblank_handler
