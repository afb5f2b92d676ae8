; PLACEHOLDER of the breakable blocks' debris (a later issue builds it): the
; break effect at the queried block and, about one break in four while no
; chain runs, an object from the template 3E:4B67 there; h_query_y/h_query_x
; come back as they were, h_obj_y/h_obj_x keep the block's position. The
; entry jumps to its work near the end of the bank.

DEBRIS_OBJECT_TEMPLATE equ $4B67

  org $4DDA
block_debris:
  jp .work
  org $7B00
.work:
  save_query_position
  ld hl, w_query_map_addr
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  ld b, 1
  call spawn_effect_after_27_5de6   ; the block's position into h_query_y/h_query_x
  ld a, (w_block_chain_state)
  and a
  jr nz, .restore
  ldh a, (rDIV)
  and 3
  jr nz, .restore
  ld hl, h_query_y
  ld a, (hl+)
  ldh (h_obj_y + 1), a
  ld a, (hl+)
  ldh (h_obj_y), a
  ld a, (hl+)
  ldh (h_obj_x + 1), a
  ld a, (hl)
  ldh (h_obj_x), a
  ld bc, DEBRIS_OBJECT_TEMPLATE
  call spawn_child_object
.restore:
  restore_query_position
  ret
