; PLACEHOLDERS of the sequence player: the between-tick refresh and the
; track step do nothing, so a placed track stays placed and nothing sounds.
  org $4545
track_refresh:
  ret
  org $4557
track_step:
  ret
