; Opening step 1 and the pauses around every later part's set-up. With a
; Super Quorvel the pauses take one frame, on the colour model they wait a
; number of frames, on the monochrome model they fade; the per-frame sound
; service keeps holding its requests while they fade.

  org $4248
fade_out_before_scene:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .to_dark
  ldh a, (h_xqv_flag)
  and a
  jr nz, .to_dark
  call fade_out                        ; the monochrome model fades to white
  jp .hold_sound
.to_dark:
  call fade_out_to_dark
.hold_sound:
  ld a, 1
  ld (w_fade_active), a
  ret

; Pause or fade of the step before a later part's set-up (white on the
; monochrome model), and of the step after every set-up (black).
scene_part_pause macro colour_frames, monochrome_fade
  ldh a, (h_xqv_flag)
  and a
  jr nz, .next
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (w_scene_timer)
  inc a
  ld (w_scene_timer), a
  cp colour_frames
  ret c
.next:
  jp scene_next_substate
.monochrome:
  call monochrome_fade
  ld a, 1
  ld (w_fade_active), a
  ret
  endm

pause_before_scene_part:
  scene_part_pause $0A, fade_out
pause_after_scene_set_up:
  scene_part_pause $14, fade_out_to_dark
