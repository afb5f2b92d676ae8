; PLACEHOLDERS of the monochrome model's variants that the home bank's
; far calls reach: each returns at once.

; Monochrome model: the animated tile frame w_anim_tiles_page.
  org $4000
  ret
