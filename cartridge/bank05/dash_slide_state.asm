; The dash slide (state 0x20): along the ground in the low posture, slower and
; slower, 40 frames at the most. A jumps out of it where the ceiling lets him;
; without ground he falls, on a slope he rolls; at its end he stands, or stays
; low under a ceiling or with Down held.
  org $52EC
dash_slide_state:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jr nz, .jump
  call probe_position_then_above  ; ground under the feet
  and a
  jp z, start_low_fall            ; at 52F7
  ld a, (w_slope_kind)
  and a
  jr z, .level
  snap_to_ground ld, ldh
  jp start_roll_wind_up
.level:
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
; Frames 1-19 2 pixels, 20-35 1, 36-39 1 on odd ticks; the 40th ends it.
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $14
  ld b, 2
  jr c, .ahead
  cp $24
  ld b, 1
  jr c, .ahead
  cp $28
  jp c, .slowest                  ; long form: the entries' layout
  ret nz
.end:
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  call check_player_contact       ; the ceiling over the standing box
  and a
  jr nz, .stay_low
  ld a, (w_joy_held)
  add a                           ; Down into the carry
  jp nc, reset_player_to_standing
.stay_low:
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  jp start_crouch
.ahead:
  push bc
  call probe_facing_side
  pop bc
  and a
  jr nz, .end
.move:
  ld a, (w_player_facing)
  cp 1
  jp z, shift_player_right
  jp shift_player_left
  ds 14
.jump:
  call check_player_contact       ; the ceiling
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, b
  and a
  ret nz
  jp start_low_jump               ; at 5373
  ds 1
; The third band asks the wall ahead every frame and moves on odd ticks. (It
; lies behind the jump, its test and loads in the forms that keep the
; instructions where the translated entries lie.)
.slowest:
  call probe_facing_side
  and a
  jp nz, .end
  ld a, (h_frame_tick)
  rrca                            ; bit 0
  ret nc
  ld b, 1
  jr .move
