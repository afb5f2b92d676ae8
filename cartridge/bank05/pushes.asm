; The level's pushes on the player. A block that pushes leaves its direction
; in w_push_request (bit 0 right, 1 left, 2 up, 3 down) to the body query of
; the states that can be pushed, which then call push_player once a frame:
; one direction a call, lowest bit first, 3 pixels unless w_push_block or
; that side's probe says blocked. A push that ends or turns goes on fading,
; 2 pixels a call for up to 15 calls (w_push_fade: the moves left in the
; high nibble, the direction in the low one).

; One direction of the request: the old push fades when it had another
; direction; then the request is kept and its bit served.
serve_push macro bit_number, other_bits, block_bit, probe, shift
  ld a, (w_push_last)
  and other_bits
  call nz, start_push_fade
  ld hl, w_push_request
  ld a, (hl)
  ld (w_push_last), a
  res bit_number, (hl)
  ld a, (w_push_block)
  bit block_bit, a
  ret nz
  call probe
  and a
  ret nz
  ld b, 3
  call shift
  ret
  endm

  org $769E
push_player:
  call serve_push_fade
  ld a, (w_push_request)
  bit 0, a
  jr nz, .right
  bit 1, a
  jr nz, .left
  bit 2, a
  jr nz, .up
  bit 3, a
  jr nz, .down
  ld a, (w_push_last)             ; the push has ended
  and a
  call nz, start_push_fade
  xor a
  ld (w_push_last), a
  ret
.right:
  serve_push 0, $0E, 4, probe_right_side, shift_player_right
.left:
  serve_push 1, $0D, 5, probe_left_side, shift_player_left
.up:
  serve_push 2, $0B, 6, check_player_contact, shift_player_up
.down:
  serve_push 3, $07, 7, probe_position_then_above, shift_player_down

; A running fade is never replaced.
  org $7748
start_push_fade:
  ld a, (w_push_fade)
  and a
  ret nz
  ld a, (w_push_last)
  add $F0
  ld (w_push_fade), a
  ret

; One fading move: blocked, the fade ends at once.
fade_move macro block_bit, probe, shift
  ld a, (w_push_block)
  bit block_bit, a
  jr nz, .stop
  call probe
  and a
  jr nz, .stop
  ld b, 2
  call shift
  endm

  org $7756
serve_push_fade:
  ld a, (w_push_fade)
  and a
  ret z
  rrca
  jr c, .right
  rrca
  jr c, .left
  rrca
  jr c, .up
  rrca
  jr c, .down
  ret
.right:
  fade_move 4, probe_right_side, shift_player_right
  jr .count
.left:
  fade_move 5, probe_left_side, shift_player_left
  jr .count
.up:
  fade_move 6, check_player_contact, shift_player_up
  jr .count
.down:
  fade_move 7, probe_position_then_above, shift_player_down
.count:
  ld hl, w_push_fade
  ld a, (hl)
  sub $10
  ld (hl), a
  and $F0
  ret nz
  ld (hl), a
  ret
.stop:
  xor a
  ld (w_push_fade), a
  ret
