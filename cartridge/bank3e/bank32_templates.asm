; The templates of the object types of bank 32. Level templates (format as
; in level_templates.asm, with the counter flags given), each started by its
; handler in bank 32; the types of 4467 and 4471 are not bank 32's.
level_kind_template macro type, kind, top, frame, attribute, frames, counter_flags, handler
  db type, kind, top, frame, attribute
  dw frames
  db counter_flags
  dw handler
  endm

  org $4435
charger_template:
  level_kind_template $20, $10, -15 & $FF, $00, $00, $5A74, $01, $4412
hovering_charger_template:
  level_kind_template $21, $11, -11 & $FF, $04, $06, $5C06, $01, $4A3D
player_carrier_template:
  level_kind_template $22, $1C, -24 & $FF, $06, $05, $5C8C, $01, $4BB2
spawner_template:
  level_kind_template $23, $10, $00, $00, $00, $4000, $01, $4E0F
second_spawner_template:
  level_kind_template $24, $10, $00, $00, $00, $4000, $01, $4E6C

  org $447B
projectile_thrower_template:
  level_kind_template $25, $10, -17 & $FF, $00, $05, $5F44, $01, $519B
object_type_26_template:
  level_kind_template $26, $A7, -34 & $FF, $00, $05, $4AFF, $17, $5877

  org $4499
object_type_28_template:
  level_kind_template $28, $1C, -9 & $FF, $04, $05, $6269, $01, $5E82
object_type_29_template:
  level_kind_template $29, $2B, -12 & $FF, $00, $06, $63C1, $01, $61DC
object_type_2a_template:
  level_kind_template $2A, $90, -21 & $FF, $00, $05, $642F, $01, $6732
object_type_2b_template:
  level_kind_template $2B, $90, -23 & $FF, $00, $05, $6559, $01, $6CAC
object_type_2c_template:
  level_kind_template $2C, $90, -24 & $FF, $00, $00, $6649, $01, $7258
object_type_2d_template:
  level_kind_template $2D, $90, -16 & $FF, $00, $05, $681C, $01, $782F

; The children of the dropping spawners, at their position: the plain child,
; falling from its first update (state $30); the link children of types 0x23
; and 0x24, contact kinds $0B and $0C, their variant ($00, $80) in work byte 3.
dropped_child_template macro type, kind, top, left, right, frame, variant, state, handler
  db type, $00, kind, top, 0, left, right
  db frame, $06
  dw $5D64
  db $00, $00, $00, $00, variant, $00, $00, state
  dw handler
  endm

  org $4C24
plain_child_template:
  dropped_child_template $23, $00, -15 & $FF, -7 & $FF, 6, 1, $00, $30, $4EC9
link_child_template:
  dropped_child_template $23, $0B, -22 & $FF, -9 & $FF, 8, 0, $00, $00, $5099
second_link_child_template:
  dropped_child_template $24, $0C, -22 & $FF, -9 & $FF, 8, 0, $80, $00, $5099

; The projectile of type 0x25, thrown left and right from 29 pixels above its
; thrower, 16 pixels left or 15 right (dy and dx first, as in
; child_templates.asm); contact kind $24, flying from its first update.
projectile_of_bank32_template macro dx, frame, counter_flags, handler
  db -29 & $FF, dx
  db $25, $00, $24, -13 & $FF, -3 & $FF, -5 & $FF, 4
  db frame, $05
  dw $5F44
  db $00, $00, $00, $00, $00, $00, counter_flags, $00
  dw handler
  endm

  org $4773
thrown_left_template:
  projectile_of_bank32_template -16 & $FF, $0E, $00, $57E2
thrown_right_template:
  projectile_of_bank32_template 15, $0F, $80, $57EE
