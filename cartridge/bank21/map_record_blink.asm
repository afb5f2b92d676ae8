; The level-selection map's blink of sprite record 7: once the view has
; scrolled down to 88, drawn on 12 of every 20 calls.

RECORD_7_BLINK equ w_scene_sprites + 7 * 8 + 7

  org $67F1
blink_record_7:
  ldh a, (h_scroll_y_high)
  and a
  jr nz, .count
  ldh a, (h_scroll_y)
  cp $88
  ret c
.count:
  blink_figure RECORD_7_BLINK, draw_scene_record_7
