; The number grid's background slide, one frame a call while w_scroll_slide
; asks for one: 2 slides the view down by two lines a frame until the scroll
; reaches $70 (the level marks below the board), 1 back up to 0. The request
; ends with the slide.

SLIDE_DOWN_END equ $70
SLIDE_STEP     equ 2

  org $4443
slide_background:
  ld a, (w_scroll_slide)
  dec a
  jr z, .up
  ldh a, (h_scroll_y)
  cp SLIDE_DOWN_END
  jr z, .end
  add a, SLIDE_STEP
  ldh (h_scroll_y), a
  cp SLIDE_DOWN_END
  ret nz
  jr .end
.up:
  ldh a, (h_scroll_y)
  cp 0
  jr z, .end
  sub SLIDE_STEP
  ldh (h_scroll_y), a
  ret nz
.end:
  xor a
  ld (w_scroll_slide), a
  ret
