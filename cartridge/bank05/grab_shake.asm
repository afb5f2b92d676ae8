; Held fast by an object on land (state 0x2B): the counter loses 2 at once and
; every 192 frames; six counted presses (A, B, or the direction away from the
; facing, each turning the player around) within 32 frames of each other free
; the player. The long forms of some loads, stores and jumps keep the
; instructions where the translated entries expect them.
  org $5674
grabbed_state:
  ld hl, w_drain_timer
  dec (hl)
  jr nz, .presses
  call lose_counter_units
  xor a
  ld (h_sfx_request), a
  ld a, SFX_GRABBED
  ldh (h_sfx_request + 1), a
.presses:
  ld a, (w_player_facing)
  and a
  ld b, PAD_A | PAD_B | PAD_RIGHT
  jr z, .counted
  ld b, PAD_A | PAD_B | PAD_LEFT
.counted:
  ld a, (w_joy_pressed)
  and b
  jp z, .struggle
  ld a, $20
  ld (w_shake_window), a
  ld a, (w_player_facing)
  and a
  jp nz, .turn_left
  ld a, 1
  ld (w_player_facing), a
  ld a, $1D
  jp .turned
.turn_left:
  ld a, 0
  ld (w_player_facing), a
  ld a, $1B
.turned:
  ld (w_player_frame), a
  ld hl, w_shake_count
  dec (hl)
  ret nz
; Free: the grab's phase 3 tells the object.
  xor a
  ld (w_drain_timer), a
  ld hl, w_grab_phase
  ld a, (hl)
  and $F0
  or 3
  ld (hl), a
  jp start_fall
; The animation of the other facing; the window runs out.
.struggle:
  call animate_facing_inverted
  ld hl, w_shake_window
  dec (hl)
  ret nz
  ld a, $20
  ld (hl), a
  ld a, 6
  ld (w_shake_count), a
  ret

animate_facing_inverted:
  ld hl, w_player_facing
  ld a, (hl)
  xor 1
  ld (hl), a
  call animate_two_frames
  ld hl, w_player_facing
  ld a, (hl)
  xor 1
  ld (hl), a
  ret
