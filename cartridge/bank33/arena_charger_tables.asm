; The charger's pre-step clear, which its charge, slide and stamp run
; first: on even ticks h_obj_prestep = 0, so a contact pause ends at the next
; even tick; then its (frame, updates) pair tables, read from the last pair
; back.

  org $6E7C
arena_charger_prestep_clear:
  ldh a, (h_frame_tick)
  rra
  ret c
  xor a
  ldh (h_obj_prestep), a
  ret

arena_charger_pose_left_pairs:
  db $08, $10, $02, $10, $01, $0F, $00, $10, $01, $0F, $00, $14
arena_charger_pose_right_pairs:
  db $09, $10, $06, $10, $05, $0F, $04, $10, $05, $0F, $04, $14
arena_charger_jump_left_pairs:
  db $02, $10, $08, $25
arena_charger_jump_right_pairs:
  db $06, $10, $09, $25
arena_charger_stamp_left_pairs:
  db $02, $11, $08, $0D
arena_charger_stamp_right_pairs:
  db $06, $11, $09, $0D
