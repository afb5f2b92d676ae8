; The floater's states (floater.asm): 0x30 falling, 0x31 under water, 0x5B
; rising, 0x5A bobbing at the surface, 0x2C a push beginning, 0x5C pushed.
; Water is where a block query sets w_query_special_flag.

; Under water: rises once neither top corner is blocked.
  org $666B
floater_under_water:
  query_above_aside $16, sub, sbc, $0C
  call query_block_mode_08
  and a
  ret nz
  query_above_aside $16, add, adc, $0B
  call query_block_mode_08
  and a
  ret nz
  ld a, $5B
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ret

; At the surface: the bob's step (the table again from its start at the
; marker) moves it and the player standing on it; a standing player off
; its centre by 9 or more to the right, or by 10 or more to the left, rolls
; it away from him.
  org $66AD
floater_bob:
  ld hl, h_obj_motion_index
  ld d, high(floater_bob_steps)
.step:
  ld a, (hl)
  inc (hl)
  add low(floater_bob_steps)
  ld e, a
  ld a, (de)
  cp MOTION_END
  jr nz, .move
  ld (hl), 0
  jr .step
.move:
  ld c, a
  rlca
  sbc a
  ld b, a
  ld l, low(h_obj_y)
  ld a, (hl)
  add c
  ld (hl+), a
  ld a, (hl)
  adc b
  ld (hl), a
  ld l, low(h_obj_flags)
  bit FLOATER_STANDING_ON, (hl)
  ret z
  res FLOATER_STANDING_ON, (hl)
  inc b
  ld b, c
  jr z, .raise_player
  call lower_player_y
  jr .off_centre
  org $66E8
.raise_player:
  xor a
  sub c
  ld b, a
  call raise_player_y
.off_centre:
  ld a, (w_player_screen_x)
  add $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add $2A
  sub b
  jr c, .left
  cp 9
  ret c
  ld a, FLOATER_ROLL_RIGHT
  jr .roll
.left:
  cp $F7
  ret nc
  ld a, FLOATER_ROLL_LEFT
.roll:
  ldh (h_floater_roll), a
  ld a, 1
  ldh (h_obj_timer), a
  ld a, $2C
  ldh (h_obj_state), a
  ret

; Rising: up by its table; blocked above, it waits under water; out of the
; water, it bobs.
  org $6719
floater_rise:
  motion_step floater_rise_steps
  ld l, low(h_obj_y)
  add (hl)
  ld (hl+), a
  jr c, @ + 3
  dec (hl)
  query_above $16
  call query_block_mode_08
  and a
  jr nz, .under_water
  query_above 8
  call query_block_mode_01
  ld a, (w_query_special_flag)
  and a
  ret nz
  ld a, $5A
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ret
.under_water:
  ld a, $31
  ldh (h_obj_state), a
  ret

; Every code without a role: the fall from the first step of its table, not
; rolling, frame 4, the box's sides; the fall in the same update.
  org $6776
floater_start:
  ld a, $30
  ldh (h_obj_state), a
  ld hl, h_obj_motion_index
  xor a
  ld (hl-), a
  dec l
  ld (hl), a
  ld a, 4
  ldh (h_obj_frame), a
  set_box_sides -12 & $FF, $0B
floater_fall:
  ld a, $81
  ldh (h_obj_prestep), a
  query_above 8
  call query_block_mode_02
  ld a, (w_query_special_flag)
  and a
  jr z, .fall
  query_above $16
  call query_block_mode_08
  ld a, (w_query_special_flag)
  and a
  jr z, .surface
  ld a, $31
  ldh (h_obj_state), a
  ret
.surface:
  ld a, $5A
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, $53
  ldh (h_sfx_request + 1), a
  ret
.fall:
  fall_by_table floater_fall_steps

; A push begins (a side contact or a roll): the player slowed, 5 moves.
  org $67F7
floater_push_start:
  ld hl, h_obj_state
  ld (hl), $5C
  ld a, 6
  ldh (h_obj_countdown), a
  ld a, 1
  ld (w_player_slowed), a
floater_pushed:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, floater_push_end
  ldh a, (h_floater_roll)
  cp FLOATER_ROLL_LEFT
  jr z, .left
  cp FLOATER_ROLL_RIGHT
  jr z, .right
  ldh a, (h_obj_contact_sides)
  bit 5, a
  jr z, .left
.right:
  query_above_aside $10, add, adc, $0C
  call query_block_mode_10
  and $0F
  jr nz, .blocked_right
  ld hl, h_obj_x
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret
.blocked_right:
  ld b, FLOATER_ROLL_RIGHT
  jr .blocked
.left:
  query_above_aside $10, sub, sbc, $0D
  call query_block_mode_10
  and $0F
  jr nz, .blocked_left
  one_less_and_return h_obj_x
; A wall: a rolling push shows its next frame in 3 updates.
.blocked_left:
  ld b, FLOATER_ROLL_LEFT
.blocked:
  ldh a, (h_floater_roll)
  cp b
  jr nz, floater_push_end
  ld hl, h_obj_timer
  ld (hl), 3

; The end of the push: under water or at the surface, the bob going on
; where it stood.
  org $6879
floater_push_end:
  xor a
  ld (w_player_slowed), a
  query_above 8
  call query_block_mode_08
  ld a, (w_query_special_flag)
  and a
  ld a, $5A
  jr z, @ + 4
  ld a, $31
  ldh (h_obj_state), a
  ret
