; STAND-IN of the periodic sound request at 09:414A for the tests of the
; random-interval sound, until the scene screens' shared steps are built:
; B - 1 stored and the effect in DE requested when the countdown at HL is 0
; or, counted down, still at least B - 1; otherwise only counted down.
  org $414A
periodic_sound_stand_in:
  dec b
  ld a, (hl)
  and a
  jr z, .request
  dec (hl)
  ld a, (hl)
  cp b
  ret c
.request:
  ld (hl), b
  ld a, d
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ret
