; The records of the children of type 0x46 that the type-0x44 object of bank
; 34 releases (as in child_templates.asm: dy and dx first): the thrown child,
; 4 pixels below it and 16 to the side it flies to, and the hopping effect a
; pixel to its left.

; The thrown child flying by STATE toward decreasing (0x2D) or increasing
; X (0x2E), facing by COUNTER_FLAGS, 16 pixels that way at DX.
thrown_child_template macro dx, counter_flags, state
  db 4, dx
  db $46, $00, $00, -13 & $FF, -1 & $FF, -6 & $FF, 5
  db $00, $00
  dw $76DB
  db 5, $00, $02, $00, $00, $00, counter_flags, state
  dw thrown_child
  endm

  org $4AAF
thrown_child_left_template:
  thrown_child_template -16 & $FF, $00, $2D
thrown_child_right_template:
  thrown_child_template 16, $80, $2E

  org $4B22
hopping_effect_template:
  db 0, -1 & $FF
  db $46, $00, $14, -21 & $FF, 5, -13 & $FF, 12
  db $0A, $06
  dw $76DB
  db $01, $0A, $83, $0B, $80, $40, $00, $00
  dw hopping_effect
