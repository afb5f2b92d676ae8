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
; map far from the view (counter flags 1) or kept (COUNTER of 0x10 or more).
bank30_template macro type, kind, top, frame, attribute, frames, counter, handler
  db type, kind, top, frame, attribute
  dw frames
  db counter
  dw handler
  endm

bank30_kind_template macro type, kind, top, frame, attribute, frames, handler
  bank30_template type, kind, top, frame, attribute, frames, $01, handler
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

; The kinds of types 0x07-0x0C: the reacting statue (type 0x07 and 0x0F), the
; knocked objects of type 0x08 (kinds 606A and 612F), the heavy block (0x09),
; the floaters (0x0A twice, one kept far from the view, and the spawner;
; 0x0F, kept), the column (0x0B) and the swimmer (0x0C, walking right and
; left).
statue_template:
  bank30_kind_template $07, $03, -16 & $FF, $00, $00, $480F, $5E76
still_statue_template:
  bank30_kind_template $0F, $03, -16 & $FF, $00, $00, $480F, $5E76
releasing_knocked_object_template:
  bank30_kind_template $08, $84, -32 & $FF, $04, $06, $48A9, $606A
puffing_knocked_object_template:
  bank30_kind_template $08, $84, -32 & $FF, $04, $06, $48A9, $612F
heavy_block_template:
  bank30_kind_template $09, $81, -25 & $FF, $00, $07, $48A9, $61B3
rolling_floater_template:
  bank30_kind_template $0A, $05, -22 & $FF, $04, $05, $4993, $655E
kept_rolling_floater_template:
  bank30_template $0A, $05, -22 & $FF, $04, $05, $4993, $11, $655E
floater_spawner_template:
  bank30_kind_template $0A, $10, $00, $00, $00, $4000, $6510
still_floater_template:
  bank30_template $0F, $05, -22 & $FF, $04, $05, $4993, $11, $6555
column_template:
  bank30_kind_template $0B, $1C, -56 & $FF, $11, $07, $4993, $68A3
swimmer_right_template:
  bank30_template $0C, $15, -12 & $FF, $04, $06, $4B4B, $81, $6A08
swimmer_left_template:
  bank30_kind_template $0C, $15, -12 & $FF, $04, $06, $4B4B, $6A08

; The sinking block, kind 6319 of type 0x07: heavy, its wide box's top.
  org $4525
sinking_block_template:
  bank30_kind_template $07, $81, -30 & $FF, $00, $07, $6A3D, $6319
