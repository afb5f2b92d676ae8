; The bomb child's sideways motion tables (X offsets a frame, the last one
; holding), each followed by its mirror for counter-flags bit 7 set.

; The sway across the arena: slow, fast, slow, still, then back ever faster.
bomb_sway_steps macro sign
  db sign, sign, sign, sign
  db 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign, 2 * sign
  db sign, sign, sign, sign
  db 0, 0, 0, 0, 0
  db -sign, -sign, -sign, -sign, -sign
  db -2 * sign, -2 * sign, -2 * sign, -2 * sign
  db -3 * sign, MOTION_END
  endm

; The glide toward the aim: from standing to 4 pixels a frame.
bomb_glide_steps macro sign
  db 0, 0, 0, 0, -sign, -sign, -2 * sign, -2 * sign, -3 * sign, -3 * sign
  db -4 * sign, MOTION_END
  endm

  org $42A0
bomb_sway:
  bomb_sway_steps 1
bomb_sway_mirrored:
  bomb_sway_steps -1

  org $4300
bomb_glide:
  bomb_glide_steps 1
  org $4310
bomb_glide_mirrored:
  bomb_glide_steps -1
