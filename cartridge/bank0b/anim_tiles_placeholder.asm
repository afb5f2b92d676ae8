; PLACEHOLDERS of the level loading that the home bank's
; far calls reach: each returns at once.

; Colour model: the animated tile frame w_anim_tiles_page.
  org $58DE
  ret
