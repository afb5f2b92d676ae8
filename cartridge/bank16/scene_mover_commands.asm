; Script states of the closing scripts that start the bank-13 movers of
; actors 4 (mover A) and 5 (mover B) on a programme, or wait until one is
; idle again; each takes the next state when it has acted.

  org $5725
start_both_movers_1:
  ld a, 1
start_both_movers_a:
  ld (w_actor5_mover_state), a
start_mover_a_on_a:
  ld (w_actor4_mover_state), a
  jp next_scene_script_state
start_mover_a_11:
  ld a, $11
  jr start_mover_a_on_a
start_both_movers_11:
  ld a, $11
  jr start_both_movers_a
start_both_movers_14:
  ld a, $14
  jr start_both_movers_a

wait_mover_a_idle:
  ld a, (w_actor4_mover_state)
.test:
  and a
  ret nz
  jp next_scene_script_state
wait_mover_b_idle:
  ld a, (w_actor5_mover_state)
  jr wait_mover_a_idle.test
