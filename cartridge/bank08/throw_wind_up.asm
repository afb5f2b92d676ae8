; The throw's wind-up of a carried object, one call per update while the
; object is in state 74 (the player facing left, 08:4722) or 75 (facing
; right, 08:47E3), entered through the far jumps 00:3A92 and 00:3A9F. The
; player's carry phase (the low nibble of h_player_submode) leads: while the
; wind-up begins (3) the object hangs where it is; charged (4) it is held
; behind the player's head unless a block is there, which drops it; at the
; throw (6) it flies with a speed from the charge (bit 6 of the phase byte),
; its weight (props bit 7) and the Up button; any other phase drops it.

WINDUP_PRESTEP equ $81              ; out of the contact pass for this update
WINDUP_PRESTEP_THROWN equ $9F       ; and for 31 updates after the throw
WINDUP_PHASE_MASK equ $0F
WINDUP_PHASE_BEGUN equ 3
WINDUP_PHASE_CHARGED equ 4
WINDUP_PHASE_THROW equ 6
WINDUP_CHARGED_BIT equ 6            ; of the phase byte
WINDUP_UP_BIT equ 6                 ; of w_joy_held
WINDUP_HELD_MARK_BIT equ 2          ; of h_obj_flags
WINDUP_KEPT_PROPS equ $C0           ; the throw clears the interaction kind
WINDUP_STATE_DROPPED equ $12
WINDUP_SFX_THROW equ $1A
WINDUP_SFX_BLOCKED equ $1B
WINDUP_HOLD_DY equ -30              ; behind the head
WINDUP_TEST_DY equ -4
WINDUP_SPEED_CHARGED equ 4
WINDUP_SPEED_NORMAL equ 3
WINDUP_SPEED_HEAVY equ 2
WINDUP_SPEED_UP equ 1

; One facing's wind-up: the X offset behind the head and the states of the
; charged and the normal throw.
throw_wind_up macro hold_dx, charged_state, normal_state
  ld a, WINDUP_PRESTEP
  ldh (h_obj_prestep), a
  ldh a, (h_player_submode)
  ld b, a
  and WINDUP_PHASE_MASK
  cp WINDUP_PHASE_BEGUN
  jp z, restore_saved_bank
  cp WINDUP_PHASE_CHARGED
  jp nz, .not_charged

; Behind the head, unless a block is there.
  ld a, (w_player_y + 1)
  add low(WINDUP_HOLD_DY)
  ld (w_player_point), a
  ld a, (w_player_y)
  adc high(WINDUP_HOLD_DY)
  ld (w_player_point + 1), a
  ld a, (w_player_x + 1)
  add low(hold_dx)
  ld (w_player_point + 2), a
  ld a, (w_player_x)
  adc high(hold_dx)
  ld (w_player_point + 3), a
  ld a, (w_player_point)
  ld l, a
  ld a, (w_player_point + 1)
  ld h, a
  ld de, WINDUP_TEST_DY
  add hl, de
  ld a, h
  ldh (h_query_y), a
  ld a, l
  ldh (h_query_y + 1), a
  ld a, (w_player_point + 2)
  ldh (h_query_x + 1), a
  ld a, (w_player_point + 3)
  ldh (h_query_x), a
  call query_block_mode_10
  and $0F
  jr nz, .blocked
  take_player_point
  jp restore_saved_bank
.blocked:
  xor a
  ldh (h_player_submode), a
  ld a, WINDUP_SFX_BLOCKED
  ldh (h_sfx_request + 1), a
.drop:
  ldh a, (h_obj_flags)
  res WINDUP_HELD_MARK_BIT, a
  ldh (h_obj_flags), a
  ld a, WINDUP_STATE_DROPPED
  ldh (h_obj_state), a
  jp restore_saved_bank

.not_charged:
  cp WINDUP_PHASE_THROW
  jr nz, .drop
  ld a, WINDUP_SFX_THROW
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_props)
  and WINDUP_KEPT_PROPS
  ldh (h_obj_props), a
  xor a
  ldh (h_obj_descending), a
  ld c, WINDUP_SPEED_CHARGED
  bit WINDUP_CHARGED_BIT, b
  jr nz, .up_test
  ld c, WINDUP_SPEED_NORMAL
  ldh a, (h_obj_props)
  rlca
  jr nc, .up_test
  ld c, WINDUP_SPEED_HEAVY
.up_test:
  ld a, (w_joy_held)
  bit WINDUP_UP_BIT, a
  jr z, .speed
  ld c, WINDUP_SPEED_UP
.speed:
  ld a, c
  ldh (h_obj_speed), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, normal_state
  bit WINDUP_CHARGED_BIT, b
  jr z, .thrown
  ld a, charged_state
.thrown:
  ldh (h_obj_state), a
  ld a, WINDUP_PRESTEP_THROWN
  ldh (h_obj_prestep), a
  jp restore_saved_bank
  endm

  org $4722
throw_wind_up_facing_left:
  throw_wind_up 6, $4C, $4E

  org $47E3
throw_wind_up_facing_right:
  throw_wind_up -7, $4D, $4F
