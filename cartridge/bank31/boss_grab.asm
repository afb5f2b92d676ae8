; The boss reaches for the player: a wind-up (39 frames, 16 once fewer than 6
; hits remain), two poses in which its contact kind 9 lets a touch capture
; him (7 and 10 frames), a pull-back of 14 frames, then its cycle again from
; the low pose. A capture shows in the box bottom of the pose that made it.

BOSS_SFX_WIND_UP equ $82
BOSS_SLOW_WIND_UP equ $27
BOSS_QUICK_WIND_UP equ $10

  org $4BCA
boss_wind_up:
  ldh a, (h_obj_counter_flags)
  ld c, a
  boss_pose $0B, $DA, $F7, $07, $19, $E6, $F8
  ld a, $09
  ldh (h_obj_substate), a
  ld a, c
  and BOSS_HITS
  cp BOSS_FAST_BELOW
  ld a, BOSS_QUICK_WIND_UP
  jr c, .count
  ld a, BOSS_SLOW_WIND_UP
.count:
  ld (h_obj_countdown), a       ; long form
  ld a, BOSS_SFX_WIND_UP
  ld (h_sfx_request + 1), a     ; long form
  org $4C04
boss_wind_up_count:
  boss_count_down $0A

  org $4C0E
boss_reach:
  boss_pose $0C, BOSS_MIDDLE_TOP, $04, $01, $06, $F9, $FE
  set_contact_kind BOSS_GRAB_KIND
  ld a, $0B
  ld (h_obj_substate), a        ; long form
  ld a, 7
  ldh (h_obj_countdown), a
  org $4C3F
boss_reach_count:
  boss_count_down $0C

  org $4C49
boss_second_reach:
  boss_pose_then_count $0D, BOSS_LOW_TOP, $11, $F9, $FE, $01, $06, $0D, $0A
  org $4C73
boss_second_reach_count:
  boss_count_down_to_fighting $0E

  org $4C84
boss_pull_back:
  boss_frame_by_facing 5
  boss_count_from $0F, $0E
  jr boss_pull_back_count
  org $4C99
boss_pull_back_count:
  boss_count_down BOSS_LOW_POSE
