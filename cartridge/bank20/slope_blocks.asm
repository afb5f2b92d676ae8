; The slope blocks: a ground query (mode 0x01) is answered with the height of
; the surface at the point's column x instead of the block's top, a point test
; (mode 0x02) compares the point (row y, column x inside the block) with the
; surface. Each kind has the slope block, the block above it (the surface of
; the slope below, for ground queries) and the block under it (the surface of
; the slope above, for every query). The surface s is measured down from the
; block's top and carries into the high byte of h_query_y; modes 0x01, 0x02 and
; 0x80 also record the kind in w_slope_kind (bit 0 rising right, bit 1 rising
; left, bit 4 steep). The gentle kinds 0x01 and 0x02 span two blocks each.

SLOPE_KIND_MODES equ QUERY_GROUND | QUERY_POINT | QUERY_BODY

; A: the point's column x.
load_slope_column macro
  ldh a, (h_query_x + 1)
  and $0F
  endm

; Passable unless the query mode is one of `modes`; A = the mode AND `modes`.
passable_unless_mode macro modes
  ld a, (w_query_mode)
  and modes
  jp z, passable_tail
  endm

; h_query_y one block lower or higher.
query_one_block_down macro
  ldh a, (h_query_y + 1)
  add 16
  ldh (h_query_y + 1), a
  ldh a, (h_query_y)
  adc 0
  ldh (h_query_y), a
  endm

query_one_block_up macro
  ldh a, (h_query_y + 1)
  sub 16
  ldh (h_query_y + 1), a
  ldh a, (h_query_y)
  sbc 0
  ldh (h_query_y), a
  endm

; The point test y + term >= limit (term in A): passable when it fails.
point_test_sum_at_least macro limit
  call store_slope_offsets
  add b
  cp limit
  jp c, passable_tail
  endm

; The point test term <= y (term in A): passable when it fails.
point_test_term_at_most_row macro
  call store_slope_offsets
  cp b
  jp c, passable_tail
  endm

; The kind recorded for modes 0x01, 0x02 and 0x80, then the slope tail; the
; store stands at its fixed address `store`.
record_slope_kind macro kind, store
  ld a, (w_query_mode)
  and SLOPE_KIND_MODES
  jp z, slope_tail
  jr .record_kind
  org store - 2
.record_kind:
  ld a, kind
  ld (w_slope_kind), a
  jp slope_tail
  endm

; Kind 0x01, gentle rising right: the block under the lower block.
  org $4800
gentle_right_under_lower_block:
  query_one_block_up
  jr gentle_right_lower_block.surface

; The lower block, every mode: s = 16 - x/2; point test y + x/2 >= 16.
  org $480E
gentle_right_lower_block:
  ld a, (w_query_mode)
  bit 1, a
  jr z, .surface
  load_slope_column
  srl a
  point_test_sum_at_least 16
.surface:
  load_slope_column
  srl a
  cpl
  add 17
gentle_right_surface:
  call put_query_on_surface
  record_slope_kind $01, $4844

; The block above the upper block, ground queries only.
  org $4852
gentle_right_above_upper_block:
  passable_unless_mode QUERY_GROUND
  query_one_block_down
  jr gentle_right_upper_block.surface

; The upper block: s = 8 - x/2; point test y + x/2 >= 8.
  org $4868
gentle_right_upper_block:
  passable_unless_mode QUERY_GROUND | QUERY_POINT
  bit 1, a
  jr z, .surface
  load_slope_column
  srl a
  point_test_sum_at_least 8
.surface:
  load_slope_column
  srl a
  cpl
  add 9
  jr gentle_right_surface

; Kind 0x02, gentle rising left: the block above the upper block, ground
; queries only.
  org $4899
gentle_left_above_upper_block:
  passable_unless_mode QUERY_GROUND
  query_one_block_down
  jr gentle_left_upper_block.surface

; The upper block: s = x/2 + 1; point test x/2 <= y.
  org $48AF
gentle_left_upper_block:
  passable_unless_mode QUERY_GROUND | QUERY_POINT
  bit 1, a
  jr z, .surface
  load_slope_column
  srl a
  point_test_term_at_most_row
.surface:
  load_slope_column
  srl a
; The carry comes from the addition of x/2 (+ 8); the + 1 carries nothing.
gentle_left_surface:
  call put_query_on_surface
  inc l
  inc (hl)
  record_slope_kind $02, $48EA

; The block under the lower block.
  org $48F9
gentle_left_under_lower_block:
  query_one_block_up
  jr gentle_left_lower_block.surface

; The lower block: s = x/2 + 9; point test x/2 + 8 <= y.
  org $4907
gentle_left_lower_block:
  passable_unless_mode QUERY_GROUND | QUERY_POINT
  bit 1, a
  jr z, .surface
  load_slope_column
  srl a
  add 8
  point_test_term_at_most_row
.surface:
  load_slope_column
  srl a
  add 8
  jr gentle_left_surface

; Kind 0x11, steep rising right: the block above, ground queries only.
  org $493A
steep_right_above_block:
  passable_unless_mode QUERY_GROUND
  query_one_block_down
  jr steep_right_block.surface

; The block under it, every mode.
  org $4950
steep_right_under_block:
  query_one_block_up
  jr steep_right_block.surface

; The slope block: s = 16 - x; point test y + x >= 16.
  org $495E
steep_right_block:
  passable_unless_mode QUERY_GROUND | QUERY_POINT
  bit 1, a
  jr z, .surface
  load_slope_column
  point_test_sum_at_least 16
.surface:
  load_slope_column
  cpl
  add 17
  call put_query_on_surface
  record_slope_kind $11, $4998

; Kind 0x12, steep rising left: the block above, ground queries only.
  org $49A7
steep_left_above_block:
  passable_unless_mode QUERY_GROUND
  query_one_block_down
  jr steep_left_block.surface

; The block under it, every mode.
  org $49BD
steep_left_under_block:
  query_one_block_up
  jr steep_left_block.surface

; The slope block: s = x + 2; point test x < y.
  org $49CB
steep_left_block:
  passable_unless_mode QUERY_GROUND | QUERY_POINT
  bit 1, a
  jr z, .surface
  load_slope_column
  call store_slope_offsets
  cp b
  jp c, passable_tail
  jp z, passable_tail
.surface:
  load_slope_column
  add 2
  call put_query_on_surface
  record_slope_kind $12, $4A01

; w_slope_offset_x = A (the point test's X term, also in B), w_slope_offset_y
; = A = the point's row y.
  org $4A41
store_slope_offsets:
  ld (w_slope_offset_x), a
  ld b, a
  ldh a, (h_query_y + 1)
  and $0F
  ld (w_slope_offset_y), a
  ret

; h_query_y's low byte = (its value AND 0xF0) + A, carrying into the high
; byte; HL = h_query_y.
put_query_on_surface:
  ld b, a
  ld hl, h_query_y + 1
  ld a, (hl)
  and $F0
  add b
  ld (hl-), a
  ret nc
  inc (hl)
  ret
