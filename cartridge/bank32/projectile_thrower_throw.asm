; The projectile thrower's throw: 52 updates of its wind-up with the
; projectile released above its head in the 35th (sound $60), then a walk
; away at a pixel an update to a wall or floor end, and 96 updates of
; re-arming before the patrol. The strong shake stuns it; stunned while it
; still holds the projectile ($1C) it lets the projectile go.

THROWER_WINDING_UP equ $5A
THROWER_WALKING_AWAY equ $5B
THROWER_REARMING equ $5C
THROWER_TURNED_AWAY equ $2B
THROWER_AT_A_WALL equ $2C
THROWER_STUNNED equ $1A
THROWER_THROW_TIME equ $34
THROWER_RELEASE equ $11         ; the countdown at the release
THROWER_THROW_PAIRS equ 8
THROWER_REARM_TIME equ $60
THROWER_REARM_PAIRS equ $14
THROWER_AWAY_FRAMES equ 8
THROWER_SFX_THROW equ $60

; STATE after TIME updates of the animation of PAIRS from its first pair.
arc_thrower_timed_pairs macro time, pairs, state
  ld hl, h_obj_countdown
  ld (hl), time
  dec l
  ld (hl), pairs
  dec l
  ld (hl), 1                    ; h_obj_timer: the first pair at once
  ld a, state
  ld (h_obj_state), a           ; long form
  ret
  endm

  org $53BB
arc_thrower_start_throw:
  arc_thrower_timed_pairs THROWER_THROW_TIME, THROWER_THROW_PAIRS, THROWER_WINDING_UP

; State $5A: the wind-up; the stun stops it only before the release.
  org $53CC
arc_thrower_throw:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .thrown
  ldh a, (h_obj_countdown)
  cp THROWER_RELEASE
  jr c, .animate
  jr nz, .stun_check
  ld a, THROWER_SFX_THROW
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .release_right
  ld bc, thrown_left_template
  call spawn_child_object_at_offset
  ret
.stun_check:
  ld a, (w_effect_timer)
  cp EFFECT_STRONG
  jp nc, arc_thrower_patrol         ; whose strong-shake test stores $1C
  jr .animate
.release_right:
  ld bc, thrown_right_template
  call spawn_child_object_at_offset
  ret
.animate:
  ld de, arc_thrower_throw_pairs
  ld a, (h_obj_counter_flags)   ; long form
  rla
  jp nc, .pairs_chosen          ; long form
  ld de, arc_thrower_throw_pairs_right
.pairs_chosen:
  ld a, THROWER_THROW_PAIRS
  call step_frame_pairs
  jp check_ground_else_11
.thrown:
  ld a, THROWER_TURNED_AWAY
  ldh (h_obj_state), a
  ret

  org $5415
; The wind-up's (frame, duration) pairs, played from the last: facing left
; frames 0, 4, 5, 6 and facing right 2, 7, 8, 9, for 16, 14, 4 and 16.
arc_thrower_throw_pairs:
  db $06, 16, $05, 4, $04, 14, $00, 16
arc_thrower_throw_pairs_right:
  db $09, 16, $08, 4, $07, 14, $02, 16

; State $2B: turned away from the player, walking.
  org $5425
arc_thrower_start_walk_away:
  ld a, THROWER_WALKING_AWAY
  ldh (h_obj_state), a
  turn_round
  rla
  ld a, $0A
  jr nc, @ + 4
  ld a, $0C
  ldh (h_obj_frame), a
  ld a, THROWER_AWAY_FRAMES
  ldh (h_obj_timer), a
  ret

; State $5B: a pixel an update to a wall or floor end, then the re-arming.
  org $5440
arc_thrower_walk_away:
  end_on_strong_effect THROWER_STUNNED, .set_state
  ld a, THROWER_AWAY_FRAMES
  call toggle_frame
  arc_thrower_ground_or_fall .no_ground, jr, .right
  arc_thrower_probe_left .at_a_wall
  step_left_through_hl
.no_ground:
  jp arc_thrower_patrol.no_ground
  org $54BA
.right:
  arc_thrower_probe_right .at_a_wall
  step_right_and_return
.at_a_wall:
  ld a, THROWER_AT_A_WALL
  jp .set_state

; State $2C: the re-arming's 96 updates from its first pair.
  org $54F3
arc_thrower_start_rearm:
  arc_thrower_timed_pairs THROWER_REARM_TIME, THROWER_REARM_PAIRS, THROWER_REARMING

; State $5C: re-arming, facing as it walked away; then the patrol.
  org $5504
arc_thrower_rearm:
  end_on_strong_effect THROWER_STUNNED_HOLDING, .set_state
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .rearmed
  ldh a, (h_obj_counter_flags)
  rla
  ld a, THROWER_REARM_PAIRS
  jr c, .right
  ld de, arc_thrower_rearm_pairs
  call step_frame_pairs
  jp check_ground_else_11
.right:
  ld de, arc_thrower_rearm_pairs_right
  call step_frame_pairs
  jp check_ground_else_11
.rearmed:
  ld a, 1
  jr .set_state

; The re-arming's pairs, played from the last: facing left frame $0B for 16,
; $14 and $13 by turns for 6 each, $04 for 32; facing right $0D, $17 and $18,
; $07.
  org $5534
arc_thrower_rearm_pairs:
  db $04, 32, $13, 6, $14, 6, $13, 6, $14, 6, $13, 6, $14, 6, $13, 6, $14, 6, $0B, 16
arc_thrower_rearm_pairs_right:
  db $07, 32, $18, 6, $17, 6, $18, 6, $17, 6, $18, 6, $17, 6, $18, 6, $17, 6, $0D, 16
