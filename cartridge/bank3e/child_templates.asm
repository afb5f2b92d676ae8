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

; What a knocked object of kind 606A releases in object set 0x2F, objects of
; bank 31: flying right and left 4 pixels above it (type 0x1E, the left one
; facing left), and staying, 16 pixels above and to its right (type 0x10).
bank31_child_template macro dy, dx, type, frame, counter, handler
  db dy, dx
  db type, $00, $26, -12 & $FF, 0, 0, 0
  db frame, $07
  dw $692F
  db $00, $00, $00, $00, $00, $00, counter, $00
  dw handler
  endm

  org $4911
knocked_release_right_template:
  bank31_child_template -4 & $FF, 0, $1E, 0, $00, $7A69
knocked_release_left_template:
  bank31_child_template -4 & $FF, 0, $1E, 2, $80, $7A69
knocked_release_staying_template:
  bank31_child_template -16 & $FF, 16, $10, 0, $00, $7AFF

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

; The spawner's floater, falling from its first update (state 0x30).
  org $4BA6
floater_child_template:
  db $0A, $00, $05, -22 & $FF, 0, -12 & $FF, 11
  db $04, $05
  dw $4993
  db $00, $00, $00, $00, $00, $00, $00, $30
  dw $6572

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

; The sinking block's splash (kind 64E0), at its parent's position: 30
; updates to live and its animation's counter in work bytes 0 and 1.
  org $4D4A
sink_splash_template:
  db $08, $00, $10, 0, 0, 0, 0
  db $04, $03
  dw $6A3D
  db $01, $08, $1E, $00, $00, $00, $00, $00
  dw $64E0
