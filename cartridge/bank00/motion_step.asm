; One step of a table-driven motion. HL = a value pair P0, P1 whose step
; counter n (n >= 1) is the byte before it (not at a page start), DE = the end
; of an n-byte table, C = the constant step: P0 += table[DE - n], P1 += C,
; counter n - 1. Started with counter N and DE = table + N, the steps read the
; table forwards. Returns A = n - 1 (Z when the motion ends), B = n,
; DE = DE - n, HL = the counter.

  org $3C00
motion_step:
  dec l
  ld b, (hl)
  inc l
  ld a, e
  sub b
  ld e, a
  ld a, d
  sbc 0
  ld d, a
  ld a, (de)
  add (hl)
  ld (hl+), a
  ld a, (hl)
  add c
  ld (hl-), a
  dec l
  ld a, b
  dec a
  ld (hl), a
  ret
