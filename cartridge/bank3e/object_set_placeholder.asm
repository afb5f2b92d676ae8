; PLACEHOLDER of the object-set loader: whatever set A names, every one of the
; eight template pointers of w_object_templates names the still sprite
; object's template, so that the objects of level 0's map stand in the level
; as still sprites; no sprite tiles or palettes are loaded. Changes A, F, H
; and L. The scripted check of level 0 (LevelProgramRunOnModel.* in
; tests/cartridge/program_run_test.cpp) and StillSpriteObjects.* rely on it.
OBJECT_TEMPLATES equ 8

  org $419C
load_object_set_templates:
  ld hl, w_object_templates
.template:
  ld a, low(still_sprite_template)
  ld (hl+), a
  ld a, high(still_sprite_template)
  ld (hl+), a
  ld a, l
  cp low(w_object_templates + 2 * OBJECT_TEMPLATES)
  jr nz, .template
  ret

; The still sprite object's level template: type 0, interaction kind $10, box
; top 0, frame 0, attribute 3, frame table $40D0, counter flags $01 (released
; into the object map far from the view), initialiser 08:7AF1.
  org $429B
still_sprite_template:
  db $00, $10, $00, $00, $03
  dw $40D0
  db $01
  dw $7AF1
