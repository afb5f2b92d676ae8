; The player's moves and the walking speed. A move takes B pixels (16 bits,
; high byte first, the carry dropped); the first of each pair also moves the
; pending scroll, the second only the player. B, C, D, E, H and L stay as they
; are.

; The 16-bit VARIABLE, high byte first, moved by B with OPERATION and its
; CARRY_OPERATION.
move_word_by_b macro variable, operation, carry_operation
  ld a, (variable + 1)
  operation b
  ld (variable + 1), a
  ld a, (variable)
  carry_operation 0
  ld (variable), a
  endm

  org $75ED
shift_player_right:
  ld a, (w_scroll_pending_x)
  add b
  ld (w_scroll_pending_x), a
add_b_to_player_x:
  move_word_by_b w_player_x, add, adc
  ret

  org $7604
shift_player_left:
  ld a, (w_scroll_pending_x)
  sub b
  ld (w_scroll_pending_x), a
subtract_b_from_player_x:
  move_word_by_b w_player_x, sub, sbc
  ret

  org $761B
shift_player_down:
  ld a, (w_scroll_pending_y)
  add b
  ld (w_scroll_pending_y), a
add_b_to_player_y:
  move_word_by_b w_player_y, add, adc
  ret

  org $7632
shift_player_up:
  ld a, (w_scroll_pending_y)
  sub b
  ld (w_scroll_pending_y), a
subtract_b_from_player_y:
  move_word_by_b w_player_y, sub, sbc
  ret

; The walking step in B, from w_player_state_counter, which moves on (from
; $1B back to $18): a turn restarts it at 0, and uphill (by the slope under
; the player last frame, unless the alternate form walks on) it falls back to 4
; from 8. A counter above $1B reads the zeros behind the speeds and counts on.
  org $7649
walking_step_right:
  ld a, (w_player_facing)
  dec a
  jr z, .facing
  xor a
  ld (w_player_state_counter), a
.facing:
  ld a, (w_slope_kind_last)
  and 1                           ; uphill to the right
  jr walking_step_uphill

; B = the speed at the counter, which moves on.
walking_step_at_counter:
  ld hl, w_player_state_counter
  ld e, (hl)
  ld d, 0
  push hl
  ld hl, walking_speeds
  add hl, de
  ld b, (hl)
  pop hl
  ld a, e
  cp $1B
  jr z, .top
  inc (hl)
  ret
.top:
  ld (hl), $18
  ret

  org $7671
walking_step_left:
  ld a, (w_player_facing)
  and a
  jr z, .facing
  xor a
  ld (w_player_state_counter), a
.facing:
  ld a, (w_slope_kind_last)
  and 2                           ; uphill to the left
walking_step_uphill:
  jr z, walking_step_at_counter
  ld a, (w_player_alt_form)
  and a
  jr nz, walking_step_at_counter
  ld a, (w_player_state_counter)
  cp 8
  jr c, walking_step_at_counter
  ld a, 4
  ld (w_player_state_counter), a
  jr walking_step_at_counter

; Pixels a frame by the walking step counter; zeros fill the bank behind.
  org $7BA4
walking_speeds:
  db 0, 1, 0, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2, 2, 2, 2
  db 3, 3, 3, 3, 3, 3
  db 4, 4, 4, 4
