; The chain blocks: solid blocks that the player breaks with a head query, a
; point test at the feet, or a wall query while a status runs. A break starts
; a chain of block changes in the block's direction (1 right, 2 left, 3 up,
; 4 down) that the level state's chain driver carries on: while a chain runs
; (phase bits 3-7 of w_block_chain_state set, direction bits clear) the next
; chain block joins it with its own direction. Each block turns into the code
; in B (bit 7 of the old code kept). The breakable block 4C29 breaks alike but
; starts no chain; the chain replaces it when it reaches it.

; One direction's family: four entries (new codes 0x79, 0x7A, 0x7B, 0x78), the
; shared body, the break (start), an unconditional start that no table names,
; and the chain's continuation.
chain_block_body macro start, continuation
  ld a, (w_block_chain_state)
  and $07
  jp nz, solid_tail
  ld a, (w_block_chain_state)
  and $F8
  jr nz, continuation
  solid_unless_breaking .solid
  ld a, (w_query_mode)
  bit 3, a
  jr nz, start
  bit 4, a
  jr nz, .wall
  and QUERY_POINT | QUERY_FEET_BREAKING
  jr nz, start
.solid:
  jp solid_tail
.wall:
  ld a, (w_player_status_timer)
  and a
  jr nz, start
  ld a, (w_player_status_mode)
  and a
  jr nz, start
  jr .solid
  endm

; Sets the chain's direction.
set_chain_direction macro direction
  ld a, direction
  ld (w_block_chain_state), a
  endm

; The running chain goes on from this block in its direction.
continue_chain macro direction
  or direction
  ld (w_block_chain_state), a
  endm

; Direction 1, right.
  org $4A72
chain_right_block_79:
  ld b, $79
  jr chain_right_block
chain_right_block_7a:
  ld b, $7A
  jr chain_right_block
chain_right_block_7b:
  ld b, $7B
  jr chain_right_block
chain_right_block_78:
  ld b, $78
chain_right_block:
  chain_block_body chain_right_break, chain_right_continue
  org $4ABE
chain_right_break:
  set_chain_direction 1
  jp record_halt_and_replace
chain_right_start:
  set_chain_direction 1
  jp record_and_replace_passable
chain_right_continue:
  continue_chain 1
  jr record_and_replace_solid

; Direction 3, up.
  org $4AD5
chain_up_block_79:
  ld b, $79
  jr chain_up_block
chain_up_block_7a:
  ld b, $7A
  jr chain_up_block
chain_up_block_7b:
  ld b, $7B
  jr chain_up_block
chain_up_block_78:
  ld b, $78
chain_up_block:
  chain_block_body chain_up_break, chain_up_continue
  org $4B21
chain_up_break:
  set_chain_direction 3
  jp record_halt_and_replace
chain_up_start:
  set_chain_direction 3
  jp record_and_replace_passable
chain_up_continue:
  continue_chain 3
; runs on into the recording tail at 4B36

; Direction 2, left.
  org $4B62
chain_left_block_79:
  ld b, $79
  jr chain_left_block
chain_left_block_7a:
  ld b, $7A
  jr chain_left_block
chain_left_block_7b:
  ld b, $7B
  jr chain_left_block
chain_left_block_78:
  ld b, $78
chain_left_block:
  chain_block_body chain_left_break, chain_left_continue
  org $4BAE
chain_left_break:
  set_chain_direction 2
  jp record_halt_and_replace
chain_left_start:
  set_chain_direction 2
  jp record_and_replace_passable
chain_left_continue:
  continue_chain 2
  jp record_and_replace_solid

; Direction 4, down.
  org $4BC6
chain_down_block_79:
  ld b, $79
  jr chain_down_block
chain_down_block_7a:
  ld b, $7A
  jr chain_down_block
chain_down_block_7b:
  ld b, $7B
  jr chain_down_block
chain_down_block_78:
  ld b, $78
chain_down_block:
  chain_block_body chain_down_break, chain_down_continue
  org $4C12
chain_down_break:
  set_chain_direction 4
  jr record_halt_and_replace
chain_down_start:
  set_chain_direction 4
  jp record_and_replace_passable
chain_down_continue:
  continue_chain 4
  jp record_and_replace_solid

; The breakable block: replaced whenever a chain runs; otherwise broken as a
; chain block is, except that a head query also needs the player's action or
; move counter.
  org $4C29
breakable_block_78:
  ld b, $78
  jr breakable_block
breakable_block_79:
  ld b, $79
  jr breakable_block
breakable_block_7a:
  ld b, $7A
  jr breakable_block
breakable_block_7b:
  ld b, $7B
  jr breakable_block
breakable_block_7c:
  ld b, $7C
  jr breakable_block
breakable_block_7d:
  ld b, $7D
breakable_block:
  ld a, (w_block_chain_state)
  and a
  jp nz, replace_by_status_mode
  solid_unless_breaking .solid
  ld a, (w_query_mode)
  bit 3, a
  jr nz, .head
  bit 4, a
  jr nz, .wall
  and QUERY_POINT | QUERY_FEET_BREAKING
  jr nz, .break
.solid:
  jp solid_tail
.head:
  ld a, (w_player_action)
  and a
  jr nz, .break
  ld a, (w_player_move_counter)
  and a
  jr nz, .break
  jr .solid
.wall:
  ld a, (w_player_status_timer)
  and a
  jr nz, .break
  ld a, (w_player_status_mode)
  and a
  jr z, .solid
.break:
  jp replace_by_status_mode
