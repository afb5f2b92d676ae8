; The test screen's attribute map (SCAFFOLDING, with the screen): 18 rows of 20
; tiles, four palette numbers a byte (the leftmost in bits 7-6): the border's
; rows in palette 1, the counter's two rows in palette 2, the field in 0.
BORDER_ATTRIBUTES equ $55
COUNTER_ATTRIBUTES equ $AA
FIELD_ATTRIBUTES equ $00

; One row of the map, all of one palette.
attribute_row macro attributes
  db attributes, attributes, attributes, attributes, attributes
  endm

  org $4AEA
test_screen_attributes:
  attribute_row BORDER_ATTRIBUTES
  attribute_row COUNTER_ATTRIBUTES
  attribute_row COUNTER_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row FIELD_ATTRIBUTES
  attribute_row BORDER_ATTRIBUTES
