; The flyer spawners of the arena opponent's arena (format as in
; bank32_templates.asm), the spawn records of their flyers (the 21-byte form
; of child_templates.asm, spawned at the spawner) and those of the opponent's
; landing fragments (the 23-byte form, dy and dx first, spawned beside it).

; A landing fragment DX pixels beside the opponent, its flight up lasting
; FLIGHT updates, its direction by COUNTER_FLAGS; never in the contact pass.
landing_fragment_record macro dx, flight, counter_flags
  db 0, dx
  db $38, $00, $10, 0, 0, 0, 0
  db $18, $03
  dw $5AC7
  db 1
  db $0C, flight, $00, $00, $00
  db counter_flags, $00
  dw landing_fragment
  endm

  org $4A25
landing_fragment_left_record:
  landing_fragment_record -8 & $FF, $0C, $00
landing_fragment_right_record:
  landing_fragment_record 8, $14, $80
