; The level templates (format as in bank32_templates.asm) of bank 34's
; platforms and switch-following object of type 0x42, its up-and-down object
; of type 0x43 and its stepped object of type 0x49.

; The stepped object: its box slides down (counter flags bit 7) or up.
  org $452F
stepped_extender_down_template:
  level_kind_template $49, $14, $00, $00, $07, $41AE, $81, stepped_extender_init
stepped_extender_up_template:
  level_kind_template $49, $14, -12 & $FF, $05, $07, $41AE, $01, stepped_extender_init

; The platforms: rising (counter flags bit 7) or sinking, with a low box or,
; from the second init, a high one.
  org $459D
rising_platform_template:
  level_kind_template $42, $31, -1 & $FF, $00, $03, $6EDA, $81, platform_init
sinking_platform_template:
  level_kind_template $42, $31, -1 & $FF, $01, $03, $6EDA, $01, platform_init
high_rising_platform_template:
  level_kind_template $42, $31, -17 & $FF, $02, $03, $6EDA, $81, platform_high_box_init
high_sinking_platform_template:
  level_kind_template $42, $31, -17 & $FF, $03, $03, $6EDA, $01, platform_high_box_init

; The switch-following object and the up-and-down object, which starts
; upward from 3E:4665 and downward from 3E:466F.
  org $465B
switch_follower_template:
  level_kind_template $42, $10, $00, $04, $07, $472B, $01, switch_follower_init
  org $4665
bobbing_object_up_template:
  level_kind_template $43, $94, $03, $01, $03, $736D, $01, bobbing_object_init_up
bobbing_object_down_template:
  level_kind_template $43, $94, -16 & $FF, $00, $03, $736D, $01, bobbing_object_init_down
