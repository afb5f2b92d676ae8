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

; The object kinds of bank 30, each started by its handler there: the walker
; (type 0x01), the thrower (0x02), the counted thrower (0x0F), the ground
; walker (0x03), the alarm object (0x04), the lurker (0x05, started in its
; main handler) and the three-hit object (0x06); released into the object
; map far from the view.
bank30_kind_template macro type, kind, top, frame, attribute, frames, handler
  db type, kind, top, frame, attribute
  dw frames
  db $01
  dw handler
  endm

walker_template:
  bank30_kind_template $01, $10, -14 & $FF, $00, $00, $40F1, $419D
thrower_template:
  bank30_kind_template $02, $91, -18 & $FF, $00, $05, $424C, $46C9
counted_thrower_template:
  bank30_kind_template $0F, $91, -18 & $FF, $00, $06, $424C, $4DC6
ground_walker_template:
  bank30_kind_template $03, $10, -14 & $FF, $00, $06, $4414, $4F2F
alarm_object_template:
  bank30_kind_template $04, $90, -21 & $FF, $02, $05, $44D0, $5469
lurker_template:
  bank30_kind_template $05, $0F, -14 & $FF, $12, $06, $4617, $58C9
three_hit_object_template:
  bank30_kind_template $06, $01, -8 & $FF, $00, $06, $472B, $5D3A
