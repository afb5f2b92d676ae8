; The save counter test, the vote over a checksum's three stored copies and
; the checksums of the level-in-progress record and of the two map regions.

; A = the OR of the four counter bytes at HL (zero: the block holds no save);
; HL ends on the last of them.
  org $5A0F
test_save_counter:
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  or b
  ld b, a
  ld a, (hl+)
  or b
  ld b, a
  ld a, (hl)
  or b
  ret

; Stores XH:XL in the first and third candidates (14 bytes).
store_first_and_third macro xh, xl
  ld a, xh
  ld (w_save_checksum), a
  ld (w_save_checksum3), a
  ld a, xl
  ld (w_save_checksum + 1), a
  ld (w_save_checksum3 + 1), a
  endm

; Stores YH:YL in the second candidate and returns (9 bytes).
store_second_and_return macro yh, yl
  ld a, yh
  ld (w_save_checksum2), a
  ld a, yl
  ld (w_save_checksum2 + 1), a
  ret
  endm

; Stores the candidates XH:XL, YH:YL, XH:XL (23 bytes).
store_majority macro xh, xl, yh, yl
  store_first_and_third xh, xl
  store_second_and_return yh, yl
  endm

; The vote over copies BC, DE and HL of one checksum: with two or three equal
; copies their value goes to w_save_checksum and w_save_checksum3 and the
; remaining copy to w_save_checksum2; three different copies go there in
; order. Copy 1 is tested against copy 2, then against copy 3, then copy 2
; against copy 3, each high byte first. BC, DE and HL are kept.
  org $5A1A
vote_checksum:
  ld a, b
  cp d
  jr nz, .first_differs_from_second
  ld a, c
  cp e
  jr nz, .first_differs_from_second
  ld a, b
  cp h
  jr nz, .first_equals_second
  ld a, c
  cp l
  jr nz, .first_equals_second
; All three equal.
  ld a, b
  ld (w_save_checksum), a
  ld (w_save_checksum2), a
  ld (w_save_checksum3), a
  ld a, c
  ld (w_save_checksum + 1), a
  ld (w_save_checksum2 + 1), a
  ld (w_save_checksum3 + 1), a
  ret
.first_differs_from_second:
  ld a, b
  cp h
  jr nz, .first_differs_from_third
  ld a, c
  cp l
  jp nz, .first_differs_from_third ; long form
  jp .first_equals_third
.first_differs_from_third:
  ld a, d
  cp h
  jr nz, .all_differ
  ld a, e
  cp l
  jp nz, .all_differ            ; long form
  store_majority d, e, b, c
.first_equals_second:
  store_majority b, c, h, l
.first_equals_third:
  store_first_and_third b, c
.second_is_copy_two:
  store_second_and_return d, e
; Copy 1 in the third and first words, copy 2 in the second through the
; section above, then copy 3 over the third word.
.all_differ:
  ld a, b
  ld (w_save_checksum3), a
  ld (w_save_checksum), a
  ld a, c
  ld (w_save_checksum3 + 1), a
  ld (w_save_checksum + 1), a
  call .second_is_copy_two
  ld a, h
  ld (w_save_checksum3), a
  ld a, l
  ld (w_save_checksum3 + 1), a
  ret

; DE = the checksum of a stored level-in-progress record at HL, 345 bytes;
; HL ends past it.
  org $5AB3
sum_stored_level_record:
  ld de, $0000
  ld b, EXTENDED_PROGRESS_SIZE
  call add_bytes_to_sum
  call add_bytes_to_sum         ; B = 0: the 256 bytes of the object slots
  ld b, OBJECT_SET_BYTES
  call add_bytes_to_sum
  ret

; DE plus the B bytes from HL on (B = 0: 256); HL ends past them, B = 0.
  org $5AC4
add_bytes_to_sum:
  add_byte_at_hl_to_de
  dec b
  jr nz, add_bytes_to_sum
  ret

; DE = the checksum of the level-in-progress record in WRAM: the extended
; progress record, the object slots and the object set's 20 bytes.
  org $5ACF
sum_level_record_in_wram:
  ld de, $0000
  ld hl, w_progress
  ld b, EXTENDED_PROGRESS_SIZE
  call add_bytes_to_sum
  ld hl, w_object_slots
  call add_bytes_to_sum         ; B = 0: 256 bytes
  ld hl, w_object_templates
  ld b, OBJECT_SET_BYTES
  call add_bytes_to_sum
  ret

; DE plus the COUNT bytes from START on.
add_bytes_from macro start, count
  ld hl, start
  ld bc, count
  add_byte_at_hl_to_de
  dec bc
  ld a, b
  or c
  jp nz, @ - 10                 ; to the next byte
  endm

; DE = the sum of a map region: A000-BFFF of bank FIRST_BANK, then 4096
; bytes of bank 2 from SECOND_START, each bank mapped around its bytes.
map_region_sum macro first_bank, second_start
  push_sram_bank
  select_sram_bank first_bank
  ld de, $0000
  add_bytes_from $A000, $2000
  pop_sram_bank
  push_sram_bank
  select_sram_bank 2
  add_bytes_from second_start, $1000
  pop_sram_bank
  ret
  endm

; The map area: bank 1 A000-BFFF, then bank 2 A000-AFFF.
  org $5AE9
sum_map_area:
  map_region_sum 1, $A000

; The map backup: bank 3 A000-BFFF, then bank 2 B000-BFFF.
  org $5B33
sum_map_backup:
  map_region_sum 3, $B000
