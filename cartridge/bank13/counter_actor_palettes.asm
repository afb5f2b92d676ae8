; The colour model's palette of a loaded figure by its state: bits 0-2 of its
; attribute byte, bits 3-7 kept. State 0 and the monochrome model leave the
; byte as it was. Each routine's table holds the palettes of states 1 on.

ATTR_KEPT_BITS equ %11111000

; A routine with its palettes by state from the bytes that follow it.
palettes_by_state macro
  ld hl, @ + 6
  jp set_palette_by_state
  endm

  org $68EF
colour_card_actor1:
  palettes_by_state
  db 3, 3, 3, 3
  org $690E
colour_card_actor2:
  palettes_by_state
  db 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2
  org $693D
colour_card_actor3:
  palettes_by_state
  db 3, 1, 1, 1, 7, 7
  org $6962
colour_card_actor5:
  palettes_by_state
  db 2, 2, 2
  org $6977
colour_card_actor4:
  palettes_by_state
  db 3, 3, 3, 3, 3
  org $6995
colour_grid_actor1:
  palettes_by_state
  db 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2

; In the space after the table above, which nothing reads (the grid's
; reward list ends at 68EE, just before the first routine).
; The palette of the state from the table at HL.
set_palette_by_state:
  ldh a, (h_kqv_flag)
  dec a
  ret nz
  ld a, (w_actor_state)
  and a
  ret z
  dec a
  call add_a_to_hl
  ld a, (w_actor_attr)
  and ATTR_KEPT_BITS
  or (hl)
  ld (w_actor_attr), a
  ret

  org $6A21
colour_grid_actor4:
  palettes_by_state
  db 3, 1, 1, 4, 4
  org $6A44
colour_grid_actor5:
  palettes_by_state
  db 2, 2, 2, 2
  org $6A6C
colour_actor9:
  palettes_by_state
  db 2
  org $6A7D
colour_actor8:
  palettes_by_state
  db 1
