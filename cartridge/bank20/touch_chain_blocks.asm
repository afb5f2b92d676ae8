; The touch chain blocks: any probe of the player that touches one starts a
; chain of block changes in its direction (1 right, 2 left, 3 up, 4 down); the
; touched block keeps its code. While the chain runs, the level state's chain
; driver queries the next block, which joins with its own direction: it is
; recorded as the chain's last block and turns into the code in B (bit 7 of the
; old code kept); a joining block of direction 1 adds 10 to the level counter.
; Passable for every query; a block met while a chain step is pending changes
; nothing.

; Four entries: B = 0x79, 0x7A, 0x7B, 0x78, the last falling through.
touch_chain_entries macro group
  ld b, $79
  jr group
  ld b, $7A
  jr group
  ld b, $7B
  jr group
  ld b, $78
  endm

; A direction's shared code: passable while a step is pending; then A = the
; phase bits, Z set when no chain runs.
touch_chain_pending_or_running macro
  ld a, (w_block_chain_state)
  and $07
  jp nz, passable_tail
  ld a, (w_block_chain_state)
  and $F8
  endm

; No chain yet: a player's probe starts one in `direction`.
touch_chain_start macro direction
  ld a, (w_probe_result)
  and a
  jp z, passable_tail
  ld a, direction
  ld (w_block_chain_state), a
  endm

  org $5400
touch_chain_right_79:
  touch_chain_entries touch_chain_right
touch_chain_right:
  touch_chain_pending_or_running
  jp z, .start
  or 1
  ld (w_block_chain_state), a
  jr touch_chain_join
.start:
  touch_chain_start 1
  jr touch_chain_up.start_chain

  org $5433
touch_chain_up_79:
  touch_chain_entries touch_chain_up
touch_chain_up:
  touch_chain_pending_or_running
  jr nz, .running
  touch_chain_start 3
.start_chain:
  jp touch_chain_record_start
.running:
  or 3
  ld (w_block_chain_state), a
; runs on into the join

; The driver's next block joins the running chain.
touch_chain_join:
  record_chain_block
  replace_queried_block
  ld a, (w_block_chain_state)
  and $07
  cp 1
  call z, add_level_counter_ten
  jp passable_tail

  org $5497
touch_chain_left_79:
  touch_chain_entries touch_chain_left
touch_chain_left:
  touch_chain_pending_or_running
  jr z, .start
  or 2
  ld (w_block_chain_state), a
  jp touch_chain_join
.start:
  touch_chain_start 2
  jp touch_chain_record_start

  org $54CB
touch_chain_down_79:
  touch_chain_entries touch_chain_down
touch_chain_down:
  touch_chain_pending_or_running
  jp z, .start
  or 4
  ld (w_block_chain_state), a
  jp touch_chain_join
.start:
  ld a, (w_probe_result)
  and a
  jp z, passable_tail
  ld hl, w_block_chain_state      ; through HL, which the start sets next: 54F9
  ld a, 4                         ; lies inside, the start step stands at 54FE
  ld (hl), a
; runs on into the start

; The touched block starts the chain: recorded, the objects halted.
touch_chain_record_start:
  record_chain_block
  ld a, 1
  ld (w_object_halt), a
  jp passable_tail
