; The group walker's grab: touched on its front while it patrols, it holds
; the player for 50 updates, sets him down in front of it twice and throws
; him upward by letting go of him (w_player_attach 2); the group's phase 3
; meanwhile. Then it settles and stands in its carry handler for good.

GROUP_PHASE_GRAB equ 3
GROUP_WALKER_GRAB_SFX equ $C8

; The set-up, in the update of the grab: the hold with its frame (0 facing
; left, 2 right) and countdown.
  org $4C57
group_walker_grab:
  ld a, 1
  ldh (h_obj_substate), a
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  ld a, 0
  jr z, .frame
  ld a, 2
.frame:
  ldh (h_obj_frame), a
  ld a, $32
  ldh (h_obj_countdown), a
  set_object_handler group_walker_carry
  ld a, GROUP_PHASE_GRAB
  ld (w_group_phase), a
  ld a, GROUP_WALKER_GRAB_SFX
  ldh (h_sfx_request + 1), a
  ret

; The carry, by the substate: 1 the hold, 2 the throw, 3 after it; any other
; the settling and then nothing.
  org $4EB5
group_walker_carry:
  ld hl, h_obj_substate
  ld a, (hl)
  cp 1
  jr z, group_walker_hold
  cp 2
  jp z, group_walker_throw
  cp 3
  jr z, group_walker_after_throw
; Settling: 6 updates in the throwing pose, then standing (frame 0 facing
; left, 2 right); afterwards the countdown stays 0.
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  ret z
  dec (hl)
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  xor a
  jr .frame
.right:
  ld a, 2
.frame:
  ldh (h_obj_frame), a
  ret

; 16 updates after the throw: frame 0x0C facing left, 0x0E right, and the
; settling's countdown.
group_walker_after_throw:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), 6
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $0E
  jr c, .frame
  ld a, $0C
.frame:
  ld hl, h_obj_frame
  ld (hl), a
  ld l, low(h_obj_substate)
  ld (hl), 4
  ret

; The player set down in front of the walker, B = the height above its feet
; (0x1A for the hold's end, 0x2C for the throw): Y - B into w_player_y (the
; low byte first), the borrow taken from the high byte. HL = w_player_y.
player_above_walker macro height
  ld hl, w_player_y + 1
  ldh a, (h_obj_y)
  sub height
  ld (hl-), a
  ldh a, (h_obj_y + 1)
  jr nc, @ + 3
  dec a
  ld (hl), a
  endm

; The player's X at DISTANCE in front of the walker, with its frame: X -
; DISTANCE and LEFT facing left, X + DISTANCE and RIGHT facing right (the
; low byte first); A = the frame, at DONE. HL = w_player_y on entry.
player_in_front_of_walker macro distance, left, right, done
  ld l, low(w_player_x + 1)
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ldh a, (h_obj_x)
  sub distance
  ld (hl-), a
  ldh a, (h_obj_x + 1)
  jr nc, @ + 3
  dec a
  ld (hl), a
  ld a, left
  jr done
.right:
  ldh a, (h_obj_x)
  add distance
  ld (hl-), a
  ldh a, (h_obj_x + 1)
  jr nc, @ + 3
  inc a
  ld (hl), a
  ld a, right
  endm

; The hold: 50 updates, then the player set down before the walker (0x1A
; up, 0x14 in front) with the setting-down frame, and the throw's countdown.
group_walker_hold:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), 6
  player_above_walker $1A
  player_in_front_of_walker $14, $0C, $0E, .done
.done:
  ldh (h_obj_frame), a
  ld a, 2
  ldh (h_obj_substate), a
  ret

; The throw: 6 updates later the player a little higher (0x2C up, 0x0C in
; front) with the throwing frame, and let go of: he flies up on his own.
group_walker_throw:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), $10
  player_above_walker $2C
  player_in_front_of_walker $0C, $0D, $0F, .done
.done:
  ldh (h_obj_frame), a
  ld a, 3
  ldh (h_obj_substate), a
  ld a, 2
  ld (w_player_attach), a
  ret
