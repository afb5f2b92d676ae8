; Child templates (21 bytes each, read by the child spawn 3E:409B): type,
; sub-state, contact kind, box top, bottom, left, right; frame, attribute XOR,
; frame table (low byte first), timer, five work bytes, counter flags, state;
; handler (low byte first).

; The dropped pickup: type 0, contact kind 2 (worth 1), its Y the box's
; bottom, spin frames from table $4003, speed 2 and rise count 4, state $19,
; started by its initialiser 08:74C5.
  org $4B67
pickup_template:
  db $00, $00, $02, -12, 0, -4, 3
  db 0, $01
  dw $4003
  db 3, 4, 4, 0, 2, 0, $00, $19
  dw $74C5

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
