; Level templates (10 bytes each, read by the level spawn 3E:4000): type,
; contact kind, box top; frame, attribute XOR, frame table (low byte first);
; counter flags; handler (low byte first).

; The empty template, twice: an object that frees its slot on its first update
; (08:74C1) without being released into the object map.
  org $427D
empty_template:
  db $00, $10, $00, $00, $00
  dw $4000
  db $00
  dw $74C1
second_empty_template:
  db $00, $10, $00, $00, $00
  dw $4000
  db $00
  dw $74C1

; The tune object, released into the object map far from the view.
tune_object_template:
  db $00, $10, $00, $00, $00
  dw $4084
  db $01
  dw $7A7F

; The still sprite object: frame 0 with attribute 3 from the frame table $40D0,
; released into the object map far from the view, started by 08:7AF1.
still_sprite_template:
  db $00, $10, $00, $00, $03
  dw $40D0
  db $01
  dw $7AF1

; The liftable block, frame 0 or 1 with attribute 3 from the frame table $40DB,
; released into the object map far from the view, started by 08:7B03 (which
; sets the box's sides).
liftable_block_template_of_frame macro frame
  db $00, $00, -15, frame, $03
  dw $40DB
  db $01
  dw $7B03
  endm

liftable_block_template:
  liftable_block_template_of_frame 0
second_liftable_block_template:
  liftable_block_template_of_frame 1
