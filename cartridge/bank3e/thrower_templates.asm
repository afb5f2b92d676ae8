; The level templates of bank 31's two throwers (format as in
; bank32_templates.asm), and the spawn records (23 bytes, as in
; child_templates.asm) of their projectiles, thrown to the left and to the
; right: the lobbing thrower's (type 0x1B) from 14 pixels above it, 9 to its
; left or 8 to its right, contact kind 0x22; the patrolling thrower's (type
; 0x1C) from 17 pixels above it, 2 to its left or 1 to its right, contact
; kind 0x14, waiting 21 updates before it flies.
  org $4421
lobbing_thrower_template:
  level_kind_template $1B, $10, -15 & $FF, $00, $00, $5757, $01, $6DF3
patrolling_thrower_template:
  level_kind_template $1C, $10, -17 & $FF, $00, $05, $58E0, $01, $73BE

thrown_projectile_record macro dy, dx, type, kind, top, left, right, frame, attribute, frames, timer, delay, handler
  db dy, dx
  db type, $00, kind, top, $00, left, right
  db frame, attribute
  dw frames
  db timer, $00, delay, $00, $00, $00, $00, $00
  dw handler
  endm

  org $4717
lobbed_left_template:
  thrown_projectile_record -14 & $FF, -9 & $FF, $1B, $22, -10 & $FF, -5 & $FF, 6, $12, $00, $5757, $00, $00, $7378
lobbed_right_template:
  thrown_projectile_record -14 & $FF, 8, $1B, $22, -10 & $FF, -5 & $FF, 6, $12, $00, $5757, $00, $00, $7384
patrol_thrown_left_template:
  thrown_projectile_record -17 & $FF, -2 & $FF, $1C, $14, -4 & $FF, -2 & $FF, 1, $08, $01, $58E0, $05, $15, $785D
patrol_thrown_right_template:
  thrown_projectile_record -17 & $FF, 1, $1C, $14, -4 & $FF, -2 & $FF, 1, $08, $01, $58E0, $05, $15, $7872
