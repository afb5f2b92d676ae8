; STAND-IN for the sub-mode 1 routines that sub-mode 2 calls, the least they
; must do until their own sources land: the stack drawn once, and the pair's
; hops of script 2.

  org draw_actor4_stack
  jp run_scene_actor4_above

  org actors_1_and_2_hop_7
  ld a, 7
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

  org wait_actor2_hop_end
  ld a, (w_actor_hop_2)
  and a
  ret nz
  jp next_script2_state

  org actors_1_and_2_hop_9
  ld a, 9
  ld (w_actor_hop_1), a
  ld (w_actor_hop_2), a
  jp next_script2_state

; STAND-IN for sub-mode 3's second scene, which ends at once.
  org run_sub_mode3_scene2
  xor a
  ld (w_scene_busy), a
  jp end_scene_part_frame
