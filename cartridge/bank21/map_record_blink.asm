; The level-selection map's blink of sprite record 7: once the view has
; scrolled down to 88, drawn on 12 of every 20 calls.

RECORD_7_BLINK equ w_scene_sprites + 7 * 8 + 7
BLINK_PERIOD equ $14
BLINK_SHOWN equ $0C

  org $67F1
blink_record_7:
  ldh a, (h_scroll_y_high)
  and a
  jr nz, .count
  ldh a, (h_scroll_y)
  cp $88
  ret c
.count:
  ld a, (RECORD_7_BLINK)
  inc a
  ld (RECORD_7_BLINK), a
  cp BLINK_PERIOD
  jr nc, .restart
  cp BLINK_SHOWN
  ret nc
  jr .draw
.restart:
  xor a
  ld (RECORD_7_BLINK), a
.draw:
  call draw_scene_record_7
  ret
