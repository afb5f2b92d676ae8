; The collision probes of bank 20: each leaves its answer in A, which comes back
; in A and B with the caller's flags; the last probe leaves its results in game
; RAM and comes back as a plain far call.

  org $0D31
probe_right_side:
  far_call_keep_a $20, $4011
  org $0D47
probe_left_side:
  far_call_keep_a $20, $4089
  org $0D5D
probe_facing_side:
  far_call_keep_a $20, $4000
  org $0D73
check_player_contact:
  far_call_keep_a $20, $4186
  org $0D89
probe_side_by_x:
  far_call_keep_a $20, $4497
  org $0D9F
probe_player_position:
  far_call_keep_a $20, $454E
  org $0DB5
probe_player_position_2:
  far_call_keep_a $20, $457A
  org $0DCB
probe_position_then_above:
  far_call_keep_a $20, $459B
  org $0DE1
probe_position_then_above_2:
  far_call_keep_a $20, $460E
  org $0DF7
probe_four_pixels_above_player:
  far_call_keep_a $20, $4698
  org $0E0D
probe_into_game_ram:
  far_call $20, $46C6
