; The hovering diver of type 0x35 (bank 33): its level template (format as
; in bank32_templates.asm) and the template lists of the object set that
; holds it on each model, ended by the empty template.

  org $448F
hovering_diver_template:
  level_kind_template $35, $28, -20 & $FF, $00, $06, $6167, $01, hovering_diver_init

hovering_diver_set_templates macro
  dw hovering_diver_template, second_empty_template, tune_object_template, walker_template
  dw stepped_extender_up_template, stepped_extender_down_template, empty_template
  endm

  org $53EB
colour_hovering_diver_set_templates:
  hovering_diver_set_templates

  org $6665
mono_hovering_diver_set_templates:
  hovering_diver_set_templates
