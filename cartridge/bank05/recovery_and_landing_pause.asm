; Two pauses on the ground: the recovery at the end of the knock-back hop
; (state 0x15), which turns the player about and stands or crouches him, and
; the landing pause after a long fall (state 0x1A), which a new press of B or
; a direction cuts short.

; The recovery counts w_player_anim_counter on from what the hop left there:
; at $14 or more it ends, at once when it started at $13 or above.
  org $4DE7
recovery_state:
  call animate_two_frames
  ld hl, w_player_anim_counter
  inc (hl)
  ld a, (hl)
  cp $14
  ret c
  flip_facing
  nop                             ; spacer: what follows at its address
  ld a, $10
  ld (w_player_blink), a          ; the blinking grace period
  ld a, (w_current_water)
  and a
  jp nz, $589A                    ; state 0x2D, in current water
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  call check_player_contact
  and a
  jr nz, .crouch                  ; short form: what follows at its address
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp z, reset_player_to_standing
.crouch:
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  jp start_crouch

; The landing pause: B newly pressed dashes, a direction newly pressed crawls
; (Down held) or walks; otherwise after 16 frames the high jump (A held with
; no jump latched, or newly pressed), the crouch (Down held) or standing.
  org $5038
landing_pause_state:
  ld a, (w_joy_pressed)
  bit 1, a                        ; B
  jp nz, start_dash
  and PAD_RIGHT | PAD_LEFT
  jr nz, .direction
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp $10
  ret c
  jr .jump_or_rest
.direction:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_crawl
  jp start_walking_from_rest
.jump_or_rest:
  ld a, (w_jump_latch)
  and a
  jr nz, .pressed
  ld a, (w_joy_held)
  bit 0, a                        ; A
  jr nz, .jump
.pressed:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jr nz, .jump
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_crouch
  jp reset_player_to_standing
.jump:
  call start_jump
  ld a, 2
  ld (w_player_action), a
  ret
