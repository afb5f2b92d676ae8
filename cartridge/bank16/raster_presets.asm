; Split-screen presets of a first screen: the scroll of the main area, the
; two split lines (both bytes of each), the LYC line and the line interrupt,
; the opening effect's rate or the split marked open; then the effect's
; length from its count.

  org $6A05
; Split at line $48 (top line $46), line interrupt off.
preset_split_48:
  ld a, $E0
preset_split_48_at_a:
  ldh (h_scroll_y), a
  ld (w_raster_main_scy), a
  ld a, $48
  ld (w_raster_split_bottom), a
  ld (w_raster_split_bottom + 1), a
  ld (rLYC), a
  ld a, $46
  ld (w_raster_split_top), a
  ld (w_raster_split_top + 1), a
  xor a
  ld (w_split_effect_rate), a
  call switch_line_interrupt_off
preset_split_length:
  ld a, (w_split_effect_count)
  ld (w_split_effect_length), a
  ret

preset_split_48_scroll_90:
  ld a, $90
  jr preset_split_48_at_a

; Split at line $1F with the bands' scroll, line interrupt on.
preset_split_1f:
  xor a
preset_split_1f_x_at_a:
  ldh (h_scroll_x), a
  ld (w_raster_main_scx), a
  ld a, $E0
preset_split_1f_y_at_a:
  ldh (h_scroll_y), a
  ld (w_raster_main_scy), a
  ld a, $28
  ld (w_raster_upper_scy), a
  ld a, $D8
  ld (w_raster_lower_scy), a
  ld a, $6F
  ld (w_raster_split_bottom), a
  ld (w_raster_split_bottom + 1), a
  ld a, $1F
  ld (w_raster_split_top), a
  ld (w_raster_split_top + 1), a
  ldh (rLYC), a
  ld a, $80
  ld (w_split_effect_done), a
  call switch_line_interrupt_on
  jr preset_split_length

preset_split_1f_scroll_x_60:
  ld a, $60
  jr preset_split_1f_x_at_a

preset_split_1f_scroll_y_88:
  xor a
  ldh (h_scroll_x), a
  ld (w_raster_main_scx), a
  ld a, $88
  jp preset_split_1f_y_at_a
