; STAND-IN for scene 2's repeated sound request, until it is built: with HL
; the counter, DE the sound and B the period, the sound is requested when
; the counter is 0 or still B - 1 or more after counting down, and the
; counter set to B - 1.
  org $5381
request_sound_repeatedly_standin:
  ld a, (hl)
  and a
  jr z, .request
  dec (hl)
  ld a, (hl)
  inc a
  cp b
  ret c
.request:
  ld a, b
  dec a
  ld (hl), a
  ld a, d
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ret
