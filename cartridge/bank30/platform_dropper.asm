; Type 0x0A, the platform dropper, and its floating platform. The dropper
; is never drawn: while it lies in the upper part of the screen and is not
; left of the player, it drops a platform every 120 updates, provided fewer
; than two spawned objects are alive. The platform falls through every block
; until a swim block lies 8 pixels above its feet, splashes and floats
; there: it bobs, drifts with the current every other frame and carries the
; player standing on it; a touch from a side or from below pushes it up to 5
; pixels; the current driving it into a wall turns it into a puff.

DROPPER_SPAWN_NOW equ $78               ; h_obj_countdown: drop on this update
DROPPER_RETRY     equ $3C
PLATFORM_FALLING  equ $30               ; h_obj_state
PLATFORM_FLOATING equ $5A
PLATFORM_PUSHED   equ $5C
PLATFORM_PUSH     equ $2C               ; set by the pre-step of a push

  org $738D
platform_dropper_init:
  spawner_init platform_dropper

; Out of the contact pass; the countdown stands while the dropper's screen
; position is 0x50 or more down or 0xC0 or more across.
platform_dropper:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_screen_y)
  cp $50
  ret nc
  ldh a, (h_obj_screen_x)
  cp $C0
  ret nc
  timed_spawn DROPPER_SPAWN_NOW, DROPPER_RETRY, floating_platform_template, $73D0

  org $73DC
floating_platform_vanish:
  vanish_in_a_puff

; The current's drift, then the state: floating keeps the standing bit for
; the bob's carry, every other state clears it first; codes without a role
; bob.
floating_platform:
  drift_with_current .state, floating_platform_vanish
.state:
  ldh a, (h_obj_state)
  cp PLATFORM_FLOATING
  jr z, .bob
  ld hl, h_obj_flags
  res OBJ_STOOD_ON, (hl)
  cp PLATFORM_FALLING
  jr z, floating_platform_fall
  cp PLATFORM_PUSHED
  jp z, floating_platform_pushed
  cp PLATFORM_PUSH
  jp z, floating_platform_push_start
; The bob's step (at the table's marker its first step, the next one after
; it) moves it and the player standing on it, who is carried up or down.
.bob:
  ld hl, h_obj_motion_index
  ld a, (hl)
  add low(floater_bob_steps)
  ld e, a
  ld d, high(floater_bob_steps)
  ld a, (de)
  cp MOTION_END
  jr nz, .next_step
  ld e, low(floater_bob_steps)
  ld a, (de)
  ld (hl), 1
  jr .step
.next_step:
  inc (hl)
.step:
  ld b, a
  ld hl, h_obj_y
  bit 7, a
  jr nz, .up
  add (hl)
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  ld hl, h_obj_flags
  bit OBJ_STOOD_ON, (hl)
  ret z
  res OBJ_STOOD_ON, (hl)
  jp lower_player_y
.up:
  add (hl)
  ld (hl+), a
  jr c, @ + 3
  dec (hl)
  ld l, low(h_obj_flags)
  bit OBJ_STOOD_ON, (hl)
  ret z
  res OBJ_STOOD_ON, (hl)
  xor a
  sub b
  ld b, a
  jp raise_player_y

; Falling 1 to 4 pixels an update through every block, out of the contact
; pass, until the block 8 pixels above its feet is a swim block: floating
; from the bob's start there, with a splash inside the window.
floating_platform_fall:
  ld a, $81
  ldh (h_obj_prestep), a
  query_above 8
  call query_block_mode_02
  ld a, (w_query_swim_block)
  and a
  jr z, .falling
  ld a, PLATFORM_FLOATING
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ldh a, (h_obj_flags)
  bit OBJ_IN_WINDOW, a
  ret z
  ld a, $53
  ldh (h_sfx_request + 1), a
  ret
.falling:
  fall_by_table floater_fall_steps

; A push: the player slowed, six counts; on the push's first update.
floating_platform_push_start:
  ld hl, h_obj_state
  ld (hl), PLATFORM_PUSHED
  ld a, 6
  ldh (h_obj_countdown), a
  ld a, 1
  ld (w_push_slowdown), a
; Pushed a pixel an update away from the side the player touched (bit 5 of
; the contact's sides: from its left), until the count runs out or a wall 16
; pixels up ahead (12 to the right, 13 to the left) stops it.
floating_platform_pushed:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .end
  ld l, low(h_obj_y)
  query_y_above_at_hl $10
  ldh a, (h_obj_contact_sides)
  bit 5, a
  jr z, .left
  query_x_at_hl add, adc, $0C
  call query_block_mode_10
  and $0F
  jr nz, .end
  step_right_and_return
.left:
  query_x_at_hl sub, sbc, $0D
  call query_block_mode_10
  and $0F
  jr nz, .end
  one_less_and_return h_obj_x
.end:
  xor a
  ld (w_push_slowdown), a
  ld a, PLATFORM_FLOATING
  ldh (h_obj_state), a
  ret
