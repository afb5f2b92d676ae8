; The level map in cartridge RAM banks 1-3: block row r at page A0 + r mod 32
; of bank 1 + r div 32, block codes from offset 0, the object map (one byte per
; pair of columns) from offset B0. Unpacking from the run-length streams in ROM,
; and the conversions between positions, map addresses and background-map
; addresses.
;
; A stream is a list of control bytes: 0 ends it, 1-7F repeats the next byte
; that many times, 80 + n copies the next n bytes (80: 256 bytes). Runs continue
; across rows and banks.

; Unpacks the block map from HL (the mapped ROM bank) into A000 on of the
; selected cartridge-RAM bank, w_map_width blocks per row. Returns HL past the
; end byte, DE at the next write position, the last bank written selected.
  org $2249
unpack_block_map:
  ld a, (w_map_width)
  ld c, a
  ld de, $A000
.control:
  ld a, (hl+)
  and a
  ret z
  bit 7, a
  jr nz, .literal
  ld b, a
  ld a, (hl+)
  ld (w_rle_run_value), a
.run:
  ld a, (w_rle_run_value)
  ld (de), a
  inc de
  ld a, e
  cp c
  jr nz, .run_counted
  ld e, 0
  inc d
  ld a, d
  cp $C0
  jr nz, .run_counted
  ld d, $A0
  ld a, (h_sram_bank)
  inc a
  ld (h_sram_bank), a
  ld (RAM_BANK), a
.run_counted:
  dec b
  jr nz, .run
  jr .control
.literal:
  and $7F
  ld b, a
.copy:
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, e
  cp c
  jr nz, .copy_counted
  ld e, 0
  inc d
  ld a, d
  cp $C0
  jr nz, .copy_counted
  ld d, $A0
  ld a, (h_sram_bank)
  inc a
  ld (h_sram_bank), a
  ld (RAM_BANK), a
.copy_counted:
  dec b
  jr nz, .copy
  jr .control

; Unpacks the object map the same way into offsets B0 on of each row,
; w_map_width / 2 bytes per row.
  org $22A1
unpack_object_map:
  ld a, (w_map_width)
  rrca
  and $7F
  add $AF                     ; the row's last offset
  ld c, a
  ld de, $A0B0
.control:
  ld a, (hl+)
  and a
  ret z
  bit 7, a
  jr nz, .literal
  ld b, a
  ld a, (hl+)
  ld (w_rle_run_value), a
.run:
  ld a, (w_rle_run_value)
  ld (de), a
  ld a, e
  cp c
  jr nz, .run_in_row
  ld e, $B0
  inc d
  ld a, d
  cp $C0
  jr nz, .run_counted
  ld d, $A0
  ldh a, (h_sram_bank)
  inc a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  jr .run_counted
.run_in_row:
  inc de
.run_counted:
  dec b
  jr nz, .run
  jr .control
.literal:
  and $7F
  ld b, a
.copy:
  ld a, (hl+)
  ld (de), a
  ld a, e
  cp c
  jr nz, .copy_in_row
  ld e, $B0
  inc d
  ld a, d
  cp $C0
  jr nz, .copy_counted
  ld d, $A0
  ldh a, (h_sram_bank)
  inc a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  jr .copy_counted
.copy_in_row:
  inc de
.copy_counted:
  dec b
  jr nz, .copy
  jr .control

; The background-map address of the upper-left tile of the block at the map
; address HL: the map shows a window of 16 x 16 blocks that wraps around the
; level. Also in w_block_bg_addr. Returns DE = the row's offset in the map.
  org $22FE
block_bg_address:
  ld a, h
  sub $A0
  ld e, a
  ld d, 0
  sla e
  rl d
  sla e
  rl d
  sla e
  rl d
  sla e
  rl d
  sla e
  rl d
  sla e
  rl d
  ld a, d
  and 3
  ld d, a
  ld a, l
  and $0F
  add a, a
  ld l, a
  ld h, $98
  add hl, de
  ld a, h
  ld (w_block_bg_addr), a
  ld a, l
  ld (w_block_bg_addr + 1), a
  ret

; Queues a change of the block at map address HL (in bank w_query_sram_bank)
; for the background: the ring holds eight (page unfolded over the banks,
; column) entries and never reports a full ring.
  org $2331
queue_block_change:
  ld a, (w_query_sram_bank)
  dec a
  and 7
  swap a
  add a, a                    ; (bank - 1) * 32 mod 256
  add h
  ld b, a
  ld c, l
  ld hl, w_block_change_ring
  ld a, (w_block_change_index)
  ld e, a
  ld d, 0
  add hl, de
  ld (hl), b
  inc hl
  ld (hl), c
  ld a, e
  add 2
  and $0F
  ld (w_block_change_index), a
  ret

; The map address of the position record at HL (Y high, Y low, X high, X low),
; folded into a page A0-BF and a bank 1-3: HL = (page, column), A = the page,
; B = the bank, D = X high; also in w_query_map_addr and w_query_sram_bank.
; Only rows 0-95 fold correctly.
  org $2353
position_map_address:
  ld a, (hl+)
  and $0F
  swap a
  ld b, a
  ld a, (hl+)
  swap a
  and $0F
  or b
  add $A0
  ld b, 1
  cp $C0
  jr c, .folded
  inc b
  sub $20
  cp $C0
  jr c, .folded
  inc b
  sub $20
.folded:
  ld (w_query_map_addr), a
  ld e, a
  ld a, b
  ld (w_query_sram_bank), a
  ld a, (hl+)
  ld d, a
  and $0F
  swap a
  ld c, a
  ld a, (hl)
  swap a
  and $0F
  or c
  ld (w_query_map_addr + 1), a
  ld l, a
  ld h, e
  ld a, h
  ret

; The object-map address of the position record at HL, page unfolded:
; HL = (A0 + row, B0 + column / 2), B = 1 for an even column, else 0; also in
; w_object_map_addr and w_object_map_even.
  org $2391
position_object_map_address:
  ld a, (hl+)
  and $0F
  swap a
  ld b, a
  ld a, (hl+)
  swap a
  and $0F
  or b
  add $A0
  ld (w_object_map_addr), a
  ld e, a
  ld a, (hl+)
  and $0F
  swap a
  ld b, a
  ld a, (hl)
  swap a
  and $0F
  or b
  ld b, 0
  srl a
  jr c, .odd
  inc b
.odd:
  add $B0
  ld (w_object_map_addr + 1), a
  ld l, a
  ld h, e
  ld a, b
  ld (w_object_map_even), a
  ret
