; The price menu of the card game: the blinking marker in front of the
; chosen price row, the Up/Down move with wrap-around, the row patch a move
; queues and the pointer figure beside the row.

PRICE_MARKER_MAP equ $984E   ; the marker of row 0; rows are $20 apart
PRICE_MARKER_TILE equ $0F    ; the marker's normal form; bit 4 set: alternate

; The map tile at DE read inside an HBlank: waits for the LCD to leave an
; HBlank and then for the next one to begin.
  org $41D5
read_tile_in_hblank:
  ldh a, (rSTAT)
  and 3
  jr z, read_tile_in_hblank
.wait_hblank:
  ldh a, (rSTAT)
  and 3
  jr nz, .wait_hblank
  ld a, (de)
  ret

; One frame of the marker blink: a toggle every 10 frames, paused while
; w_price_blink_mode counts down, held at the normal tile once it is $FF.
blink_price_marker:
  ld a, (w_price_blink_mode)
  cp $FF
  jr nz, .counting
  ld a, (w_price_blink_tile)
  cp PRICE_MARKER_TILE
  jr nz, .tick
  ld a, (w_price_blink_timer)
  and a
  jr nz, .tick
  ret
.counting:
  and a
  jr z, .tick
  dec a
  ld (w_price_blink_mode), a
  ret nz
  ld (w_price_blink_timer), a
  ret
.tick:
  ld a, (w_vram_queue)
  and a
  ret nz
  ld hl, w_price_blink_timer
  inc (hl)
  ld a, (hl)
  cp 10
  ret c
  ld (hl), 0
  ld a, (w_price_choice)
  swap a
  add a
  add PRICE_MARKER_MAP & $FF
  ld e, a
  ld d, PRICE_MARKER_MAP >> 8
  call read_tile_in_hblank
  xor $10
  ld b, a
  ld a, (w_price_blink_mode)
  inc a
  jr nz, .queue
  ld b, PRICE_MARKER_TILE
.queue:
  ld a, b
  ld (w_price_blink_tile), a
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), d
  inc hl
  ld (hl), e
  inc hl
  ld (hl), b
  inc hl
  ld (hl), $80
  ret

; Up/Down on w_joy_pressed moves w_price_choice.
  org $42C6
move_price_choice:
  ld a, (w_price_choice)
  ld b, a
  ld a, (w_joy_pressed)
; The same with the pressed bits in A and the row in B; Up is taken first.
move_price_choice_by:
  bit 6, a
  jr z, .down
  ld a, b
  and a
  jr nz, .up_one
  ld a, 3
.up_one:
  dec a
  jr .moved
.down:
  bit 7, a
  ret z
  ld a, b
  cp 2
  jr c, .down_one
  xor a
  jp .moved
.down_one:
  ld a, b
  inc a
.moved:
  ld (w_price_choice), a
  request_counter_sound SFX_MENU_MOVE
  call queue_price_row
  ret

; The pointer figure beside the chosen row.
place_price_pointer:
  ld bc, $0504
  call set_card_actor4_state
  ld a, $90
  ld (w_actor4 + 1), a
  ld a, (w_price_choice)
  add a
  add a
  add a
  add $28
  ld (w_actor4), a
  ret

; The chosen row's patch queued, the blink paused 16 frames, the pointer
; placed.
queue_price_row:
  ld a, $10
  ld (w_price_blink_mode), a
  ld a, (w_price_choice)
  ld b, a
  add a
  add a
  add a
  add b
  add a
  add b
  ld hl, price_row_patches
  call add_a_to_hl
  ld a, 1
  ld (w_vram_queue), a
  ld de, w_vram_queue + 1
  ld b, 19
  call copy_short
  ld a, $80
  ld (de), a
  jp place_price_pointer

; Per row: the three marker tiles ($0F on the chosen row, $1F on the others)
; and the row's price in three digit tiles at $98D0-$98D2; $80 ends it.
price_row_patch macro marker0, marker1, marker2, hundreds, tens, units
  db $98, $4E, marker0
  db $98, $6E, marker1
  db $98, $8E, marker2
  db $98, $D0, $AC + 2 * hundreds
  db $98, $D1, $AC + 2 * tens
  db $98, $D2, $AC + 2 * units
  db $80
  endm

  org $6496
price_row_patches:
  price_row_patch $0F, $1F, $1F, 0, 5, 0
  price_row_patch $1F, $0F, $1F, 1, 0, 0
  price_row_patch $1F, $1F, $0F, 2, 0, 0
