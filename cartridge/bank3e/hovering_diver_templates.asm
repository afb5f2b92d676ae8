; The hovering diver of type 0x35 (bank 33): its level template (format as
; in bank32_templates.asm) and the template lists of the object set that
; holds it on each model, ended by the empty template. 3E:452F and 3E:4539
; are templates of kinds not yet built; no level's object map names them.

  org $448F
hovering_diver_template:
  level_kind_template $35, $28, -20 & $FF, $00, $06, $6167, $01, hovering_diver_init

hovering_diver_set_templates macro
  dw hovering_diver_template, second_empty_template, tune_object_template, walker_template
  dw $4539, $452F, empty_template
  endm

  org $53EB
colour_hovering_diver_set_templates:
  hovering_diver_set_templates

  org $6665
mono_hovering_diver_set_templates:
  hovering_diver_set_templates
