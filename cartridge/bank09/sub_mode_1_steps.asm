; Sub-mode 1, the new game's opening: seven scenes in a row, each built by
; bank 14's screen set-up for w_screen_step, faded in, played by its action
; step (the scene's script and its actors) and faded out. The fade steps keep
; the scene's actors animating and drawn while the picture fades. Four small
; routines place and draw extra copies of actors.

  org $509C
run_sub_mode_1:
  call_while_set w_ambient_sfx_on, play_ambient_sound
  ld a, (w_game_substate)
  rst $28

sub_mode_1_steps:
  scene_steps_opening
  dw run_first_scene_palette_step, run_first_scene_split_step, play_opening_scene_1, fade_out_opening_scene_1
  scene_steps_next_part
  dw fade_in_opening_scene_2, play_opening_scene_2, fade_out_to_dark
  scene_steps_next_part
  dw fade_in_opening_scene_3, play_opening_scene_3, fade_out_opening_scene_3
  scene_steps_next_part
  dw fade_in_opening_scene_4, play_opening_scene_4, fade_out_opening_scene_4
  scene_steps_next_part
  dw fade_in_from_black, play_opening_scene_5, fade_out_opening_scene_5
  scene_steps_next_part
  dw fade_in_opening_scene_6, play_opening_scene_6, fade_out_opening_scene_6
  scene_steps_next_part
  dw fade_in_opening_scene_7, play_opening_scene_7, close_opening_scene_7
  dw wait_scene_64_frames, end_scene_screens

; Scene 1: the scripts that the bits of w_scene_busy run, the first three
; actors' hops, the actor pass.
play_opening_scene_1:
  ld a, (w_scene_busy)
  bit 0, a
  call nz, run_first_scene_script
  ld a, (w_scene_busy)
  bit 1, a
  call nz, run_first_scene_actor3_script
  ld a, (w_scene_busy)
  bit 2, a
  jr z, .hops
  call run_first_scene_closing_script
  call run_first_scene_actor2_closing
.hops:
  run_busy_hops_1_to_3
  call run_opening_scene_1_actors
  jp end_scene_part_frame

; Actors 1 and 2 walk while the first script phase runs; actor 3 always; with
; the second handlers switched on, actors 1 and 2 also through those.
run_opening_scene_1_actors:
  ld a, (w_scene_busy)
  bit 0, a
  jr z, .actor_3
  call run_scene_walker1
  call run_scene_walker2
.actor_3:
  call run_scene_walker3
  ld a, (w_scene_alt_handlers)
  or a
  jr z, .done
  call run_scene_actor1_loops
  call run_scene_actor2_loops
.done:
  ret

; The actors' sound locks of the frame released (the frame tails call it).
clear_actor_sfx_locks:
  xor a
  ld (w_actor_sfx_lock), a
  ld (w_actor_sfx_lock2), a
  ret

; A frame step: FIRST (a fade or the scene's script), then PASS (its actors),
; then the frame's end TAIL.
sub_mode_1_frame_step macro first, pass, tail
  call first
  call pass
  jp tail
  endm

; A fade step: the fade and the scene's actors, then the plain frame end.
sub_mode_1_fade_step macro fade, pass
  sub_mode_1_frame_step fade, pass, end_scene_frame
  endm

fade_out_opening_scene_1:
  sub_mode_1_fade_step fade_out_to_dark, run_opening_scene_1_actors

fade_in_opening_scene_2:
  sub_mode_1_fade_step fade_in_from_black, draw_scene_actor4_stack

; Scene 2: its script, actor 1's hop and walk, actor 4 on top of actor 1
; while it follows, and actor 4's stack.
play_opening_scene_2:
  call run_opening_scene2_script
  call_while_set w_actor_hop_1, run_actor1_hop
  call run_scene_walker1
  call_while_set w_actor_follow_1, put_scene_actor4_on_actor1
  call draw_scene_actor4_stack
  jp end_scene_part_frame

; Actor 4 $0E above actor 1 ($0F unless actor 1 shows frame 0 or 3) and 8 to
; its right.
put_scene_actor4_on_actor1:
  ld a, (w_scene_actor1 + 2)
  ld b, $0E
  and a
  jr z, .placed
  cp 3
  jr z, .placed
  inc b
.placed:
  ld a, (w_scene_actor1)
  sub b
  ld (w_scene_actor4), a
  ld a, (w_scene_actor1 + 1)
  add a, 8
  ld (w_scene_actor4 + 1), a
  ret

; Actor 4 drawn three times, at (Y, X), (Y, X - 16) and (Y - 14, X - 8); each
; draw writes the record back, so Y and X are moved back where they were.
draw_scene_actor4_stack:
  call run_scene_actor4_above
  ld a, (w_scene_actor4 + 1)
  sub $10
  ld (w_scene_actor4 + 1), a
  call run_scene_actor4_above
  ld hl, w_scene_actor4
  ld a, (hl)
  sub $0E
  ld (hl+), a
  ld a, (hl)
  add a, 8
  ld (hl), a
  call run_scene_actor4_above
  ld hl, w_scene_actor4
  ld a, (hl)
  add a, $0E
  ld (hl+), a
  ld a, (hl)
  add a, 8
  ld (hl), a
  ret

fade_in_opening_scene_3:
  sub_mode_1_fade_step fade_in_from_black, run_scene_actor2_2f

; Scene 3: actor 3, the script, actor 1's hop and walk, actor 2.
play_opening_scene_3:
  call run_scene_actor3_2f
  call run_opening_scene3_script
  call_while_set w_actor_hop_1, run_actor1_hop
  call run_scene_walker1
  call run_scene_actor2_2f
  jp end_scene_part_frame

fade_out_opening_scene_3:
  call fade_out_to_dark
  call run_scene_actor2_2f
  call run_scene_actor3_2f
  jp end_scene_frame

fade_in_opening_scene_4:
  sub_mode_1_fade_step fade_in_from_black, run_opening_scene_4_actors

play_opening_scene_4:
  sub_mode_1_frame_step run_opening_scene4_script, run_opening_scene_4_actors, end_scene_part_frame

; Actors 1 and 2 through their second handlers, and actor 3 twice while it
; is shown.
run_opening_scene_4_actors:
  call run_scene_actor1_loops
  call run_scene_actor2_loops
  call_while_set w_scene_actor3 + 6, draw_scene_actor3_twice
  ret

; Actor 3 at its place and again at Y $58, X $F4, where it is put back
; afterwards: its animation advances twice a frame.
draw_scene_actor3_twice:
  call run_scene_actor3_walk
  ld hl, w_scene_actor3
  ld e, (hl)
  inc hl
  ld d, (hl)
  push de
  ld (hl), $F4
  dec hl
  ld (hl), $58
  call run_scene_actor3_walk
  pop de
  ld a, e
  ld (w_scene_actor3), a
  ld a, d
  ld (w_scene_actor3 + 1), a
  ret

fade_out_opening_scene_4:
  sub_mode_1_fade_step fade_out_to_dark, run_opening_scene_4_actors

play_opening_scene_5:
  sub_mode_1_frame_step run_opening_scene5_script, run_scene_actor1_2f, end_scene_part_frame

fade_out_opening_scene_5:
  sub_mode_1_fade_step fade_out_to_dark, run_scene_actor1_2f

fade_in_opening_scene_6:
  sub_mode_1_fade_step fade_in_from_black, run_opening_scene_4_actors

; Scene 6: its script, scene 4's actors, and actors 4 and 5 while actor 4 is
; shown.
play_opening_scene_6:
  call run_opening_scene6_script
  call run_opening_scene_4_actors
  call_while_set w_scene_actor4 + 6, run_opening_scene_6_walkers
  jp end_scene_part_frame

run_opening_scene_6_walkers:
  call run_scene_actor4_walk
  jp run_scene_actor5_walk

fade_out_opening_scene_6:
  call fade_out_to_dark
  call run_opening_scene_4_actors
  call run_opening_scene_6_walkers
  jp end_scene_frame

fade_in_opening_scene_7:
  sub_mode_1_fade_step fade_in_from_black, draw_opening_scene_7_actors

play_opening_scene_7:
  sub_mode_1_frame_step run_opening_scene7_timer, draw_opening_scene_7_actors, end_scene_step_frame

; The player figure and actor 4.
draw_opening_scene_7_actors:
  call run_scene_player
  jp run_scene_actor4_walk

; Bank 14's closing effect, which takes the next step once it is done.
close_opening_scene_7:
  sub_mode_1_fade_step run_raster_sequence_back, draw_opening_scene_7_actors
