; The tile numbers of a new background column (23 cells) or row (25 cells),
; block by block from w_block_table, into w_bg_update_tiles from entry
; w_bg_update_count on, in the order of the queued cells; the count stays. HL =
; the map address of the strip's first block, its cartridge-RAM bank selected;
; a column that runs from page BF into the next bank leaves that bank selected.

; The left halves of a column; bit 3 of the strip's Y says it starts half a
; block down.
  org $46D6
tile_column_left:
.list = w_bg_update_tiles
.write_pointer = w_stream_tile_ptr
.selector = w_stream_cam_y + 1
.table_page = high(w_block_table) / 4
  include "strips/strip_start.inc"
  include "strips/column_left_even.inc"
  ret
.second_half:
  include "strips/column_left_odd.inc"
  ret

; The right halves of a column.
  org $4B86
tile_column_right:
.list = w_bg_update_tiles
.write_pointer = w_stream_tile_ptr
.selector = w_stream_cam_y + 1
.table_page = high(w_block_table) / 4
  include "strips/strip_start.inc"
  include "strips/column_right_even.inc"
  ret
.second_half:
  include "strips/column_right_odd.inc"
  ret

; The top halves of a row; bit 3 of the strip's X says it starts half a block
; in.
  org $504E
tile_row_top:
.list = w_bg_update_tiles
.write_pointer = w_stream_tile_ptr
.selector = w_stream_cam_x + 1
.table_page = high(w_block_table) / 4
  include "strips/strip_start.inc"
  include "strips/row_top_even.inc"
  ret
.second_half:
  include "strips/row_top_odd.inc"
  ret

; The bottom halves of a row.
  org $53D0
tile_row_bottom:
.list = w_bg_update_tiles
.write_pointer = w_stream_tile_ptr
.selector = w_stream_cam_x + 1
.table_page = high(w_block_table) / 4
  include "strips/strip_start.inc"
  include "strips/row_bottom_even.inc"
  ret
.second_half:
  include "strips/row_bottom_odd.inc"
  ret
