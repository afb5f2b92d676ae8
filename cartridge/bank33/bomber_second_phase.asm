; The bomber's second phase: after the third hit it rises to its hover line,
; walks to the middle column and waits there flashing; then, out of the
; contact pass, it hovers and drops a bomb child (type 0x30) whenever none is
; left, and paces while the player carries one. Each bomb thrown into it
; stuns it for 60 updates; the third ends the fight.

; Up first, then along; the sound follows the frame tick.
  org $74BA
bomber_way_to_the_middle:
  call bomber_withdrawal_check
  ldh a, (h_frame_tick)
  and $1F
  jr nz, .quiet
  ld a, SFX_BOMBER_ENGINE
  ldh (h_sfx_request + 1), a
.quiet:
  ldh a, (h_obj_screen_y)
  cp BOMBER_HOVER_LINE
  jr z, .along
  call y_minus_one
  jp bomber_flash_step
.along:
  ldh a, (h_obj_screen_x)
  cp BOMBER_ENTRY_COLUMN
  jr z, .wait
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  call x_minus_one_pixel
  jp bomber_flash_step
.right:
  call x_plus_one
  jp bomber_flash_step
; The last update of the wait writes no pre-step: the contact pass may meet
; it once, as kind $1C.
.wait:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, bomber_flash_step
  ld (hl), BOMBER_SPAWN_WAIT
  xor a
  ldh (h_bomber_offset), a
  ldh (h_obj_motion_index), a
  ldh (h_obj_box + 1), a
  ld hl, h_obj_props
  ld a, (hl)
  and $C0
  or BOMBER_SECOND_PHASE_KIND
  ld (hl), a
  ld l, low(h_obj_substate)
  ld (hl), 0
  ld l, low(h_obj_attr)
  ld (hl), BOMBER_ATTR
  ld a, low(bomber_second_phase)
  ldh (h_obj_handler), a
  ld a, high(bomber_second_phase)
  ldh (h_obj_handler + 1), a
  ld l, low(h_obj_flags)
  res 3, (hl)
  ret

; A bomb's strike, HL = h_obj_state: the strength drops, and the third strike
; (to 1) starts the final sequence; otherwise the stun, showing the frame
; after the one shown.
  org $7689
bomber_struck:
  ld (hl), BOMBER_STUNNED
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $0F
  dec a
  jr z, .stunned
  dec (hl)
  cp 1
  ld a, (hl)
  ld (w_boss_counter_copy), a
  jp z, bomber_defeat
.stunned:
  ld l, low(h_obj_countdown)
  ld (hl), BOMBER_STUN_TIME
  ld l, low(h_obj_frame)
  inc (hl)
; The stun: the marks, and at its end the frame back, the strike check on
; again and, away from the middle, the face toward it.
bomber_stunned:
  call bomber_second_phase_marks
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld l, low(h_obj_frame)
  dec (hl)
  ld l, low(h_obj_flags)
  res 3, (hl)
  xor a
  ldh (h_obj_state), a
  ldh a, (h_bomber_offset)
  and a
  ret z
  ld l, low(h_obj_counter_flags)
  res OBJ_FACING_BIT, (hl)
  bit 7, a
  ret z
  set OBJ_FACING_BIT, (hl)
  ret
  nop                                  ; spacer: the decode from 76C4 runs
  nop                                  ; on into the handler

; The second phase's handler: out of the contact pass; the marks end every
; update of the hover and the pacing.
bomber_second_phase:
  call bomber_withdrawal_check
  bomber_untouchable
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, .substate
  and $FE
  cp BOMBER_STUNNED
  jr z, bomber_stunned
  cp BOMBER_STRUCK
  jr z, bomber_struck
  ld (hl), 0
.substate:
  ldh a, (h_obj_substate)
  and a
  jr nz, .pacing
  call bomber_hover
  jr .marks
.pacing:
  cp 1
  ret nz
  nop                                  ; spacer
  call bomber_pacing
.marks:
  jp bomber_second_phase_marks

; The hover's bob; at its end a bomb is dropped when there is none, the
; pacing starts when the player carries something, or the bob goes on.
bomber_hover:
  bomber_look_at_player BOMBER_HOVER_LEFT, BOMBER_HOVER_AHEAD, BOMBER_HOVER_RIGHT
  ld l, low(h_obj_frame)
  ld (hl), a
  bomber_motion_offset bomber_bob_steps
  ld c, BOMBER_BOMB_TYPE
  jr @ + 2                             ; spacer
  call bomber_slot_scan
  dec e
  jr nz, bomber_spawn_countdown
  ldh a, (h_player_submode)
  and a
  jr nz, .pace
  bomber_motion_restart_and_step bomber_bob_steps, .done
.done:
  ret
.pace:
  ld a, 1
  ldh (h_obj_substate), a
  xor a
  ldh (h_obj_countdown), a
  ret

; A bomb 48 pixels above and to the side that bit 0 of the divider picks.
bomber_spawn_countdown:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), BOMBER_SPAWN_WAIT
  ld a, SFX_BOMBER_BOMB
  ldh (h_sfx_request + 1), a
  ld a, (rDIV)                         ; long form
  ld bc, bomber_bomb_right_record
  bit 0, a
  jp z, spawn_child_object_at_offset
  ld bc, bomber_bomb_left_record
  jp spawn_child_object_at_offset

; A pixel an update between 64 pixels left and right of the middle
; (h_bomber_offset the offset), a pause at each end; back to the hover at the
; middle when no bomb is left.
bomber_pacing:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, .pause
  ld l, low(h_bomber_offset)
  ld a, (hl)
  and a
  jr nz, .walk
  ld c, BOMBER_BOMB_TYPE
  jr @ + 2                             ; spacer
  call bomber_slot_scan
  dec e
  jr nz, .hover
; HL = h_bomber_offset.
.walk:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld a, (hl)
  cp -BOMBER_PACE_REACH & $FF
  jr z, .turn
  dec (hl)
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_HOVER_LEFT
  jp x_minus_one_pixel
.right:
  ld a, (hl)
  cp BOMBER_PACE_REACH
  jr z, .turn
  inc (hl)
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_HOVER_RIGHT
  jp x_plus_one
.turn:
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
  ld l, low(h_obj_countdown)
  ld (hl), BOMBER_PACE_PAUSE
  ret
.pause:
  dec (hl)
  ld l, low(h_obj_frame)
  ld (hl), BOMBER_HOVER_AHEAD
  ret
.hover:
  ld l, low(h_obj_substate)
  ld (hl), 0
  xor a
  ldh (h_obj_motion_index), a
  ld a, BOMBER_SPAWN_WAIT
  ldh (h_obj_countdown), a
  ret
