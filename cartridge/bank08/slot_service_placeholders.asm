; PLACEHOLDERS of the slot services of the object system that the home bank's
; far calls reach: each returns at once.

; The child object that carries the current object's identifier pair:
; counted down, its flags byte found, its action state set.
  org $6E4B
  ret
  org $6F00
  ret
  org $7071
  ret
