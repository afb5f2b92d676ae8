; The title menu's six panel pictures, 4 rows of 9 tiles each of the title
; screen's tile set, its font (graphics/font.tiles) spelling them: 0 the
; panel without choices; 1 and 2 the choices play and erasure, the one or the
; other marked with the pointer; 3 and 4 the question after the erasure, "no"
; or "yes" marked; 5 the last confirmation.

  org $41DF
panel_pictures:
  db "         ", "  START  ", "         ", "         "   ; 0
  db "         ", " > PLAY  ", "   ERASE ", "         "   ; 1: play marked
  db "         ", "   PLAY  ", " > ERASE ", "         "   ; 2: erasure marked
  db " ERASE?  ", "         ", " >NO  YES", "         "   ; 3: "no" marked
  db " ERASE?  ", "         ", "  NO >YES", "         "   ; 4: "yes" marked
  db " ERASE   ", " ALL?    ", " > SURE  ", "         "   ; 5
