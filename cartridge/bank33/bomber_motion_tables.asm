; The bomber's motion tables (type 0x3F): Y offsets an update, ended by $80.

; (a, b) four times: a, b, a, b, a, b, a, b.
four_pairs macro a, b
  db a, b, a, b, a, b, a, b
  endm

; Its bob: up 4 pixels, a rest, down 4, a rest; the steps add up to 0.
  org $42E0
bomber_bob_steps:
  four_pairs -1, 0
  db 0, 0, 0, 0, 0, 0, 0, 0
  four_pairs 0, 1
  db 0, 0, 0, 0, 0, 0, 0, MOTION_END

; A bob of 4 pixels and back: the pairs (A, B) four times, a rest of 8, the
; pairs (C, D) four times and a rest of 8.
patrol_bob macro a, b, c, d
  four_pairs a, b
  db 0, 0, 0, 0, 0, 0, 0, 0
  four_pairs c, d
  db 0, 0, 0, 0, 0, 0, 0, 0
  endm

; The dive of SIGN (1 down, -1 up): 53 pixels, slow at both ends.
patrol_dive macro sign
  db 0, sign, 0, sign, sign, sign, sign, sign
  db 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign
  db 3 * sign, 3 * sign, 3 * sign, 3 * sign
  db 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign
  db sign, sign, sign
  endm

; Its patrol: two bobs down first, the dive of 53 pixels, a bob up first and
; the climb back; 159 steps adding up to 0.
  org $4340
bomber_patrol_steps:
  patrol_bob 0, 1, -1, 0
  patrol_bob 0, 1, -1, 0
  patrol_dive 1
  db 0
  patrol_bob -1, 0, 0, 1
  patrol_dive -1
  db MOTION_END
