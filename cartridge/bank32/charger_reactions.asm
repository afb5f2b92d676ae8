; The charger's reactions to the player: bumped and pushed slides, knock-backs
; and flights, bounces and helpless slides, the stun with its recovery hop, the
; stunned fall, and being held and carried. Each entry sets its running state
; up and returns or goes on in it; most running states are shared behaviours
; of bank 08, the charger's own add its two-frame animation or a duration.

CHARGER_SLIDE_SPEED equ 2
CHARGER_BUMP_PAUSE equ 32       ; frames the shared slide waits after it stops
CHARGER_REACTION_FRAMES equ 9   ; frames between two animation toggles
CHARGER_FLIGHT_SPEED equ 3
CHARGER_SLOW_FLIGHT_SPEED equ 2
CHARGER_KNOCK_BACK_FRAMES equ 4
CHARGER_STUN_TIME equ 100
CHARGER_HOP_TIME equ 7
CHARGER_NO_CONTACT_1 equ $81    ; pre-step countdowns: out of the contact
CHARGER_NO_CONTACT_15 equ $8F   ; pass for 1, 15 or 31 updates
CHARGER_NO_CONTACT_31 equ $9F
CHARGER_STUNNED_FRAME equ $0C   ; facing left; $0E facing right
CHARGER_BUMPED_FRAME equ $18    ; facing left; $19 facing right
CHARGER_HELD_BIT equ 2          ; h_obj_flags: held or carried by the player
CHARGER_STOOD_UP equ $13
CHARGER_STUNNED equ $0F
CHARGER_HOPPED_UP equ $00

; The stunned frame of the facing.
charger_stunned_frame macro
  facing_as_0_or_2
  add a, CHARGER_STUNNED_FRAME
  ldh (h_obj_frame), a
  endm

; States 0x02 and 0x03: bumped, the shared slide right (0x32) or left (0x33)
; at speed 2 and then its pause, as a walker.
  org $4779
charger_bumped_right:
  ld a, $32
  ldh (h_obj_state), a
  jr charger_bumped

  org $4781
charger_bumped_left:
  ld a, $33
  ldh (h_obj_state), a
charger_bumped:
  object_frame_by_facing CHARGER_BUMPED_FRAME, CHARGER_BUMPED_FRAME + 1
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind CHARGER_KIND
  ld a, CHARGER_SLIDE_SPEED
  ldh (h_obj_speed), a
  ld a, CHARGER_BUMP_PAUSE
  ldh (h_obj_countdown), a
  ret

; States 0x16 and 0x17: the helpless slide left (0x46) or right (0x47), stunned
; and untouchable in kind, at the speed the slide has; stunned once it stops.
charger_helpless macro state
  ld a, state
  ld (h_obj_state), a           ; long form
  object_frame_by_facing CHARGER_STUNNED_FRAME, CHARGER_STUNNED_FRAME + 2
  ld a, CHARGER_REACTION_FRAMES
  ld (h_obj_timer), a           ; long form
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind 0
  endm

charger_helpless_step macro slide
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  ldh a, (h_obj_speed)
  and a
  jp nz, slide
  ld a, CHARGER_STUNNED
  ldh (h_obj_state), a
  ret
  endm

  org $47AD
charger_start_helpless_left:
  charger_helpless $46
charger_helpless_left:
  charger_helpless_step slide_left_step

  org $47E4
charger_start_helpless_right:
  charger_helpless $47
charger_helpless_right:
  charger_helpless_step slide_right_step

; States 0x14 and 0x15: the shared bouncing fall left (0x44) or right (0x45),
; stunned, from its table's first step.
  org $481B
charger_start_bounce_left:
  ld a, $44
  ldh (h_obj_state), a
  jr charger_start_bounce

  org $4823
charger_start_bounce_right:
  ld a, $45
  ldh (h_obj_state), a
charger_start_bounce:
  object_frame_by_facing CHARGER_STUNNED_FRAME, CHARGER_STUNNED_FRAME + 2
  xor a
  ldh (h_obj_motion_index), a
  ld a, CHARGER_REACTION_FRAMES
  ldh (h_obj_timer), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind 0
  ret

; State 0x0F: stunned for 100 frames, no longer held; a stunned fall when the
; ground goes, a recovery hop at the end.
  org $484C
charger_start_stun:
  ld a, $3F
  ldh (h_obj_state), a
  ld a, CHARGER_STUN_TIME
  ldh (h_obj_countdown), a
  ld hl, h_obj_flags
  res CHARGER_HELD_BIT, (hl)
charger_stunned:
  end_on_strong_effect CHARGER_EFFECT_KNOCK, .set_state
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  ld a, $10
  jr .set_state

; State 0x10: the recovery hop, six frames up the shared rise table; then the
; fall of state 0x00, facing as before the stun.
  org $4875
charger_start_recovery_hop:
  start_recovery_hop CHARGER_HOP_TIME
charger_recovery_hop:
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  recovery_hop_step

; States 0x08 and 0x09: knocked back along the shared arc to the right (0x38)
; or left (0x39), out of the contact pass for 15 updates.
  org $48D8
charger_knocked_back_right:
  ld a, $38
  ldh (h_obj_state), a
  jr charger_knocked_back

  org $48E2
charger_knocked_back_left:
  ld a, $39
  ldh (h_obj_state), a
charger_knocked_back:
  ld a, CHARGER_NO_CONTACT_15
  ldh (h_obj_prestep), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, CHARGER_SLIDE_SPEED
  ldh (h_obj_speed), a
  ld a, CHARGER_KNOCK_BACK_FRAMES
  ldh (h_obj_countdown), a
  ld a, CHARGER_REACTION_FRAMES
  ldh (h_obj_timer), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  charger_stunned_frame
  ret

; States 0x0B and 0x0C: pushed, sliding right (0x3B, frame 0) or left (0x3C,
; frame 2) at speed 2 through the shared slide step; standing once it stops.
charger_pushed macro state, frame
  ld a, state
  ldh (h_obj_state), a
  ld a, frame
  ldh (h_obj_frame), a
  ld a, CHARGER_SLIDE_SPEED
  ldh (h_obj_speed), a
  endm

charger_pushed_step macro slide
  ldh a, (h_obj_speed)
  and a
  jp nz, slide
  ld a, CHARGER_STOOD_UP
  ldh (h_obj_state), a
  ret
  endm

  org $490D
charger_pushed_right:
  charger_pushed $3B, 0
charger_pushed_right_step:
  charger_pushed_step slide_right_step

  org $4926
charger_pushed_left:
  charger_pushed $3C, 2
charger_pushed_left_step:
  charger_pushed_step slide_left_step

; States 0x29, 0x28, 0x04 and 0x05: knocked flying right (0x34) or left (0x35)
; at 2 or 3 pixels a frame (B) with one child spawn, stunned; the flight
; renews the one-update pre-step. The counter flags' low bits are cleared, so
; that the object does not come back once it is gone.
charger_knocked_flying macro state, speed
  ld a, state
  ldh (h_obj_state), a
  ld b, speed
  endm

  org $493F
charger_knocked_slowly_right:
  charger_knocked_flying $34, CHARGER_SLOW_FLIGHT_SPEED
  jr charger_knocked_flying_away

  org $4949
charger_knocked_slowly_left:
  charger_knocked_flying $35, CHARGER_SLOW_FLIGHT_SPEED
  jr charger_knocked_flying_away

  org $4953
charger_knocked_away_right:
  charger_knocked_flying $34, CHARGER_FLIGHT_SPEED
  jr charger_knocked_flying_away

charger_knocked_away_left:
  charger_knocked_flying $35, CHARGER_FLIGHT_SPEED
charger_knocked_flying_away:
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  rlca
  rlca
  and 2
  add a, CHARGER_STUNNED_FRAME
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, b
  ldh (h_obj_speed), a
  ld a, 1
  ldh (h_obj_drops), a
  ld a, CHARGER_NO_CONTACT_1
  ldh (h_obj_prestep), a
  ret

; States 0x06 and 0x07: held on the player's right (0x36) or left (0x37) along
; the short step lists of bank 08, from their first step at once; the toggle
; runs while held.
charger_held_step macro hold
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  jp hold
  endm

  org $497E
charger_held_right:
  hold_along_steps $36, $4200
charger_held_on_the_right:
  charger_held_step keep_at_player_right

charger_held_left:
  hold_along_steps $37, $4220
charger_held_on_the_left:
  charger_held_step keep_at_player_left

; States 0x19 and 0x18: carried above the player, on his right (0x49) or left
; (0x48), held; the state follows the player's facing, turning the charger's
; facing and frame in the same update, so that the shared hold of his side
; runs.
charger_carried macro state
  ld a, state
  ld (h_obj_state), a           ; long form
  object_frame_by_facing CHARGER_STUNNED_FRAME, CHARGER_STUNNED_FRAME + 2
  ld a, CHARGER_REACTION_FRAMES
  ldh (h_obj_timer), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  ld hl, h_obj_flags
  set CHARGER_HELD_BIT, (hl)
  endm

; MATCHED: the condition on the player's facing under which he carries the
; charger on this side, whose hold runs at the label MATCHED; otherwise the
; facing turns and the other side's set-up runs, reached by JUMP.
charger_carried_step macro matched_flag, matched, jump, other_side, hold
  ld a, (w_player_facing)
  and a
  jr matched_flag, matched
  turn_round
  jump other_side
matched:
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  jp hold
  endm

  org $49AE
charger_start_carried_right:
  charger_carried $49
charger_carried_right:
  charger_carried_step nz, .matched, jr, charger_start_carried_left, hold_above_player_right

charger_start_carried_left:
  charger_carried $48
charger_carried_left:
  charger_carried_step z, .matched, jp, charger_start_carried_right, hold_above_player_left

; State 0x12: the stunned fall after the player let go, out of the contact
; pass for 31 updates, untouchable in kind, from the fall table's first step.
  org $4A21
charger_start_stunned_fall:
  ld a, $42
  ld (h_obj_state), a           ; long form
  ld a, CHARGER_NO_CONTACT_31
  ld (h_obj_prestep), a         ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  clear_contact_kind
charger_stunned_fall:
  ld a, CHARGER_REACTION_FRAMES
  call toggle_frame
  jp fall_to_state_0f
