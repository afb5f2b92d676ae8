; PLACEHOLDER of the head probe of the B action: the point 2 pixels above the
; box's top at the player's X, in mode 8, without the neighbour columns and the
; corner correction.
  org $4497
probe_head_b_action:
  ld a, 1
  ld (w_probe_result), a
  probe_y_above_top 2
  probe_x_player
  call query_head
  ret
