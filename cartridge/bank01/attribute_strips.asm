; The colour model's attribute strips of the background streaming: the
; attribute bytes of a new column (23 cells) or row (25 cells), block by block
; from w_block_attr_table in WRAM bank 4, into w_bg_update_attrs from entry
; w_bg_update_count on, in the order of the queued cells. Each returns with
; SVBK 0 (WRAM bank 1), whatever bank was selected before; a column that runs
; from page BF into the next cartridge-RAM bank leaves that bank selected.
; HL = the map address of the strip's first block, its bank selected.

; The left halves of a column; bit 3 of the strip's Y says it starts half a
; block down.
  org $63F0
attribute_column_left:
.list = w_bg_update_attrs
.write_pointer = w_strip_ptr
.selector = w_stream_cam_y + 1
.table_page = high(w_block_attr_table) / 4
  include "strips/strip_start.inc"
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/column_left_even.inc"
  xor a
  ldh (rSVBK), a
  ret
.second_half:
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/column_left_odd.inc"
  xor a
  ldh (rSVBK), a
  ret

; The right halves of a column.
  org $68AE
attribute_column_right:
.list = w_bg_update_attrs
.write_pointer = w_strip_ptr
.selector = w_stream_cam_y + 1
.table_page = high(w_block_attr_table) / 4
  include "strips/strip_start.inc"
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/column_right_even.inc"
  xor a
  ldh (rSVBK), a
  ret
.second_half:
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/column_right_odd.inc"
  xor a
  ldh (rSVBK), a
  ret

; The top halves of a row; bit 3 of the strip's X says it starts half a block
; in. HL ends one past the row's last block.
  org $6D84
attribute_row_top:
.list = w_bg_update_attrs
.write_pointer = w_strip_ptr
.selector = w_stream_cam_x + 1
.table_page = high(w_block_attr_table) / 4
  include "strips/strip_start.inc"
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/row_top_even.inc"
  xor a
  ldh (rSVBK), a
  ret
.second_half:
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/row_top_odd.inc"
  xor a
  ldh (rSVBK), a
  ret

; The bottom halves of a row.
  org $7114
attribute_row_bottom:
.list = w_bg_update_attrs
.write_pointer = w_strip_ptr
.selector = w_stream_cam_x + 1
.table_page = high(w_block_attr_table) / 4
  include "strips/strip_start.inc"
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/row_bottom_even.inc"
  xor a
  ldh (rSVBK), a
  ret
.second_half:
  ld a, bank(w_block_attr_table)
  ldh (rSVBK), a
  include "strips/row_bottom_odd.inc"
  xor a
  ldh (rSVBK), a
  ret
