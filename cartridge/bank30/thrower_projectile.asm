; The thrower's projectile (kind 4C94, a type 0x02 child spawned 14 pixels
; above the thrower and 8 to its left or 7 to its right): every update it
; spins through four frames, 8 frames each, and moves by the next (dy, dx)
; pair of its path, about 60 pixels out in a flat arc and back past the
; thrower, climbing; at the path's end the last pair repeats. The thrower
; catches it; otherwise it flies until the object system removes it or its
; X leaves the map (0x0000-0xFFFF).

  org $4C94
projectile:
  four_frame_cycle 8
  ld l, low(h_obj_flags)          ; HL in HRAM on every path
  set OBJ_NO_TARGET, (hl)
  path_pointer_to_hl
  ld a, (hl)
  cp $80
  jr nz, .step
  dec hl
  dec hl
.step:
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  ld c, a
  hl_to_path_pointer
  ld a, b
  rlca
  sbc a
  ld d, a
  ld hl, h_obj_y
  ld a, (hl)
  add b
  ld (hl+), a
  ld a, (hl)
  adc d
  ld (hl), a
  ld a, c
  rlca
  sbc a
  ld d, a
  ld l, low(h_obj_x)
  ld a, (hl)
  add c
  ld (hl+), a
  ld a, (hl)
  adc d
  ld (hl), a
  sbc a                         ; a carry out of a step forwards, or none
  xor d                         ; out of a step backwards: off the map
  ret z
  xor a
  ldh (h_obj_flags), a
  ret

; The path, 52 (dy, dx) pairs and the end marker, with OUT the direction of
; the throw (-1 left, +1 right).
projectile_path macro out
  db 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out
  db 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out, 0, 2 * out, -1, 2 * out
  db 0, 2 * out, 1, 2 * out, 0, 2 * out, 1, 2 * out, 0, 2 * out, 1, 2 * out, 0, 2 * out, 1, 2 * out
  db 0, 2 * out, 1, 2 * out, 0, 2 * out, 1, 2 * out, 0, 2 * out, 1, 2 * out
  db 0, out, 1, 0, 0, -out, -1, -2 * out
  db 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out
  db 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out, 0, -2 * out, 1, -2 * out
  db 0, -2 * out, -1, -2 * out
  db $80
  endm

  org $4CF4
projectile_path_left:
  projectile_path -1
projectile_path_right:
  projectile_path 1
