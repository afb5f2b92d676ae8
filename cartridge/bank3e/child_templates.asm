; Child templates (21 bytes each, read by the child spawn 3E:409B): type,
; sub-state, contact kind, box top, bottom, left, right; frame, attribute XOR,
; frame table (low byte first), timer, five work bytes, counter flags, state;
; handler (low byte first).

; Children of the kinds of bank 30, at offsets from their parent (dy, dx
; first): the thrower's projectile thrown left and right (spin frames 0x0E
; and 0x12, its path's pointer in work bytes 3-4), the three-hit object's
; counter 48 pixels below it (three hits left in work byte 1), and a walker
; 16 pixels above its spawner.
; The projectile, thrown to the side DX pixels from its thrower, its spin's
; first frame and its path.
projectile_template macro dx, frame, path
  db -14 & $FF, dx
  db $02, $00, $14, -6 & $FF, 5, -6 & $FF, 5
  db frame, $05
  dw $424C
  db $08, $04, $00, $01
  dw path
  db $00, $00
  dw $4C94
  endm

  org $468D
projectile_left_template:
  projectile_template -8 & $FF, $0E, $4CF4
projectile_right_template:
  projectile_template 7, $12, $4D5D
three_hit_counter_template:
  db 48, -14 & $FF
  db $06, $00, $10, -15 & $FF, 14, -4 & $FF, 7
  db $04, $07
  dw $472B
  db $04, $04, $03, $00, $00, $00, $00, $00
  dw $5DFE
walker_child_template:
  db -16 & $FF, 0
  db $01, $00, $10, -14 & $FF, 0, 0, 0
  db $00, $00
  dw $40F1
  db $00, $00, $00, $00, $00, $00, $00, $00
  dw $419D

; A dropped pickup: type 0, its Y the box's bottom, spin frames from table
; $4003, speed 2 and rise count 4, state $19.
pickup_child_template macro kind, attribute, handler
  db $00, $00, kind, -12, 0, -4, 3
  db 0, attribute
  dw $4003
  db 3, 4, 4, 0, 2, 0, $00, $19
  dw handler
  endm

; The plain pickup, contact kind 2 (worth 1), started by its initialiser
; 08:74C5; the hundred pickup, kind $33 (worth 100) and attribute $10, by the
; update handler 08:74E5 without the initialiser.
  org $4B67
pickup_template:
  pickup_child_template $02, $01, $74C5
hundred_pickup_template:
  pickup_child_template $33, $10, $74E5

; The liftable block made from a level block, lifted on its first update on
; the player's right (state 6) or left (state 7) through the block's
; dispatcher 08:7B19; gone for good once it leaves the window.
lifted_block_template macro state
  db $00, $00, $00, -15, 0, -7, 6
  db 0, $03
  dw $40DB
  db 0, 0, 0, 0, 0, 0, $00, state
  dw $7B19
  endm

  org $4C63
lifted_block_template_right:
  lifted_block_template 6
lifted_block_template_left:
  lifted_block_template 7

; The alarm object's child (kind 5879), at its parent's position: frames of
; the parent's table from 0x07 on, its animation's index 0x0E and its life of
; 0x35 updates in work bytes 0 and 1.
  org $4BBB
alarm_child_template:
  db $04, $00, $10, 0, 0, 0, 0
  db $07, $07
  dw $44D0
  db $01, $0E, $35, $00, $00, $00, $00, $00
  dw $5879
