; One-byte nudges of a scene actor's position, paced by h_frame_tick: HL
; points at the byte, and the caller reads it back through HL to compare it
; with its target.

  org $4F64
decrement_position_byte:
  dec (hl)
  ret

; 10 bytes that nothing reaches.

  org $4F70
decrement_position_byte_every_4th_tick:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  dec (hl)
  ret

; With HL at an actor's X: X + 1 every 4th tick, then HL at its Y: Y + 1
; every 16th tick.
  org $4F78
nudge_right_then_down:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .y
  inc (hl)
.y:
  dec hl
  ldh a, (h_frame_tick)
  and $0F
  ret nz
  inc (hl)
  ret

  org $506D
increment_position_byte_every_4th_tick:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  inc (hl)
  ret

increment_position_byte_on_even_ticks:
  ldh a, (h_frame_tick)
  and 1
  ret nz
  inc (hl)
  ret

; The same, returning A = the byte.
increment_position_byte_on_even_ticks_reading:
  ldh a, (h_frame_tick)
  and 1
  jr nz, .read
  inc (hl)
.read:
  ld a, (hl)
  ret
