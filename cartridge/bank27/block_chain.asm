; The block chain, one frame's step for the chain sub-states 0xN4. From the
; block added last the walk queries the neighbour in that block's direction;
; a chain block joins (rewritten, queued, its own direction stored), anything
; else ends the chain. Immediate mode walks the whole chain in one call;
; paced mode (bit 3) takes a block every 17 frames while the camera travels
; to it, then brings the camera back.

CHAIN_PACED equ 3
CHAIN_DIRECTIONS equ $07
CHAIN_STEP_WALK equ $10
CHAIN_STEP_RETURN equ $20
CHAIN_DIRECTION_RIGHT equ 1
CHAIN_DIRECTION_LEFT equ 2
CHAIN_DIRECTION_UP equ 3
CHAIN_FRAMES_PER_BLOCK equ 16
MAP_LAST_PAGE equ $BF

  org $4C0C
run_block_chain:
  ld a, (w_chain_state)
  swap a
  and $0F
  rst $28
  dw .start, .walk, .camera_return

.start:
  ld hl, w_chain_state
  ld a, (hl)
  and $0F
  add CHAIN_STEP_WALK
  ld (hl), a
  bit CHAIN_PACED, a
  jr z, .immediate
  ld a, CHAIN_FRAMES_PER_BLOCK
  ld (w_chain_timer), a
  ret
.immediate:
  xor a
  ld (w_chain_timer), a

.walk:
  ld a, (w_chain_timer)
  and a
  jr z, .query
  dec a
  ld (w_chain_timer), a
  ld a, (w_chain_state)
  and CHAIN_DIRECTIONS
  cp CHAIN_DIRECTION_RIGHT
  jp z, .pan_right
  cp CHAIN_DIRECTION_LEFT
  jp z, .pan_left
  cp CHAIN_DIRECTION_UP
  jp z, .pan_up
  jp .pan_down

; The neighbour of the block added last, as the next block query's cell.
.query:
  ld a, (w_chain_sram_bank)
  ld (w_query_sram_bank), a
  ld a, (w_chain_map_addr)
  ld (w_query_map_addr), a
  ld a, (w_chain_map_addr + 1)
  ld (w_query_map_addr + 1), a
  ld a, (w_chain_state)
  and CHAIN_DIRECTIONS
  cp CHAIN_DIRECTION_RIGHT
  jr z, .right
  cp CHAIN_DIRECTION_LEFT
  jr z, .left
  cp CHAIN_DIRECTION_UP
  jr z, .up
; Down, and any other direction.
  ld hl, w_query_map_addr
  inc (hl)
  ld a, (hl)
  cp MAP_LAST_PAGE + 1
  jr nz, .neighbour_found
  ld (hl), MAP_FIRST_PAGE
  ld hl, w_query_sram_bank
  inc (hl)
  jr .neighbour_found
.right:
  ld hl, w_query_map_addr + 1
  inc (hl)
  jr .neighbour_found
.left:
  ld hl, w_query_map_addr + 1
  dec (hl)
  jr .neighbour_found
.up:
  ld hl, w_query_map_addr
  dec (hl)
  ld a, (hl)
  cp MAP_FIRST_PAGE - 1
  jr nz, .neighbour_found
  ld (hl), MAP_LAST_PAGE
  ld hl, w_query_sram_bank
  dec (hl)
.neighbour_found:
  ld hl, w_chain_state
  ld a, (hl)
  and $F8
  ld (hl), a
  call $12F9                  ; far call 20:4778, the neighbour's behaviour
  ld a, (w_chain_state)
  ld b, a
  and CHAIN_DIRECTIONS
  jr z, .chain_over
  bit CHAIN_PACED, b
  jr z, .show_block
  ld a, CHAIN_FRAMES_PER_BLOCK
  ld (w_chain_timer), a
  ret
  org $4CEB
.show_block:
  call apply_block_change
  jp .walk
.chain_over:
  bit CHAIN_PACED, b
  jp z, .finish
  ld a, b
  and $0F
  add CHAIN_STEP_RETURN
  ld (w_chain_state), a
  ret

; One pixel in a direction, with its stream request.
.pan_down:
  ld b, 1
  call step_camera_down
  ld hl, w_stream_request
  set STREAM_DOWN, (hl)
  ret
.pan_right:
  ld b, 1
  call step_camera_right
  ld hl, w_stream_request
  set STREAM_RIGHT, (hl)
  ret
.pan_left:
  ld b, 1
  call step_camera_left
  ld hl, w_stream_request
  set STREAM_LEFT, (hl)
  ret
.pan_up:
  ld b, 1
  call step_camera_up
  ld hl, w_stream_request
  set STREAM_UP, (hl)
  ret


  org $4D2F
; Byte by byte, Y high to X low: one pixel towards the saved camera at the
; first byte that differs.
.camera_return:
  ld hl, w_chain_saved_camera
  ldh a, (h_camera_y)
  cp (hl)
  jr c, .pan_down
  jr nz, .pan_up
  inc hl
  ldh a, (h_camera_y + 1)
  cp (hl)
  jr c, .pan_down
  jr nz, .pan_up
  inc hl
  ldh a, (h_camera_x)
  cp (hl)
  jr c, .pan_right
  jr nz, .pan_left
  inc hl
  ldh a, (h_camera_x + 1)
  cp (hl)
  jr c, .pan_right
  jr nz, .pan_left
  jr .finish

  org $4D63
.finish:
  xor a
  ld (w_chain_state), a
  ld (w_object_halt), a
  ld a, (w_game_substate)
  sub 3
  ld (w_game_substate), a
  ret
