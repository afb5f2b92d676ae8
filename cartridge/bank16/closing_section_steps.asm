; The closing sections that scenes 1, 3, 5 and 6 share, one scene step each:
; every frame the section's timeline, its scroll, its object script and the
; figures, then the section end, which takes the next step once the
; timeline has cleared w_scene_busy.

  org $50D2
closing_section_1:
  call closing_section_1_frame
  call raster_machine_band_at_48
.script:
  call run_closing_walk_script
; The player figure, actor 3 held by it, then the movers and the section end.
closing_section_figures:
  call run_scene_player
  call hold_actor3_by_player
; The movers of actors 4 and 5, then the section end.
closing_section_movers:
  call run_closing_movers
  jp end_scene_section

; Actor 2 carries the player figure and actor 3; the movers stand still.
closing_section_2:
  call closing_section_2_frame
  call scroll_drift_band_double
  call run_closing_carrier_script
  call scene_actor2_loops_2f
  call carry_player_on_actor2
  call stand_actor3_on_actor2
  jp end_scene_section

scene1_closing_section_3:
  call closing_section_3_frame
  call raster_machine_band_at_48
  jr closing_section_1.script

closing_section_4:
  call closing_section_4_frame
  call raster_machine_scroll_to_60
  call run_closing_last_script
  call run_scene6_closing_walker
  jr closing_section_figures

; The bank-13 movers through the far-call snippet in RAM, then the actors
; they move.
run_closing_movers:
  call w_farcall_snippets
  call scene_actor4_loops
  jp scene_actor5_loops

; Scene 6's walker and the actor it moves; the other scenes have none.
run_scene6_closing_walker:
  ld a, (w_scene_select)
  cp 6
  ret nz
  call run_scene_walker
  jp scene_actor6_scene6
