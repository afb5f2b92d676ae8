; STAND-IN: the least of the movers' and the actors' routines that the
; walker, section end and screen loader tests run through. The setters return
; at once; the tests check what they were called with.

  org $4496
  ret
  org $460E
  ret
  org $468D
  ret
  org $46AF
  ret

  org $436A
  ret
  org $4379
  ret
  org $4384
  ret

  org $4792
  ret

; [HL] - 1 on every 4th frame, [HL] in A.
  org $47CB
  ldh a, (h_frame_tick)
  and 3
  jr nz, .keep
  dec (hl)
.keep:
  ld a, (hl)
  ret

; [HL] + 1, [HL] in A.
  org $49FB
  inc (hl)
  ld a, (hl)
  ret
