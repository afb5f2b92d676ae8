; The projectile thrower's reactions: bumped, knocked back and away,
; bouncing and sliding stunned, held and carried by the player, the stun of
; 100 updates with its hop back up, the falls after a hold; and the stuns of
; the strong shake. Each entry sets its running state up and returns or goes
; on in it; most running states are shared behaviours of bank 08, its own
; add the two-frame animation or a duration.

THROWER_REACTION_FRAMES equ 8
THROWER_HURT_FRAME equ $14      ; facing left; $16 facing right
THROWER_HELD_BIT equ 2          ; h_obj_flags: held or carried by the player
THROWER_RECOVERY_TIME equ 100
THROWER_HOP_TIME equ 7

; States $02 and $03: bumped, the shared slide right ($32) or left ($33) at
; speed 2 and its pause of 32 updates.
  org $555C
arc_thrower_bumped_right:
  ld a, $32
  ldh (h_obj_state), a
  jr arc_thrower_bumped_left.slide
  org $5564
arc_thrower_bumped_left:
  ld a, $33
  ldh (h_obj_state), a
.slide:
  frame_for_facing $15, $16
  ld a, 2
  ldh (h_obj_speed), a
  ld a, $20
  ldh (h_obj_countdown), a
  ret

; States $16 and $17: sliding stunned to the left ($46) or right ($47) at the
; speed the slide has, untouchable in kind; the recovery once it stops.
arc_thrower_slide macro state, sliding
  ld a, state
  ldh (h_obj_state), a
  frame_for_facing THROWER_HURT_FRAME, THROWER_HURT_FRAME + 2
  clear_contact_kind
  jr sliding
  endm

arc_thrower_sliding macro slide
  ld a, THROWER_REACTION_FRAMES
  call toggle_frame
  ldh a, (h_obj_speed)
  and a
  jp nz, slide
  ld a, $0F
  ldh (h_obj_state), a
  ret
  endm

  org $5580
arc_thrower_start_slide_left:
  arc_thrower_slide $46, arc_thrower_sliding_left
  org $559A
arc_thrower_sliding_left:
  arc_thrower_sliding slide_left_step

  org $55AB
arc_thrower_start_slide_right:
  arc_thrower_slide $47, arc_thrower_sliding_right
  org $55C5
arc_thrower_sliding_right:
  arc_thrower_sliding slide_right_step

; States $14 and $15: the shared bouncing fall to the left ($44) or right
; ($45) from its first step, untouchable in kind.
  org $55D6
arc_thrower_start_bounce_left:
  ld a, $44
  ldh (h_obj_state), a
  jr arc_thrower_start_bounce_right.fall
  org $55DE
arc_thrower_start_bounce_right:
  ld a, $45
  ldh (h_obj_state), a
.fall:
  frame_for_facing THROWER_HURT_FRAME, THROWER_HURT_FRAME + 2
  xor a
  ldh (h_obj_motion_index), a
  clear_contact_kind
  ret

; State $0F: the recovery, 100 updates, no longer held; a fall when the
; ground goes, the hop at its end.
  org $55FB
arc_thrower_start_recovery:
  ld a, $3F
  ldh (h_obj_state), a
  ld a, THROWER_RECOVERY_TIME
  ldh (h_obj_countdown), a
  ld hl, h_obj_flags
  res THROWER_HELD_BIT, (hl)
arc_thrower_recovering:
  end_on_strong_effect THROWER_STUNNED, .set_state
  ld a, THROWER_REACTION_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  ld a, $10
  jr .set_state

; State $10: the hop, six updates up the shared rise; then state 0, facing
; the player again.
arc_thrower_start_hop:
  start_recovery_hop THROWER_HOP_TIME
arc_thrower_hop:
  recovery_hop_step

; States $08 and $09: knocked back along the shared arc to the right ($38)
; or left ($39) at speed 2 for 4 updates, out of the contact pass for 15.
  org $5682
arc_thrower_knocked_back_right:
  ld a, $38
  ldh (h_obj_state), a
  jr arc_thrower_knocked_back_left.arc
  org $568C
arc_thrower_knocked_back_left:
  ld a, $39
  ldh (h_obj_state), a
.arc:
  frame_for_facing THROWER_HURT_FRAME, THROWER_HURT_FRAME + 2
  ld a, $8F
  ldh (h_obj_prestep), a
  medium_hop_motion
  ret

; States $29, $28, $04 and $05: knocked flying right ($34) or left ($35) at
; 2 or 3 pixels an update (B) with one child spawn; the flight renews the
; one-update pre-step. The counter flags' low bits are cleared, so that the
; object does not come back once it is gone.
arc_thrower_knocked_flying macro state, speed, away
  ld a, state
  ld b, speed
  jr away
  endm

  org $56AB
arc_thrower_knocked_slowly_right:
  arc_thrower_knocked_flying $34, 2, arc_thrower_knocked_away_left.away
  org $56B5
arc_thrower_knocked_slowly_left:
  arc_thrower_knocked_flying $35, 2, arc_thrower_knocked_away_left.away
  org $56BF
arc_thrower_knocked_away_right:
  arc_thrower_knocked_flying $34, 3, arc_thrower_knocked_away_left.away
  org $56C7
arc_thrower_knocked_away_left:
  ld a, $35
  ld b, 3
.away:
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  frame_for_facing_in_a $15, $16
  xor a
  ldh (h_obj_motion_index), a
  ld a, b
  ldh (h_obj_speed), a
  ld a, 1
  ldh (h_obj_drops), a
  ld a, $81
  ldh (h_obj_prestep), a
  ret

; States $06 and $07: held on the player's right ($36) or left ($37) along
; the step lists of bank 08, the toggle running.
arc_thrower_held_step macro hold
  ld a, THROWER_REACTION_FRAMES
  call toggle_frame
  jp hold
  endm

arc_thrower_held_right:
  hold_along_steps $36, $4200
  org $56FA
arc_thrower_held_on_the_right:
  arc_thrower_held_step keep_at_player_right

arc_thrower_held_left:
  hold_along_steps $37, $4220
  org $5712
arc_thrower_held_on_the_left:
  arc_thrower_held_step keep_at_player_left

; States $19 and $18: carried on the player's right ($49) or left ($48),
; held; the side follows his facing, turning the thrower in the same update.
arc_thrower_carried macro state
  ld a, state
  ld (h_obj_state), a           ; long form
  object_frame_by_facing THROWER_HURT_FRAME, THROWER_HURT_FRAME + 2
  ld hl, h_obj_flags
  set THROWER_HELD_BIT, (hl)
  endm

  org $571A
arc_thrower_start_carried_right:
  arc_thrower_carried $49
arc_thrower_carried_right:
  ld a, (w_player_facing)
  and a
  jr nz, .matched
  turn_round
  jr arc_thrower_start_carried_left
  org $5740
.matched:
  arc_thrower_held_step hold_above_player_right

arc_thrower_start_carried_left:
  arc_thrower_carried $48
arc_thrower_carried_left:
  ld a, (w_player_facing)
  and a
  jr z, .matched
  turn_round
  jp arc_thrower_start_carried_right
.matched:
  arc_thrower_held_step hold_above_player_left

; State $12: let go, the shared stunned fall from its first step, out of the
; contact pass for 31 updates, untouchable in kind.
arc_thrower_start_dropped_fall:
  ld a, $42
  ld (h_obj_state), a           ; long form
  ld a, $9F
  ld (h_obj_prestep), a         ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  clear_contact_kind
arc_thrower_dropped_fall:
  arc_thrower_held_step fall_to_state_0f

; States $1A and $1C, the strong shake: knocked back along the shared arc
; away from its facing, out of the contact pass for 15 updates; in $1C,
; while it holds the projectile, the projectile goes first.
arc_thrower_stunned_facing macro
  ldh a, (h_obj_counter_flags)
  rla
  ld a, THROWER_HURT_FRAME
  ld b, $39
  jr nc, @ + 6
  ld a, THROWER_HURT_FRAME + 2
  ld b, $38
  ldh (h_obj_frame), a
  ld a, b
  ldh (h_obj_state), a
  endm

  org $5792
arc_thrower_stunned:
  arc_thrower_stunned_facing
.knocked_back:
  ld a, $8F
  ldh (h_obj_prestep), a
  xor a
  ldh (h_obj_motion_index), a
  inc a
  ldh (h_obj_speed), a
  ld a, 4
  ldh (h_obj_countdown), a
  ret

  org $57B7
arc_thrower_stunned_dropping:
  arc_thrower_stunned_facing
  ld a, THROWER_SFX_THROW
  ld (h_sfx_request + 1), a     ; long form
  ld bc, thrown_left_template
  ld a, (h_obj_counter_flags)   ; long form
  rla
  jr nc, @ + 5
  ld bc, thrown_right_template
  call spawn_child_object_at_offset
  jr arc_thrower_stunned.knocked_back
