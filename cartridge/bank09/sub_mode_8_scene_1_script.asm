; Sub-mode 8's first scene: actor 1 bobs, rises when the bob comes round and
; falls back while actor 2 plays its animation; then the camera and actor 1
; move down, the spawner starts once actor 1 reaches $80, and when actor 1
; has wrapped round to $0C actor 3 plays twice, the spawner stopping after the
; first time; the scene ends 96 frames later.

SM8_BOB_PHASE equ w_actor0_motion_count
SM8_ACTOR1_MACHINE equ w_actor_hop_1   ; the state of actor 1's machine
SM8_BOB equ 1
SM8_RISE equ 2
SM8_FALL equ 4
SM8_CAMERA_STOP equ $90

; The next step once BYTE is 0.
sm8_wait_until_clear macro byte
  ld a, (byte)
  and a
  ret nz
  jp next_script2_state
  endm

  org $72E4
run_sm8_scene1_script:
  script2_dispatch
  dw wait_script2_128_frames, sm8_actor1_rises, sm8_wait_actor1_rise, wait_script2_32_frames
  dw sm8_actor1_turns, wait_script2_32_frames, sm8_actor1_falls, sm8_actor2_plays
  dw sm8_wait_actor1_fall, wait_script2_32_frames, sm8_camera_and_actor1_down, sm8_actor1_down_past_camera
  dw sm8_actor3_plays_again, sm8_wait_actor3, wait_script2_96_frames, sm8_end_scene1

; On the first frame the bob has come round to its start.
sm8_actor1_rises:
  ld hl, SM8_BOB_PHASE
  ld a, (hl)
  and $0F
  ret nz
  ld a, SM8_RISE
  ld (SM8_ACTOR1_MACHINE), a
  request_scene_sfx $0E
  jp next_script2_state

sm8_wait_actor1_rise:
  sm8_wait_until_clear SM8_ACTOR1_MACHINE

sm8_actor1_turns:
  ld bc, $0200
  call set_scene_actor1_state_d
  jp next_script2_state

sm8_actor1_falls:
  ld a, SM8_FALL
  ld (SM8_ACTOR1_MACHINE), a
  jp next_script2_state

; 16 steps of the fall left.
sm8_actor2_plays:
  ld a, (SM8_BOB_PHASE)
  cp $10
  ret nz
  ld bc, $0106
  call set_scene_actor2_state_d
  xor a
  ld (h_sfx_request), a
  ld a, $0E
  ld (h_sfx_request + 1), a
  jp next_script2_state

sm8_wait_actor1_fall:
  sm8_wait_until_clear SM8_ACTOR1_MACHINE

sm8_camera_and_actor1_down:
  call nudge_scroll_y_down
  ld hl, w_scene_actor1
  call increment_position_byte_on_even_ticks_reading
  cp $80
  ret nz
  ld a, 1
  ld (w_actor_hop_4), a
  jp next_script2_state

; The camera stops at $90; actor 1 goes on down and round past $FF.
sm8_actor1_down_past_camera:
  ld a, (h_scroll_y)
  cp SM8_CAMERA_STOP
  jr z, .camera_stopped
  call nudge_scroll_y_down
.camera_stopped:
  ld hl, w_scene_actor1
  call increment_position_byte_on_even_ticks_reading
  cp $0C
  ret nz
  request_scene_sfx $46
  ld bc, $0108
  call set_scene_actor3_state_d
  jp next_script2_state

sm8_actor3_plays_again:
  ld hl, w_scene_actor3 + 6
  ld a, (hl)
  and a
  ret nz
  ld (w_actor_hop_4), a
  ld bc, $0108
  call set_scene_actor3_state_d
  jp next_script2_state

sm8_wait_actor3:
  sm8_wait_until_clear w_scene_actor3 + 6

sm8_end_scene1:
  sm8_end_scene
