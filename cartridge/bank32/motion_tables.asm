; Motion tables of the bank's object types. The step tables hold signed (the
; fall: unsigned) per-frame steps in pixels, ended by $80: a reader at the end
; mark uses the step before it again.

; The swooper's swoops, one step a frame for 112 frames, by its health (6
; or more, 4 or 5, below 4): the drops, signed, down 88, 89 or 90 pixels and
; back to the starting height; and the sideways steps, 0-4 pixels, 112 in
; all, not ended: the swoop step counts its frames. Each sideways table lies
; SWOOP_SIDEWAYS bytes after its drop table.
  org $4020
swoop_drop_strong:
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2

  org $4090
swoop_drop_hurt:
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -2
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2

  org $4100
swoop_drop_weak:
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -2, -2
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2
  db -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2

  org $4190
swoop_sideways_strong:
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1
  db 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1

  org $4200
swoop_sideways_hurt:
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1
  db 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1, 2, 0, 1, 1

  org $4270
swoop_sideways_weak:
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1
  db 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 1

; The thrown projectiles' arc: a short rise, two frames level, then a fall
; that speeds up to 4 pixels a frame. The walkers' projectiles read their own
; copy (walker_projectiles.asm).
thrown_arc_steps macro
  db -1, -1, -1, -1, 0, -1, 0, -1, 0, -1, 0, 0, 1, 0, 1, 0
  db 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, $80
  endm

  org $4170
projectile_arc:
  thrown_arc_steps

; The hovering charger's path: 18 records of (calls, dy, dx), each
; displacement made once when its record is taken, then the end byte 0: an
; oval and a small loop. The 110 calls of a round add up to no displacement,
; and only the last record comes home, so every round starts where the first
; did.
  org $4300
hover_path:
  db 10, -1, 0
  db 5, -1, 1
  db 5, 0, 2
  db 5, 0, 3
  db 5, 1, 2
  db 5, 1, 1
  db 10, 1, 0
  db 5, 1, -1
  db 5, 0, -2
  db 5, 0, -3
  db 5, -1, -2
  db 5, -1, 0
  db 10, 1, 0
  db 5, 0, 1
  db 5, 0, -1
  db 10, -1, 0
  db 5, 0, 1
  db 5, 0, -2
  db 0

; The link child's bounce away: up at 5 pixels a frame, slowing to the top,
; then down, speeding up to 4.
  org $4340
link_child_bounce:
  db -5, -4, -4, -3, -3, -2, -2, -2, -1, -1, -1, -1, 0, 0, 0, 0
  db 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, $80

; The link child's fall: it hangs for seven frames, then drops ever faster, up
; to 4 pixels a frame.
  org $4360
link_child_fall:
  db 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, $80

; The hopper's hop: the rise, 40 pixels in 14 frames and then level, and the
; fall, speeding up to 4 pixels a frame.
  org $4370
hopper_rise_steps:
  db -5, -4, -4, -4, -4, -3, -3, -3, -2, -2, -2, -2, -1, -1, 0, $80
hopper_fall_steps:
  db 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, $80
