; The walker of scene 6's closing screen: actor 6 walks in from the right and
; off to the left, or pauses, walks from the left edge to the middle and
; pauses again. The state is the walker's own byte; 0 is idle.

  org $657F
run_scene_walker:
  ld a, (w_actor6_mover_state)
  rst $28
  dw scene_machine_rest, scene_walker_enter_right, scene_walker_walk_left, scene_walker_next
  dw scene_walker_first_pause, scene_walker_walk_right, scene_walker_last_pause

scene_walker_enter_right:
  ld bc, $0308
  call set_scene_actor6_scene6
  ld hl, w_scene_actor_6
  ld (hl), $58
  inc hl
  ld (hl), $C8
  jr scene_walker_next

; Leftwards every 4th frame, until X has wrapped round to $F0.
scene_walker_walk_left:
  call scene_walker_x_left
  cp $F0
  ret nz
scene_walker_stop:
  ld bc, $0000
  call set_scene_actor6_scene6
  xor a
  ld (w_actor6_mover_state), a
  ret

; The next state, with the pause counter cleared.
scene_walker_next:
  xor a
  ld (w_actor6_wait), a
  ld hl, w_actor6_mover_state
  inc (hl)
  ret

scene_walker_first_pause:
  ld hl, w_actor6_wait
  inc (hl)
  ld a, (hl)
  cp $3C
  ret nz
  ld bc, $0208
  call set_scene_actor6_scene6
  ld hl, w_scene_actor_6
  ld (hl), $88
  inc hl
  ld (hl), $E8
  jr scene_walker_next

scene_walker_walk_right:
  call scene_walker_x_right
  cp $70
  ret nz
  ld bc, $0100
  call set_scene_actor6_scene6
  jr scene_walker_next

scene_walker_last_pause:
  ld hl, w_actor6_wait
  inc (hl)
  ld a, (hl)
  cp $78
  ret nz
  jr scene_walker_stop

scene_walker_x_left:
  ld hl, w_scene_actor_6 + 1
  jp scene_byte_down_every_4th
scene_walker_x_right:
  ld hl, w_scene_actor_6 + 1
  jp scene_byte_up
