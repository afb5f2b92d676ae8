; STAND-IN glides for the exits' tests, as the real ones move once the timer
; has passed their start-up: an actor's position byte 2 pixels left or right,
; the upper band's scroll 2 right and the lower band's 2 left.
  org glide_actor_left
  dec (hl)
  dec (hl)
  ret
  org glide_actor_right
  inc (hl)
  inc (hl)
  ret
  org glide_text_bands
  ld hl, w_raster_upper_scx
  inc (hl)
  inc (hl)
  ld hl, w_raster_lower_scx
  dec (hl)
  dec (hl)
  ret
