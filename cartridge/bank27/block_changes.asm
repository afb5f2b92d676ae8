; The level's BG map fed from the level map in cartridge RAM: one pending
; block change per call into four cells of the BG update queue, and the whole
; view (32 columns of 23 tiles from the stream camera) drawn or its objects
; spawned with the LCD off.

SLOT_PAGE equ 0               ; of a w_block_change_ring slot; 0: free
SLOT_COLUMN equ 1
BANK_2_FIRST_PAGE equ $C0     ; of an unfolded page
VIEW_COLUMNS equ 32
COLUMN_TILES equ 23
WRAM_BANK_BLOCK_ATTRIBUTES equ 4

  org $59F5
apply_block_change:
  ld a, (w_block_change_read_index)
  ld l, a
  ld h, high(w_block_change_ring)
  ld a, (hl+)
  and a
  ret z
  ld c, (hl)
; The unfolded page: 0xA0-0xBF bank 1, 0xC0-0xDF bank 2, 0xE0-0xFF bank 3.
  ld b, 1
  cp BANK_2_FIRST_PAGE
  jr c, .folded
  inc b
  sub $20
  cp BANK_2_FIRST_PAGE
  jr c, .folded
  inc b
  sub $20
.folded:
  ld h, a
  ld l, c
  ld a, b
  ld (w_query_sram_bank), a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  push hl
  call block_bg_address
; The block's four cells: T, right of T, below T, right of that.
  ld a, (w_bg_update_addr_len)
  add low(w_bg_update_addrs)
  ld e, a
  ld d, high(w_bg_update_addrs)
  call .two_addresses
  ld a, l
  add $20
  ld l, a
  ld a, h
  adc 0
  res 2, a
  ld h, a
  call .two_addresses
  ld hl, w_bg_update_addr_len
  ld a, (hl)
  add 8
  ld (hl), a
; Tiles at 4 x (code AND 0x7F) of the block table: bit 7 drops out.
  pop hl
  ld a, (hl)
  add a
  add a
  ld l, a
  ld a, 0
  adc 0
  ld h, a
  push hl
  ld de, w_block_table
  add hl, de
  ld a, (w_bg_update_count)
  add low(w_bg_update_tiles)
  call .four_bytes
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .queued
  ld a, WRAM_BANK_BLOCK_ATTRIBUTES
  ldh (rSVBK), a
  ld de, w_block_attr_table
  add hl, de
  ld a, (w_bg_update_count)
  add low(w_bg_update_attrs)
  call .four_bytes
  xor a
  ldh (rSVBK), a
.queued:
  ld hl, w_bg_update_count
  ld a, (hl)
  add 4
  ld (hl), a
  ld a, (w_block_change_read_index)
  ld l, a
  ld h, high(w_block_change_ring)
  xor a
  ld (hl+), a
  ld (hl), a
  ld a, l
  inc a
  and $0F
  ld (w_block_change_read_index), a
  ret
; HL and the cell to its right (the column's low five bits advanced within
; the row) at DE; DE ends past them.
.two_addresses:
  ld a, h
  ld (de), a
  inc e
  ld a, l
  ld (de), a
  inc e
  ld a, h
  ld (de), a
  inc e
  ld a, l
  inc a
  and $1F
  ld b, a
  ld a, l
  and $E0
  or b
  ld (de), a
  inc e
  ret
; The four bytes at HL to C3 page offset A.
.four_bytes:
  ld e, a
  ld d, high(w_bg_map_updates)
  ld b, 4
.next_byte:
  ld a, (hl+)
  ld (de), a
  inc e
  dec b
  jr nz, .next_byte
  ret

  org $5AE5
fill_whole_view:
  save_stream_camera
.column:
  call $1331                  ; far call 0B:406F, a column at the stream camera
  ld de, w_bg_update_tiles
  call .copy_column
  ldh a, (h_kqv_flag)
  and a
  jr z, .next
  ld a, WRAM_BANK_BLOCK_ATTRIBUTES
  ldh (rSVBK), a
  ld a, 1
  ldh (rVBK), a
  ld de, w_bg_update_attrs
  call .copy_column
  xor a
  ldh (rSVBK), a
  ldh (rVBK), a
.next:
  next_stream_column
; The 23 bytes at DE down the column from w_stream_vram_addr, 9C00 wrapping
; to 9800.
.copy_column:
  ld a, (w_stream_vram_addr)
  ld h, a
  ld a, (w_stream_vram_addr + 1)
  ld l, a
  ld b, COLUMN_TILES
.next_tile:
  ld a, (de)
  inc de
  ld (hl), a
  ld a, l
  add $20
  ld l, a
  ld a, h
  adc 0
  cp $9C
  jr nz, .in_map
  ld a, $98
.in_map:
  ld h, a
  dec b
  jr nz, .next_tile
  ret

  org $5B82
spawn_whole_view:
  save_stream_camera
.column:
  call $1345                  ; far call 0B:43CD, the column's objects
  next_stream_column
