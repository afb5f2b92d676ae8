; Object-script states that several scenes' scripts share: the end of a
; script, the waits of 0x40 and 0x20 frames, and the descent of actors 0
; and 6 from above the view to fixed heights.

; The end of a script: the section is done (its step ends in the same
; frame) and the script back at state 0; the frame counter keeps its value.
  org $507E
end_scene_script:
  xor a
  ld (w_scene_busy), a
  ld (w_script_state), a
  ret

  org $5476
scene_script_wait_40:
  scene_script_wait_until $40

; Actors 0 and 6 down and left; actor 0 in front of the background at y
; $1C, actor 6 at y $18 (that frame makes no end test), actor 6 hidden at
; y $54.
  org $554B
scene_descend_actors_0_and_6:
  ld hl, w_scene_actor_0
  call move_scene_down_left
  cp $1C
  call z, scene_actor_to_front
  ld hl, w_scene_actor_6
  call move_scene_down_left
  cp $18
  jp z, scene_actor_to_front
  cp $54
  ret nz
  ld bc, 0
  call set_scene_actor6_walker
  jp next_scene_script_state

; The record at HL drawn in front of the background again, with effect $C9.
scene_actor_to_front:
  ld de, SCENE_REC_ATTR
  add hl, de
  res 7, (hl)
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), $C9
  ret

; Actor 0 on down until y $50, then hidden.
scene_descend_actor0:
  ld hl, w_scene_actor_0
  call move_scene_down_left
  cp $50
  ret nz
  ld bc, 0
  call set_scene_actor0_walker
  jp next_scene_script_state

  org $5598
scene_script_wait_20:
  scene_script_wait_until $20
