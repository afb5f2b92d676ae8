; Sub-mode 2, three scenes: the figure and a blinking stack of objects; three
; actors carrying their loads; the same actors below an object held above
; them, which flies off as the figure returns. The entry runs the step list;
; the frame handlers run a scene's script, its hops and drawing, then a frame
; end.

  org $5A61
run_sub_mode2:
  ld a, (w_game_substate)
  rst $28
  scene_steps_opening
  dw run_sub_mode2_scene1
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, run_sub_mode2_scene2
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_sub_mode2_scene3, run_sub_mode2_scene3
  scene_steps_closing

; Also step 7 of sub-mode 7, on a set-up of its own.
run_sub_mode2_scene1:
  call run_sub_mode2_scene1_script
  call_while_set w_player_hop, run_player_hop
  call run_scene_player
  call draw_scene_actor4_stack
  jp end_scene_part_frame

run_sub_mode2_scene2:
  call run_sub_mode2_scene2_script
  call run_carriers_and_loads
  jp end_scene_part_frame

; The actors' hops, then actors 1-3, each load on its carrier while it rides,
; and the figure, in this sprite order.
run_carriers_and_loads:
  run_busy_hops_1_to_3
  run_walkers_and_their_loads
  jp run_scene_player

; A load stands 15 pixels above its carrier on the carrier's frames 0, 3, 6
; and 7 and 16 above on the others, so it bobs with the carrier's steps.
carry_actor6_on_actor3:
  ld hl, w_scene_actor3
  ld de, w_scene_actor6
  ld a, (w_scene_actor3 + 2)
  jr carry_load

carry_actor5_on_actor2:
  ld hl, w_scene_actor2
  ld de, w_scene_actor5
  ld a, (w_scene_actor2 + 2)
  jr carry_load

carry_actor4_on_actor1:
  ld hl, w_scene_actor1
  ld de, w_scene_actor4
  ld a, (w_scene_actor1 + 2)
; The record at DE above the one at HL, whose frame is A.
carry_load:
  ld c, 15
  and a
  jr z, .place
  cp 3
  jr z, .place
  cp 6
  jr z, .place
  cp 7
  jr z, .place
  inc c
.place:
  ld a, (hl+)
  sub c
  ld (de), a
  inc de
  ld a, (hl)
  ld (de), a
  ret

; Only the held object shows while scene 3 fades in.
fade_in_sub_mode2_scene3:
  call fade_in_from_black
  call hold_and_draw_column_top
  call end_sprite_frame
  ret

run_sub_mode2_scene3:
  call run_sub_mode2_scene3_scripts
  call_while_set w_player_hop, run_player_hop
  call hold_and_draw_column_top
  call run_carriers_and_loads
  jp end_scene_step_frame

; Actor 7 held above the column of actors 1-3 while w_scene_track_flag is
; set, and drawn.
hold_and_draw_column_top:
  call_while_set w_scene_track_flag, hold_column_top
  call run_scene_actor7_rider
  ret

; Actor 7's Y $20 above the highest of actors 1-3 (the smallest Y).
hold_column_top:
  ld a, (w_scene_actor1)
  ld hl, w_scene_actor2
  cp (hl)
  jr c, .third
  ld a, (hl)
.third:
  ld hl, w_scene_actor3
  cp (hl)
  jr c, .hold
  ld a, (hl)
.hold:
  sub $58
  add a, $38
  ld hl, w_scene_actor7
  ld (hl), a
  ret
