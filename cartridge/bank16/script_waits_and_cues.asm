; Script states that wait a number of frames or for a cue, and timeline steps
; that post a cue. A wait acts in the first frame its condition holds; a cue
; is one byte, so a later post replaces an earlier one.

  org $65F7
script_wait_f0_frames:
  ld b, $F0
script_wait_b_frames:
  ld a, (w_script_timer)
  cp b
  ret c
  jp next_scene_script_state
script_wait_78_frames:
  ld b, $78
  jr script_wait_b_frames
script_wait_3c_frames:
  ld b, $3C
  jr script_wait_b_frames

timeline_post_cue_2:
  ld a, 2
timeline_post_cue_a:
  ld (w_scene_cue), a
  jp next_timeline_step
timeline_post_cue_3:
  ld a, 3
  jr timeline_post_cue_a
timeline_post_cue_8:
  ld a, 8
  jr timeline_post_cue_a
timeline_post_cue_9:
  ld a, 9
  jr timeline_post_cue_a

; A script state that waits for cue CUE, then the next state (9 bytes).
script_wait_for_cue macro cue
  ld a, (w_scene_cue)
  cp cue
  ret nz
  jp next_scene_script_state
  endm

script_wait_cue_0:
  script_wait_for_cue 0
script_wait_cue_1:
  script_wait_for_cue 1
script_wait_cue_2:
  script_wait_for_cue 2
script_wait_cue_3:
  script_wait_for_cue 3
script_wait_cue_4:
  script_wait_for_cue 4
script_wait_cue_5:
  script_wait_for_cue 5

  org $665C
script_wait_cue_9:
  script_wait_for_cue 9
