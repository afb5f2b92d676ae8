; The end of a scene section, run in each of its frames after its figures are
; drawn: once the section's script or timeline has cleared w_scene_busy, the
; section's machines, cues, actors and raster bands are reset and the next
; scene step follows. Actor positions stay as they were.

SECTION_HIDDEN_FRAME equ $0F  ; the frame actors 7-9 show after a section

  org $6665
end_scene_section:
  call end_sprite_frame
  ld a, (w_scene_busy)
  and a
  ret nz
  xor a
  ld (w_raster_layout), a
  ld (w_timeline_step), a
  ld (w_timeline_timer), a
  ld (w_timeline_index), a
  ld (w_timeline_phase), a
  ld (w_script_state), a
  ld (w_script_timer), a
  ld (w_raster_band_mode), a
  ld (w_raster_step), a
  ld (w_raster_timer), a
  ld (w_scene_cue), a
  ld (w_anim_tiles_delay), a
  ld (w_raster_upper_scx), a
  ld (w_raster_upper_scy), a
  ld (w_scene_player_anim), a
  ld (w_scene_actor_0 + SCENE_REC_STATE), a
  ld (w_scene_actor_1 + SCENE_REC_STATE), a
  ld (w_scene_actor_2 + SCENE_REC_STATE), a
  ld (w_scene_actor_3 + SCENE_REC_STATE), a
  ld (w_scene_actor_4 + SCENE_REC_STATE), a
  ld (w_scene_actor_5 + SCENE_REC_STATE), a
  ld (w_scene_actor_6 + SCENE_REC_STATE), a
  ld (w_scene_actor_7 + SCENE_REC_STATE), a
  ld (w_scene_actor_8 + SCENE_REC_STATE), a
  ld (w_scene_actor_9 + SCENE_REC_STATE), a
  ld (w_actor4_mover_state), a
  ld (w_actor5_mover_state), a
  ld (w_actor6_mover_state), a
  ld (w_actor3_motion_count), a
  ld (w_actor4_motion_count), a
  ld (w_actor5_motion_count), a
  ld a, 2                       ; the line interrupt off at the next VBlank
  ld (w_raster_irq_request), a
  ld a, SECTION_HIDDEN_FRAME
  ld (w_scene_actor_7 + SCENE_REC_FRAME), a
  ld (w_scene_actor_8 + SCENE_REC_FRAME), a
  ld (w_scene_actor_9 + SCENE_REC_FRAME), a
  ld a, (w_scene_section)
  inc a
  ld (w_scene_section), a
  jp next_scene_step

; The last step but one of every scene: the final timeline's frame, then the
; section end, which moves on once that timeline has finished.
run_final_section_step:
  call final_section_timeline
  jp end_scene_section
