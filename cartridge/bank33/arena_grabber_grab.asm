; The grabber's grab: a player who touches its front is put before it, held
; for 60 updates, lifted a pixel an update with it to screen line $40, held
; aloft for 60 updates and thrown the way it faces (w_contact_suspend 2 lets
; the player's code throw the player). After the throw the grabber stands
; and does nothing more.

  org $640C
arena_grabber_grab:
  set_object_handler arena_grabber_hold
  ld a, SFX_GRABBER_GRAB
  ldh (h_sfx_request + 1), a
  ld l, low(h_obj_timer)
  ld (hl), GRABBER_HOLD_TOGGLE
  ld l, low(h_obj_countdown)
  ld (hl), GRABBER_HOLD_TIME
  ld l, low(h_obj_y + 1)
  ld a, (hl-)
  ld (w_player_y), a
  ld a, (hl)
  ld (w_player_y + 1), a
  ld l, low(h_obj_x)
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr nz, .right
  ld de, -13 & $FFFF
  ld a, GRABBER_HOLDING
  jr .hold
.right:
  ld de, 12
  ld a, GRABBER_HOLDING_RIGHT
.hold:
  ldh (h_obj_frame), a
  add hl, de
  ld a, h
  ld (w_player_x), a
  ld a, l
  ld (w_player_x + 1), a
  ret

  org $6730
arena_grabber_hold:
  ld a, GRABBER_HOLD_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .lift
  dec (hl)
  ret nz
  ld a, SFX_GRABBER_CHARGE
  ldh (h_sfx_request + 1), a
  ret
.lift:
  ldh a, (h_obj_screen_y)
  cp GRABBER_CEILING
  jr c, .aloft
  ld b, 1
  call move_player_up
  jp y_minus_one
.aloft:
  ld a, GRABBER_HOLD_TIME
  ldh (h_obj_countdown), a
  set_object_handler arena_grabber_hold_aloft
  ret

arena_grabber_hold_aloft:
  ld a, GRABBER_HOLD_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld (hl), GRABBER_THROW_WIND_UP
  frame_for_facing GRABBER_BEFORE_THROW, GRABBER_BEFORE_THROW_RIGHT
  set_object_handler arena_grabber_throw
  ret

; The throw in its 29th update (the countdown at 6), the standing frame in
; its 34th; from then on nothing (the countdown at 0).
  org $6780
arena_grabber_throw:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  ret z
  cp GRABBER_THROW_AT
  jr nz, .count
  dec (hl)
  ldh a, (h_obj_counter_flags)
  rlca
  and 1
  ld (w_player_facing), a
  add a
  add GRABBER_THROWING
  ldh (h_obj_frame), a
  ld a, GRABBER_RELEASE
  ld (w_contact_suspend), a
  ret
.count:
  dec (hl)
  ret nz
  frame_for_facing GRABBER_STANDING, GRABBER_STANDING + 2
  ret
