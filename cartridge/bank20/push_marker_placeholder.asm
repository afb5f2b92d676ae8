; PLACEHOLDER of the push blocks' marker (a later issue builds it): marks that
; the player stands on push blocks.
  org $5173
mark_push_floor:
  ld a, (w_tile_push_active)
  and a
  ret nz
  ld a, 1
  ld (w_tile_push_active), a
  ret
