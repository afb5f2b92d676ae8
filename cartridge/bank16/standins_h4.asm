; STAND-IN: the routines of neighbouring ranges that the closing sections
; call. The timelines end their section at once, as the closing steps did
; before, so that the scenes still run through to the next game state; the
; raster machines and the attachments only return.
closing_stand_in_timeline macro address
  org address
  xor a
  ld (w_scene_busy), a
  ret
  endm

closing_stand_in_return macro address
  org address
  ret
  endm

  closing_stand_in_timeline run_closing_timeline_1
  closing_stand_in_timeline run_closing_timeline_2
  closing_stand_in_timeline run_closing_timeline_3
  closing_stand_in_timeline run_closing_timeline_4
  closing_stand_in_return run_split_band_machine
  closing_stand_in_return drift_closing_band
  closing_stand_in_return run_band_scroll_in_machine
  closing_stand_in_return hold_actor3_by_player
  closing_stand_in_return carry_player_on_actor2
  closing_stand_in_return stand_actor3_on_actor2
