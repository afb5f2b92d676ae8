; The copies between the map area (bank 1 A000-BFFF, bank 2 A000-AFFF) and
; its backup (bank 3 A000-BFFF, bank 2 B000-BFFF), each journaled under its
; status code. Every byte of the banks 1 and 3 halves goes through its own
; four bank switches, so the entry bank is mapped between any two bytes.

; The copy under STATUS: bank 2 PART_FROM to PART_TO (4096 bytes), then
; A000-BFFF of bank FROM_BANK to TO_BANK.
copy_map_region macro status, part_from, part_to, from_bank, to_bank
  store_save_status status
  push_sram_bank
  select_sram_bank 2
  ld hl, part_from
  ld de, part_to
  ld bc, $1000
  call copy_bytes
  pop_sram_bank
  ld hl, $A000
  ld bc, $2000
.next_byte:
  push_sram_bank
  select_sram_bank from_bank
  ld e, (hl)
  push_sram_bank
  select_sram_bank to_bank
  ld (hl), e
  pop_sram_bank
  pop_sram_bank
  inc hl
  dec bc
  ld a, b
  or c
  jr nz, .next_byte
  store_save_status 0
  ret
  endm

; The backup back into the map area.
  org $5F4C
restore_map_area:
  copy_map_region $40, $B000, $A000, 3, 1

; The map area into its backup.
  org $5FAD
back_up_map_area:
  copy_map_region $70, $A000, $B000, 1, 3
