; The frame ends that every scene handler jumps to once it has moved and drawn
; its actors: the undrawn sprites blanked, the actors' sound locks released
; and, while the title's scenes run, the frame's sound-effect request replaced
; by the stop request. The first ends the scene part once w_scene_busy is 0,
; the second takes the next step then, the third does nothing further.

; The shared start, which the third tail ends with a plain return.
scene_frame_end macro
  call end_sprite_frame
  call clear_actor_sfx_locks
  ld a, (w_attract_mode)
  and a
  endm

; The stop request in place of the frame's request.
scene_tail_stop_request macro
  jr z, .request_kept
  ld hl, h_sfx_request
  ld (hl), $FF
  inc l
  ld (hl), 0
.request_kept:
  endm

  org $4061
end_scene_part_frame:
  scene_frame_end
  scene_tail_stop_request
  ld a, (w_scene_busy)
  and a
  ret nz
  jp next_scene_part

end_scene_step_frame:
  scene_frame_end
  scene_tail_stop_request
  ld a, (w_scene_busy)
  and a
  ret nz
  jp scene_next_substate

end_scene_frame:
  scene_frame_end
  ret z
  ld a, $FF
  ld (h_sfx_request), a
  xor a
  ld (h_sfx_request + 1), a
  ret
