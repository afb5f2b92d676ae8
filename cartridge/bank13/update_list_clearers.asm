; Once a frame before the step: an update list that the last VBlank consumed
; (ready flag 0) is zeroed, so the step's producers start from an empty list;
; a list still waiting is left alone. The attribute list is the colour
; model's only.

UPDATE_LIST_BODY_SIZE equ 63               ; the bytes after the ready flag

  org $6FCC
clear_used_attr_queue:
  ldh a, (h_kqv_flag)
  dec a
  ret nz
  ld hl, w_vram_queue_attr
  jr clear_used_queue

clear_used_tile_queue:
  ld hl, w_vram_queue
clear_used_queue:
  ld a, (hl)
  and a
  ret nz
  inc hl
  ld b, UPDATE_LIST_BODY_SIZE
  call fill_short
  ret
