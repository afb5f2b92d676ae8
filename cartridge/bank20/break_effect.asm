; The break effect of a broken cell, called by the tile handlers that break
; one with HL = its map address (bank w_query_sram_bank): the break
; animation (effect record type 1) at the cell and, while no compound block is
; taken apart, one time in four by the divider, a dropped pickup there. The
; caller's query position comes back as it was; an object's working position
; keeps the cell's when the pickup was dropped, so a breaking object goes on
; from the cell.
  org $4DDA
break_effect:
  save_query_position
  ld b, 1
  call spawn_effect_after_27_5de6 ; h_query_y/h_query_x = the cell's position
  ld a, (w_compound_block)
  and a
  jr nz, .restore
  ldh a, (rDIV)
  and 3
  jr nz, .restore
  ld bc, pickup_template
  ld hl, h_query_y                ; high bytes first into low bytes first
  object_position_from_hl
  call spawn_child_object
.restore:
  restore_query_position
  ret
