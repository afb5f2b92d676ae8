; The level templates (format as in bank32_templates.asm) of bank 34's
; platforms and switch-following object of type 0x42, its up-and-down object
; of type 0x43 and its stepped object of type 0x49.

; The up-and-down object, which starts upward from 3E:4665 and downward
; from 3E:466F.
  org $4665
bobbing_object_up_template:
  level_kind_template $43, $94, $03, $01, $03, $736D, $01, bobbing_object_init_up
bobbing_object_down_template:
  level_kind_template $43, $94, -16 & $FF, $00, $03, $736D, $01, bobbing_object_init_down
