; The draw of one entry of the colour pass's draw list: the 6-byte draw record
; at HL (entry bytes 2-7, laid out like slot bytes 14-19) drawn through
; 00:378F, whose return goes back to the pass.

  org $73A8
draw_object_record:
  load_draw_record
  jp draw_object_metasprite
