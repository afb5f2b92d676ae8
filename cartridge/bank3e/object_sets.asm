; The object sets: per model and family a table of record addresses by set
; number, then the records. A record: tile streams A and B (first family) or
; one tile stream (second family), the tile-set select byte, the template list
; (ended by the empty template unless it has eight entries) and, on the colour
; model, OBJ palettes 4-7. The stand-in has ten sets: set 0 (the tune
; object), set 4 (level 0's entries: the walker of bank 30 as template 0,
; still sprite objects, the level-end trigger of type 0x4B as template 2, the
; liftable block as template 5, the reacting statue of bank 30 as template 6
; and its lever as template 7), set $0B
; (level 11's: the encounter of type 0x36 as template 0), set $0C (level
; 13's: the heavy walker and the level-end trigger), set $0D (level 14's: the
; group leader), set $0E (level 15's: the closing arenas of bank 33), set
; $0F (level 16's: the stager of bank 34), set $10 (level 17's: the rising
; column of bank 34), set $85 (four templates) and set $86 (level 12's: the lifting flyer's arena,
; lifting_flyer_templates.asm); every other number of a family names its
; family's first record.

; Eight entries of a set table that name one record.
records_8 macro record
  dw record, record, record, record, record, record, record, record
  endm

; OBJ palettes 4-7 of the colour model's sets: the player's form (the player
; in the states of bank 24; its form's tiles have the outline in colour 2 and
; the suit in 3), stone grey, green and purple. Colour 0 is transparent.
object_set_palettes macro
  rgb 31, 31, 31
  rgb 31, 24, 18
  rgb 2, 10, 4
  rgb 8, 26, 8
  rgb 31, 31, 31
  rgb 28, 28, 28
  rgb 16, 16, 18
  rgb 5, 5, 7
  rgb 31, 31, 31
  rgb 20, 31, 16
  rgb 6, 20, 6
  rgb 1, 7, 2
  rgb 31, 31, 31
  rgb 28, 20, 31
  rgb 18, 8, 26
  rgb 6, 2, 10
  endm

  org $4DB3
colour_first_family_sets:
  dw colour_set_00, colour_set_00, colour_set_00, colour_set_00, colour_set_04, colour_set_00, colour_set_00, colour_set_00
  dw colour_set_00, colour_set_00, colour_set_00, colour_encounter_set, colour_heavy_walker_set, colour_group_leader_set, colour_closing_arena_set, colour_stager_set
  dw colour_rising_column_set, colour_set_00, colour_set_00, colour_set_00, colour_set_00, colour_set_00, colour_set_00, colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00
  records_8 colour_set_00

  org $4EB3
colour_set_00:
  dw $4000, $41E1
  db $00
  dw tune_object_template, empty_template
  object_set_palettes
colour_set_04:
  dw $4000, $41E5
  db $00
  dw walker_template, still_sprite_template, second_level_end_trigger_template, still_sprite_template
  dw still_sprite_template, liftable_block_template, statue_template, lever_template
  object_set_palettes

  org $6179
colour_second_family_sets:
  dw colour_set_85, colour_set_85, colour_set_85, colour_set_85, colour_set_85, colour_set_85, colour_lifting_flyer_arena_set, colour_set_85
  dw colour_set_85, colour_set_85, colour_set_85, colour_set_85
colour_set_85:
  dw $4000
  db $0A
  dw tune_object_template, still_sprite_template, second_empty_template, still_sprite_template
  dw empty_template
  object_set_palettes

  org $638D
mono_first_family_sets:
  dw mono_set_00, mono_set_00, mono_set_00, mono_set_00, mono_set_04, mono_set_00, mono_set_00, mono_set_00
  dw mono_set_00, mono_set_00, mono_set_00, mono_encounter_set, mono_heavy_walker_set, mono_group_leader_set, mono_closing_arena_set, mono_stager_set
  dw mono_rising_column_set, mono_set_00, mono_set_00, mono_set_00, mono_set_00, mono_set_00, mono_set_00, mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00
  records_8 mono_set_00

  org $648D
mono_set_00:
  dw $4000, $41E1
  db $00
  dw tune_object_template, empty_template
mono_set_04:
  dw $4003, $41E5
  db $00
  dw walker_template, still_sprite_template, second_level_end_trigger_template, still_sprite_template
  dw still_sprite_template, liftable_block_template, statue_template, lever_template

  org $6B13
mono_second_family_sets:
  dw mono_set_85, mono_set_85, mono_set_85, mono_set_85, mono_set_85, mono_set_85, mono_lifting_flyer_arena_set, mono_set_85
  dw mono_set_85, mono_set_85, mono_set_85, mono_set_85
mono_set_85:
  dw $4000
  db $0A
  dw tune_object_template, still_sprite_template, second_empty_template, still_sprite_template
  dw empty_template

; Set $0B, level 11's: the encounter of type 0x36 as template 0, with the
; sprite tiles of set 4.
  org $4F11
colour_encounter_set:
  dw $4000, $41E5
  db $00
  dw encounter_template, empty_template
  object_set_palettes

  org $64AB
mono_encounter_set:
  dw $4003, $41E5
  db $00
  dw encounter_template, empty_template

; Set $0C, level 13's: the heavy walker of type 0x40 as template 0 and the
; level-end trigger of type 0x4A as template 1, with the sprite tiles of set 4.
heavy_walker_set_templates macro
  dw heavy_walker_template, level_end_trigger_template, empty_template
  endm
; Set $0D, level 14's: the group leader as template 0, with the sprite tiles
; of set 4.
group_leader_set_templates macro
  dw group_leader_template, empty_template
  endm
; Set $0E, level 15's: the closing arenas of bank 33, the opponent of type
; 0x3F as template 0, those of types 0x3D and 0x3E as templates 1 and 2, with
; the sprite tiles of set 4.
closing_arena_set_templates macro
  dw bomber_template, arena_charger_template, arena_dropper_template, empty_template
  endm
; Set $0F, level 16's: the stager of type 0x44 (bank 34) as template 0.
stager_set_templates macro
  dw stager_template, empty_template
  endm
; Set $10, level 17's: the rising column of type 0x45 (bank 34) as template 0.
rising_column_set_templates macro
  dw rising_column_template, empty_template
  endm

  org $4F3A
colour_heavy_walker_set:
  dw $4000, $41E5
  db $00
  heavy_walker_set_templates
  object_set_palettes
colour_group_leader_set:
  dw $4000, $41E5
  db $00
  group_leader_set_templates
  object_set_palettes
colour_closing_arena_set:
  dw $4000, $41E5
  db $00
  closing_arena_set_templates
  object_set_palettes
colour_stager_set:
  dw $4000, $41E5
  db $00
  stager_set_templates
  object_set_palettes
colour_rising_column_set:
  dw $4000, $41E5
  db $00
  rising_column_set_templates
  object_set_palettes

  org $64B4
mono_heavy_walker_set:
  dw $4003, $41E5
  db $00
  heavy_walker_set_templates
mono_group_leader_set:
  dw $4003, $41E5
  db $00
  group_leader_set_templates
mono_closing_arena_set:
  dw $4003, $41E5
  db $00
  closing_arena_set_templates
mono_stager_set:
  dw $4003, $41E5
  db $00
  stager_set_templates
mono_rising_column_set:
  dw $4003, $41E5
  db $00
  rising_column_set_templates
