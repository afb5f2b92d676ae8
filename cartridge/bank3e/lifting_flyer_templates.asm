; The arena of the lifting flyer (type 0x38): its template and that of the
; rising swaying objects (type 0x39) beside it (format as in
; bank32_templates.asm), the spawn records of its two flickering copies (the
; 21-byte form of child_templates.asm, spawned at the flyer), and the arena's
; object-set records, whose template lists start at 6240 (colour model) and
; 6B5A (monochrome model).

  org $45C5
lifting_flyer_template:
  level_kind_template $38, $B0, -32 & $FF, $16, $05, $5358, $14, lifting_flyer_init
swaying_riser_template:
  level_kind_template $39, $10, $00, $18, $06, $5358, $00, swaying_riser

; A copy of type TYPE: flying from its birth, frames from the flyer's first
; leftward one, its own four-frame cycle and speed 1.
lifting_flyer_copy_record macro type
  db type, $00, $B0, -32 & $FF, -7 & $FF, -12 & $FF, 11
  db $04, $05
  dw $5358
  db $0A
  db 4, 0, 0, 1, 0
  db $00, $00
  dw lifting_flyer_fight
  endm

  org $4D20
lifting_flyer_first_copy_record:
  lifting_flyer_copy_record $3A
lifting_flyer_second_copy_record:
  lifting_flyer_copy_record $3B

; The arena's templates: the free slot, the flyer and the swaying object.
lifting_flyer_arena_templates macro
  dw second_empty_template, lifting_flyer_template, swaying_riser_template, empty_template
  endm

  org $623D
colour_lifting_flyer_arena_set:
  dw $4000
  db $0A
  lifting_flyer_arena_templates
  object_set_palettes

  org $6B57
mono_lifting_flyer_arena_set:
  dw $4000
  db $0A
  lifting_flyer_arena_templates
