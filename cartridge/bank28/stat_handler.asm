; The STAT handler of the play screen, run from its copy at CA00: the LY =
; LYC interrupt of an open box runs one raster split a time, the one that
; w_stat_step names in the table that follows the dispatch (three groups of
; 16: no split, the top splits of sizes 1-5, the middle splits, the bottom
; splits). The handler maps bank 28 for the split and the interrupted
; code's bank again afterwards.

STAT_HANDLER_SIZE equ $1C

  org $5894
install_play_stat_handler:
  ld hl, play_stat_handler
  ld de, w_stat_handler
  ld b, STAT_HANDLER_SIZE
  call copy_short
  ret

; Template, never run here.
play_stat_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (h_rom_bank)
  push af
  ld a, $28
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call run_raster_split
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  pop hl
  pop de
  pop bc
  pop af
  reti

run_raster_split:
  ld a, (w_stat_step)
  rst $28
raster_splits:
  dw no_raster_split
  dw pause_box_top_1, pause_box_top_2, pause_box_top_3, pause_box_top_4, pause_box_top_5
  dw pause_box_middle_1, pause_box_middle_2, pause_box_middle_3, pause_box_middle_4, pause_box_middle_5
  dw box_bottom_1, box_bottom_2, box_bottom_3, box_bottom_4, box_bottom_5
  dw no_raster_split
  dw overlay_box_top_1, overlay_box_top_2, overlay_box_top_3, overlay_box_top_4, overlay_box_top_5
  dw overlay_box_middle_1, overlay_box_middle_2, overlay_box_middle_3, overlay_box_middle_4, overlay_box_middle_5
  dw box_bottom_1, box_bottom_2, box_bottom_3, box_bottom_4, box_bottom_5
  dw no_raster_split
  dw third_box_top_1, third_box_top_2, third_box_top_3, third_box_top_4, third_box_top_5
  dw third_box_middle_1, third_box_middle_2, third_box_middle_3, third_box_middle_4, third_box_middle_5
  dw box_bottom_1, box_bottom_2, box_bottom_3, box_bottom_4, box_bottom_5

no_raster_split:
  ret
