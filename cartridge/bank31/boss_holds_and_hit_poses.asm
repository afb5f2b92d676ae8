; The boss with the captured player: it holds him beside itself on the side it
; faces, low for 16 frames, then higher for 24, before it carries him off; the
; first hold follows from the grab pose that caught him, told by the box
; bottom it left. And its hit poses: 64 frames in which a touch only knocks
; the player back, then it rises again from the middle or the low pose.

BOSS_SFX_CAPTURED equ $C8
BOSS_CAUGHT_LOW equ $11         ; the box bottoms of the two grab poses
BOSS_CAUGHT_HIGH equ $04
BOSS_HIT_POSE_FRAMES equ $40

; A hit pose's set-up: its frame facing left (+ 0x20 facing right), the
; knock-back contact kind, its countdown COUNTING from 64 frames.
boss_hit_pose macro frame, counting, countdown
  boss_frame_by_facing frame
  set_contact_kind BOSS_KNOCK_BACK_KIND
  boss_count_from counting, BOSS_HIT_POSE_FRAMES
  jr countdown
  endm

  org $47EE
boss_low_hit_pose:
  boss_hit_pose $0D, $19, boss_low_hit_pose_count
  org $480B
boss_low_hit_pose_count:
  boss_count_down_to_fighting BOSS_MIDDLE_POSE

  org $481C
boss_middle_hit_pose:
  boss_hit_pose $0C, $1B, boss_middle_hit_pose_count
  org $4839
boss_middle_hit_pose_count:
  boss_count_down_to_fighting BOSS_HIGH_POSE

  org $484A
boss_high_hit_pose:
  boss_hit_pose $0B, $1D, boss_high_hit_pose_count
  org $4867
boss_high_hit_pose_count:
  boss_count_down_to_fighting BOSS_HIGH_POSE

; Sub-states 0x10 and 0x11: the player caught; the hold that the grab pose
; tells, from the next update.
  org $4878
boss_captured:
  ld a, BOSS_SFX_CAPTURED
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_box + 1)
  ld b, $12
  cp BOSS_CAUGHT_LOW
  jr z, .hold
  ld b, $14
  cp BOSS_CAUGHT_HIGH
  jr z, .hold
  ld b, BOSS_CARRY
.hold:
  ld a, b
  ldh (h_obj_substate), a
  ret

  org $4895
boss_low_hold_set_up:
  boss_count_from $13, $10
  org $489D
boss_low_hold:
  boss_player_y $1C
  boss_player_x -$0C, $0B
  boss_count_down $14

  org $48D0
boss_higher_hold_set_up:
  boss_count_from $15, $18
  org $48D8
boss_higher_hold:
  boss_player_y $0E
  boss_player_x_and_frame -7, 5, $0C
  boss_count_down BOSS_CARRY
