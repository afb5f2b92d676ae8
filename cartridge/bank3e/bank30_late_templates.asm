; Level templates of the later kinds of bank 30, and their children: the
; falling object (type 0x0D) that breaks and shows again, and the lever (type
; 0x0E) that ends the level, with its two sparkles (type 0x0F), and the
; walking child (type 0x01) with the burst it leaves.
  org $4601
falling_object_template:
  bank30_kind_template $0D, $32, -8 & $FF, $00, $07, $703A, falling_object_init
  org $460B
lever_template:
  bank30_kind_template $0E, $31, -21 & $FF, $00, $00, $7066, lever_init

; The lever's sparkles, 32 pixels below it at DX: frames of table $7403 from
; their first update, the animation's index 0x16 and a life of 0x68 updates
; in work bytes 0 and 1.
lever_sparkle_template macro dx
  db 32, dx
  db $0F, $00, $10, 0, 0, 0, 0
  db $00, $01
  dw $7403
  db $01, $16, $68, $00, $00, $00, $00, $00
  dw lever_sparkle
  endm

  org $4B39
lever_left_sparkle_template:
  lever_sparkle_template -8 & $FF
lever_right_sparkle_template:
  lever_sparkle_template 25

; The walking child (type 0x01) that the type 0x44 object of bank 34 drops 24
; pixels below itself, hidden until its first step, the animation phase 4 in
; work byte 0.
  org $4B0B
walking_child_template:
  db 24, 0
  db $01, $00, $11, -14 & $FF, 0, -10 & $FF, 6
  db $00, $00
  dw $7818
  db $0C, $04, $00, $00, $00, $00, $00, $00
  dw walking_child_init

; The burst that the walking child leaves where it vanishes (type 0x46 of
; bank 34), at its place: frame 0x0A first, a life of 0x15 updates.
  org $4D74
burst_effect_template:
  db $46, $00, $14, -21 & $FF, 5, -13 & $FF, 12
  db $0A, $06
  dw $76DB
  db $01, $0A, $15, $00, $00, $00, $00, $00
  dw burst_effect

; The carrier spawner (type 0x0D), never drawn, and the carrier it releases
; at its own position (type 0x0E): rising out of the contact pass for 32
; updates, its frames every 8 updates, 48 steps to its first reversal.
  org $4377
rising_carrier_spawner_template:
  bank30_kind_template $0D, $10, $00, $00, $00, $4000, rising_carrier_spawner
  org $4B91
rising_carrier_template:
  db $0E, $00, $07, -24 & $FF, -7 & $FF, -9 & $FF, $08
  db $00, $05
  dw $4C65
  db $08, $04, $20, $30, $00, $00, $00, $00
  dw rising_carrier

; The platform dropper (type 0x0A), never drawn, and the platform it drops
; at its own position, falling from its first update (state 0x30).
  org $4381
platform_dropper_template:
  bank30_kind_template $0A, $10, $00, $00, $00, $4000, platform_dropper_init
  org $4C0F
floating_platform_template:
  db $0A, $00, $05, -22 & $FF, 0, -12 & $FF, 11
  db $08, $06
  dw $48A9
  db $00, $00, $00, $00, $00, $00, $00, $30
  dw floating_platform

; The splitting walker (type 0x0C), its projectile thrown left and right (3
; pixels above it, 18 to the left or 17 to the right, its flight 5 updates
; later) and the lower of the two walkers it splits into, which starts in
; the walker's handler 4 pixels above it (the upper one is the walker's
; child, 3E:46D2).
  org $45F7
splitting_walker_template:
  bank30_kind_template $0C, $90, -17 & $FF, $00, $06, $6F26, splitting_walker_init
  org $46E9
split_lower_walker_template:
  db -4 & $FF, 0
  db $01, $00, $10, -14 & $FF, 0, 0, 0
  db $00, $00
  dw $40F1
  db $00, $00, $00, $00, $00, $00, $00, $2D
  dw walker

splitting_walker_projectile_template macro dx, frame, counter, handler
  db -3 & $FF, dx
  db $0C, $00, $2E, -10 & $FF, -6 & $FF, -3 & $FF, 2
  db frame, $01
  dw $6F26
  db $04, $00, $05, $00, $00, $00, counter, $00
  dw handler
  endm

  org $4984
projectile_thrown_left_template:
  splitting_walker_projectile_template -18 & $FF, 8, $00, splitting_walker_projectile_left
projectile_thrown_right_template:
  splitting_walker_projectile_template 17, $0A, $80, splitting_walker_projectile_right
