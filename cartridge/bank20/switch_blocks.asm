; The switch block: a player's head query flips it between the codes 0x60 and
; 0x68 (bit 7 kept), flips the switch position and asks the level state to
; flip the level's other switch blocks at the next room change (a second
; strike before it takes the request back); the screen shakes. Solid for
; every query.

SWITCH_FLIP equ $08
SWITCH_SHAKE_FRAMES equ $10

  org $4FFB
switch_block:
  ld a, (w_probe_result)
  and a
  jp z, solid_tail
  ld a, (w_query_mode)
  cp QUERY_HEAD
  jp nz, solid_tail
  ld a, (w_query_map_addr)
  ld h, a
  ld a, (w_query_map_addr + 1)
  ld l, a
  ld a, (hl)
  ld (w_switch_old_block), a
  xor SWITCH_FLIP
  ld (hl), a
  call queue_block_change
  ld hl, w_switch_request
  ld a, (hl)
  xor 1
  ld (hl), a
  ld a, (w_switch_state)
  xor 1
  ld (w_switch_state), a
  xor a
  ldh (h_sfx_request), a
  ld a, $5D
  ldh (h_sfx_request + 1), a
  ld b, SWITCH_SHAKE_FRAMES
  call start_effect_countdown
  jp solid_tail
