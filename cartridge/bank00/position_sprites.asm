; Draws a metasprite at a position record: BC = the record's last byte, the
; frame; the X low byte before it and the Y low byte two bytes before that
; (BC is decremented once as a whole, then only in its low byte).

; With the frames of bank 26, mirrored.
  org $1611
draw_record_sprite_26:
  ld a, (bc)
  ld (w_draw_frame), a
  dec bc
  ld a, (bc)
  ld (w_draw_x), a
  dec bc
  dec c
  ld a, (bc)
  ld (w_draw_y), a
  ld a, 1
  ld (w_draw_attr), a
draw_sprite_with_frames_26:
  far_call $26, $410E

; With the frames of bank 02 and the attribute XOR as it is; nothing calls it.
  org $1639
draw_record_sprite_02:
  ld a, (bc)
  ld (w_draw_frame), a
  dec bc
  ld a, (bc)
  ld (w_draw_x), a
  dec bc
  dec c
  ld a, (bc)
  ld (w_draw_y), a
draw_sprite_with_frames_02:
  far_call $02, $42B6
