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

; A flyer of type 0x3B in FRAME, its first direction by COUNTER_FLAGS, the
; dive counter starting at FIRST_DIVE; contact kind 0x28.
released_flyer_record macro frame, first_dive, counter_flags
  db $3B, $00, $28, -13 & $FF, -4 & $FF, -4 & $FF, 3
  db frame, $06
  dw $5AC7
  db 6
  db $00, $70, first_dive, $02, $00
  db counter_flags, $00
  dw released_flyer_hop
  endm

  org $4CB7
released_flyer_left_record:
  released_flyer_record $0E, 7, $00
released_flyer_right_record:
  released_flyer_record $10, 0, $80

  org $45E3
flyer_spawner_right_template:
  level_kind_template $3A, $10, $00, $14, $07, $5AC7, $91, flyer_spawner_init
flyer_spawner_left_template:
  level_kind_template $3A, $10, $00, $16, $07, $5AC7, $11, flyer_spawner_init
