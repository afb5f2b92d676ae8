; The spawn records (23 bytes, as in child_templates.asm) of the projectiles
; that the walkers of types 0x2C and 0x2D throw: contact kind 0x14, the
; thrower's frame table, thrown to the left and to the right.
walker_projectile_record macro dy, dx, type, left, right, frame, attribute, frames, counter_flags, handler
  db dy, dx
  db type, $00, $14, -12 & $FF, -4 & $FF, left, right
  db frame, attribute
  dw frames
  db $00, $00, $00, $00, $00, $00, counter_flags, $00
  dw handler
  endm

; The lobber's: 26 pixels above it, 7 to its left or 6 to its right.
  org $47FD
lobbed_left_record:
  walker_projectile_record -26 & $FF, -7 & $FF, $2C, -6 & $FF, 5, $10, $00, $6649, $00, $77BA
lobbed_right_record:
  walker_projectile_record -26 & $FF, 6, $2C, -6 & $FF, 5, $10, $00, $6649, $00, $77C6

; The tosser's: 12 pixels above it, 10 to its left or 9 to its right.
tossed_left_record:
  walker_projectile_record -12 & $FF, -10 & $FF, $2D, -4 & $FF, 3, $0C, $07, $681C, $00, $7D26
tossed_right_record:
  walker_projectile_record -12 & $FF, 9, $2D, -4 & $FF, 3, $0D, $07, $681C, $80, $7D32
