; The drift-floor cells' mark for the player's state handlers.
  org $5173
mark_drift_floor:
  ld a, (w_drift_floor)
  and a
  ret nz
  ld a, 1
  ld (w_drift_floor), a
  ret
