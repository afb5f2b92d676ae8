; The restore of the newest save at every start: of the blocks whose bit
; w_save_valid_flags sets, the one with the greatest counter (the first in
; block order among equal ones) is loaded into WRAM, blocks 5 and 6 with the
; map area restored from its backup, and its bit goes to w_level_load_flags;
; without one the model's default progress is loaded and the object slots
; emptied.

; Sets bit BIT of w_level_load_flags for the block just loaded and returns.
mark_loaded_block macro bit
  ld hl, w_level_load_flags
  set bit, (hl)
  ret
  endm

; The progress record of the block at BLOCK into WRAM, its bit BIT marked.
load_progress_block macro block, bit
  ld hl, block + SAVE_MARKER_SIZE
  ld de, w_progress
  ld b, PROGRESS_RECORD_SIZE
  call copy_short
  mark_loaded_block bit
  endm

  org $5B7D
restore_newest_save:
  xor a
  ld (w_level_load_flags), a
  ld a, (w_save_valid_flags)
  and %00111111
  jr nz, .newest_block
  ld b, EXTENDED_PROGRESS_SIZE
  ldh a, (h_kqv_flag)
  and a
  ld hl, default_progress_nqv
  jr z, .load_defaults
  ld hl, default_progress_kqv
.load_defaults:
  ld de, w_progress
  call copy_short
  ld hl, w_object_slots
  xor a
  call fill_short               ; B = 0: the 256 bytes of the slots
  ld b, OBJECT_SET_BYTES
  call fill_short
  ret
; C = the bit of the newest block, B = the bit of the block tested.
.newest_block:
  ld c, 0
  ld b, 1
.test_block:
  ld a, (w_save_valid_flags)
  and b
  jr z, .next_block
  ld a, c
  and a
  jr z, .take_block
  push bc
  call newer_than_candidate
  pop bc
  jr nc, .next_block
.take_block:
  ld c, b
.next_block:
  sla b
  bit 6, b
  jr z, .test_block
  bit 0, c
  jr nz, .load_block_1
  bit 1, c
  jr nz, .load_block_2
  bit 2, c
  jp nz, load_saved_block_3
  bit 3, c
  jp nz, load_saved_block_4
  bit 4, c
  jp nz, load_saved_block_5
  jp load_saved_block_6
.load_block_1:
  load_progress_block SAVE_BLOCK_1, 0
.load_block_2:
  load_progress_block SAVE_BLOCK_2, 1

; Carry set when the counter of the block of bit B is greater than that of
; the block of bit C, compared from the most significant byte.
newer_than_candidate:
  ld a, b
  call block_of_bit
  ld d, h
  ld e, l
  ld a, c
  call block_of_bit
  inc de
  inc de
  inc de
  inc de
  inc hl
  inc hl
  inc hl
  inc hl
  ld b, 4
.compare_byte:
  ld a, (de)
  ld c, a
  ld a, (hl+)
  inc de
  cp c
  ret nz                        ; carry: the candidate's byte is the lower
  dec b
  jr nz, .compare_byte
  and a                         ; equal counters keep the candidate
  ret

; HL = the address of the block whose bit is A (one bit, 0-5).
block_of_bit:
  ld hl, save_blocks_in_block_order
.find:
  srl a
  jr c, .found
  inc hl
  inc hl
  jr .find
.found:
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ret

save_blocks_in_block_order:
  dw SAVE_BLOCK_1, SAVE_BLOCK_2, SAVE_BLOCK_3, SAVE_BLOCK_4, SAVE_BLOCK_5, SAVE_BLOCK_6

; Each level-in-progress block's load stands where the game calls the record
; load for it; blocks 5 and 6 bring the map area back from its backup.
  org $5CC6
load_saved_block_3:
  ld hl, SAVE_BLOCK_3 + SAVE_MARKER_SIZE
  call load_level_record
  mark_loaded_block 2
  org $5E66
load_saved_block_4:
  ld hl, SAVE_BLOCK_4 + SAVE_MARKER_SIZE
  call load_level_record
  mark_loaded_block 3
  org $5EDE
load_saved_block_5:
  ld hl, SAVE_BLOCK_5 + SAVE_MARKER_SIZE
  call load_level_record
  call restore_map_area
  mark_loaded_block 4
  org $5F26
load_saved_block_6:
  ld hl, SAVE_BLOCK_6 + SAVE_MARKER_SIZE
  call load_level_record
  call restore_map_area
  mark_loaded_block 5

; The stored level-in-progress record at HL into WRAM: 69 bytes to the
; extended progress record, 256 to the object slots, 20 to the object set's
; bytes. Returns HL past the record.
  org $5F35
load_level_record:
  ld b, EXTENDED_PROGRESS_SIZE
  ld de, w_progress
  call copy_short
  ld de, w_object_slots
  call copy_short               ; B = 0: 256 bytes
  ld de, w_object_templates
  ld b, OBJECT_SET_BYTES
  call copy_short
  ret
