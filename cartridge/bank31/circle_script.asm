; The circle of the circlers: 128 motion-script records of one call each, a
; circle of radius 32 pixels run from its rightmost point, the object's place,
; up over the top to the left end and under the bottom back: (-32, -32) from
; the start after record 32, (0, -64) after 64, (+32, -32) after 96 and home
; after 128. The second half is the first with its steps turned round.

; Records of one call each, their dy and dx given in pairs and taken times SIGN.
circle_steps macro sign, y1, x1, y2, x2, y3, x3, y4, x4, y5, x5, y6, x6, y7, x7, y8, x8
  db 1, (sign * y1) & $FF, (sign * x1) & $FF, 1, (sign * y2) & $FF, (sign * x2) & $FF
  db 1, (sign * y3) & $FF, (sign * x3) & $FF, 1, (sign * y4) & $FF, (sign * x4) & $FF
  db 1, (sign * y5) & $FF, (sign * x5) & $FF, 1, (sign * y6) & $FF, (sign * x6) & $FF
  db 1, (sign * y7) & $FF, (sign * x7) & $FF, 1, (sign * y8) & $FF, (sign * x8) & $FF
  endm

; From the right end to the top (SIGN 1), or from the left end to the bottom (-1).
circle_quarter_up macro sign
  circle_steps sign, -2, 0, -1, 0, -2, -1, -1, 0, -2, 0, -1, 0, -2, -1, -1, 0
  circle_steps sign, -2, -1, -1, -1, -2, -1, -1, -1, -1, -1, -1, 0, -2, -1, -1, -1
  circle_steps sign, -1, -2, -1, -1, -1, -1, -1, -1, -1, -2, 0, -1, -1, -2, -1, -1
  circle_steps sign, -1, -2, 0, -1, 0, -2, 0, -1, -1, -2, 0, -1, 0, -2, 0, -1
  endm

; From the top to the left end (SIGN 1), or from the bottom to the right end (-1).
circle_quarter_down macro sign
  circle_steps sign, 0, -2, 0, -1, 1, -2, 0, -1, 0, -2, 0, -1, 1, -2, 0, -1
  circle_steps sign, 1, -2, 1, -1, 1, -2, 0, -1, 1, -1, 1, -1, 1, -2, 1, -1
  circle_steps sign, 2, -1, 1, -1, 1, -1, 1, 0, 2, -1, 1, -1, 2, -1, 1, -1
  circle_steps sign, 2, -1, 1, 0, 2, 0, 1, 0, 2, -1, 1, 0, 2, 0, 1, 0
  endm

  org $42B0
circle_script:
  circle_quarter_up 1
  circle_quarter_down 1
  circle_quarter_up -1
  circle_quarter_down -1
  db 0
