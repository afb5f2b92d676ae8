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

; The save counter, four bytes after a block's marker, most significant first.
SAVE_COUNTER equ SAVE_MARKER_SIZE

  org $5B7D
restore_newest_save:
  xor a
  ld (w_level_load_flags), a
  ld a, (w_save_valid_flags)
  and %00111111
  jr nz, newest_save_first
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
; The search for the newest block is unrolled: newest_save_I_against_J runs
; while block I is the newest found so far and block J is tested next. Block J
; takes over only when its bit is set and its counter is strictly greater, so
; equal counters keep the earlier block; after block 6 the newest is loaded.
; A comparison goes from the most significant byte down and leaves at the
; first that differs, or subtracts the counters from the least significant
; byte up; either shape suits the room each section has between the loads.
newest_save_first:
  ld a, (w_save_valid_flags)
  rrca
  jp c, newest_save_1_against_2
  rrca
  jp c, newest_save_2_against_3
  rrca
  jp c, newest_save_3_against_4
  rrca
  jp c, newest_save_4_against_5
  rrca
  jp c, newest_save_5_against_6
  jp load_saved_block_6
newest_save_1_against_2:
  ld a, (w_save_valid_flags)
  and %00000010
  jp z, newest_save_1_against_3
  ld de, SAVE_BLOCK_2 + SAVE_COUNTER
  ld hl, SAVE_BLOCK_1 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_3
  jp nz, newest_save_2_against_3
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_3
  jp nz, newest_save_2_against_3
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jr c, newest_save_1_against_3
  jp nz, newest_save_2_against_3
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_3
  jp nz, newest_save_2_against_3
  jp newest_save_1_against_3    ; to the very next section: fills room the fixed loads leave
newest_save_1_against_3:
  ld a, (w_save_valid_flags)
  bit 2, a
  jp z, newest_save_1_against_4
  ld a, (SAVE_BLOCK_1 + SAVE_COUNTER + 0)
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER + 0
  cp (hl)
  jp c, newest_save_3_against_4
  jr nz, newest_save_1_against_4
  ld a, (SAVE_BLOCK_1 + SAVE_COUNTER + 1)
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER + 1
  cp (hl)
  jp c, newest_save_3_against_4
  jp nz, newest_save_1_against_4
  ld a, (SAVE_BLOCK_1 + SAVE_COUNTER + 2)
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER + 2
  cp (hl)
  jp c, newest_save_3_against_4
  jp nz, newest_save_1_against_4
  ld a, (SAVE_BLOCK_1 + SAVE_COUNTER + 3)
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER + 3
  cp (hl)
  jp c, newest_save_3_against_4
  jp newest_save_1_against_4    ; to the very next section: fills room the fixed loads leave
newest_save_1_against_4:
  ld hl, w_save_valid_flags
  bit 3, (hl)
  jp z, newest_save_1_against_5
  ld hl, SAVE_BLOCK_1 + SAVE_COUNTER
  ld de, SAVE_BLOCK_4 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_5
  jp nz, newest_save_4_against_5
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp z, newest_save_1_against_5
  jp c, newest_save_1_against_5
  jp newest_save_4_against_5
load_saved_block_1:
  ld b, PROGRESS_RECORD_SIZE
  ld hl, SAVE_BLOCK_1 + SAVE_MARKER_SIZE
  ld de, w_progress
  call copy_short
  ld hl, w_level_load_flags
  set 0, (hl)
  ret
newest_save_2_against_6:
  ld a, (w_save_valid_flags)
  bit 5, a
  jp z, load_saved_block_2
  ld a, (SAVE_BLOCK_2 + SAVE_COUNTER + 0)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 0
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_2
  ld a, (SAVE_BLOCK_2 + SAVE_COUNTER + 1)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 1
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_2
  ld a, (SAVE_BLOCK_2 + SAVE_COUNTER + 2)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 2
  cp (hl)
  jp c, load_saved_block_6
  jr nz, load_saved_block_2
  ld a, (SAVE_BLOCK_2 + SAVE_COUNTER + 3)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 3
  cp (hl)
  jr nc, load_saved_block_2
  jp load_saved_block_6
load_saved_block_2:
  ld de, w_progress
  ld hl, SAVE_BLOCK_2 + SAVE_MARKER_SIZE
  ld b, PROGRESS_RECORD_SIZE
  call copy_short
  ld hl, w_level_load_flags
  set 1, (hl)
  ret
  org $5CC6
load_saved_block_3:
  ld hl, SAVE_BLOCK_3 + SAVE_MARKER_SIZE
  call load_level_record
  ld a, %00000100
  ld hl, w_level_load_flags
  or (hl)
  ld (hl), a
  ret
newest_save_1_against_5:
  ld a, (w_save_valid_flags)
  bit 4, a
  jp z, newest_save_1_against_6
  ld de, SAVE_BLOCK_5 + SAVE_COUNTER
  ld hl, SAVE_BLOCK_1 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_6
  jp nz, newest_save_5_against_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_6
  jp nz, newest_save_5_against_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_6
  jp nz, newest_save_5_against_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_1_against_6
  jp z, newest_save_1_against_6
  jp newest_save_5_against_6
newest_save_1_against_6:
  ld a, (w_save_valid_flags)
  and %00100000
  jp z, load_saved_block_1
  ld hl, SAVE_BLOCK_1 + SAVE_COUNTER
  ld de, SAVE_BLOCK_6 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jp c, load_saved_block_1
  jp nz, load_saved_block_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, load_saved_block_1
  jp nz, load_saved_block_6
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp c, load_saved_block_1
  jp nz, load_saved_block_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp z, load_saved_block_1
  jp c, load_saved_block_1
  jp load_saved_block_6
newest_save_2_against_3:
  ld de, SAVE_BLOCK_3 + SAVE_COUNTER
  ld hl, SAVE_BLOCK_2 + SAVE_COUNTER
  ld a, (w_save_valid_flags)
  bit 2, a
  jp z, newest_save_2_against_4
  ld a, (de)
  cp (hl)
  jr c, newest_save_2_against_4
  jr nz, newest_save_3_against_4
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp c, newest_save_2_against_4
  jr nz, newest_save_3_against_4
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, newest_save_2_against_4
  jp nz, newest_save_3_against_4
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp c, newest_save_2_against_4
  jr z, newest_save_2_against_4
  jr newest_save_3_against_4
newest_save_2_against_4:
  ld de, SAVE_BLOCK_4 + SAVE_COUNTER
  ld hl, SAVE_BLOCK_2 + SAVE_COUNTER
  ld a, (w_save_valid_flags)
  and %00001000
  jr z, newest_save_2_against_5
  ld a, (de)
  cp (hl)
  jr c, newest_save_2_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_2_against_5
  jp nz, newest_save_4_against_5
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jr c, newest_save_2_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_2_against_5
  jr z, newest_save_2_against_5
  jp newest_save_4_against_5
newest_save_2_against_5:
  ld hl, w_save_valid_flags
  bit 4, (hl)
  jp z, newest_save_2_against_6
  ld hl, SAVE_BLOCK_5 + SAVE_COUNTER + 3
  ld de, SAVE_BLOCK_2 + SAVE_COUNTER + 3
  ld a, (de)
  sub (hl)
  dec hl
  dec de
  ld a, (de)
  sbc (hl)
  dec de
  dec hl
  ld a, (de)
  sbc (hl)
  dec hl
  dec de
  ld a, (de)
  sbc (hl)
  jp nc, newest_save_2_against_6
  jp newest_save_5_against_6
newest_save_3_against_4:
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER
  ld de, SAVE_BLOCK_4 + SAVE_COUNTER
  ld a, (w_save_valid_flags)
  bit 3, a
  jr z, newest_save_3_against_5
  ld a, (de)
  cp (hl)
  jp c, newest_save_3_against_5
  jp nz, newest_save_4_against_5
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_5
  jp nz, newest_save_4_against_5
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_5
  jr z, newest_save_3_against_5
  jr newest_save_4_against_5
newest_save_3_against_5:
  ld hl, w_save_valid_flags
  bit 4, (hl)
  jr z, newest_save_3_against_6
  ld hl, SAVE_BLOCK_3 + SAVE_COUNTER
  ld de, SAVE_BLOCK_5 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jp c, newest_save_3_against_6
  jp nz, newest_save_5_against_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_6
  jp nz, newest_save_5_against_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_6
  jp nz, newest_save_5_against_6
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jr c, newest_save_3_against_6
  jp nz, newest_save_5_against_6
  jr newest_save_3_against_6    ; to the very next section: fills room the fixed loads leave
newest_save_3_against_6:
  ld a, (w_save_valid_flags)
  and %00100000
  jp z, load_saved_block_3
  ld a, (SAVE_BLOCK_3 + SAVE_COUNTER + 0)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 0
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_3
  ld a, (SAVE_BLOCK_3 + SAVE_COUNTER + 1)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 1
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_3
  ld a, (SAVE_BLOCK_3 + SAVE_COUNTER + 2)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 2
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_3
  ld a, (SAVE_BLOCK_3 + SAVE_COUNTER + 3)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 3
  cp (hl)
  jp c, load_saved_block_6
  jp load_saved_block_3
  org $5E66
load_saved_block_4:
  ld hl, SAVE_BLOCK_4 + SAVE_MARKER_SIZE
  call load_level_record
  mark_loaded_block 3
newest_save_4_against_5:
  ld hl, w_save_valid_flags
  bit 4, (hl)
  jp z, newest_save_4_against_6
  ld a, (SAVE_BLOCK_4 + SAVE_COUNTER + 0)
  ld hl, SAVE_BLOCK_5 + SAVE_COUNTER + 0
  cp (hl)
  jr c, newest_save_5_against_6
  jp nz, newest_save_4_against_6
  ld a, (SAVE_BLOCK_4 + SAVE_COUNTER + 1)
  ld hl, SAVE_BLOCK_5 + SAVE_COUNTER + 1
  cp (hl)
  jr c, newest_save_5_against_6
  jp nz, newest_save_4_against_6
  ld a, (SAVE_BLOCK_4 + SAVE_COUNTER + 2)
  ld hl, SAVE_BLOCK_5 + SAVE_COUNTER + 2
  cp (hl)
  jr c, newest_save_5_against_6
  jp nz, newest_save_4_against_6
  ld a, (SAVE_BLOCK_4 + SAVE_COUNTER + 3)
  ld hl, SAVE_BLOCK_5 + SAVE_COUNTER + 3
  cp (hl)
  jp c, newest_save_5_against_6
  jr newest_save_4_against_6    ; to the very next section: fills room the fixed loads leave
newest_save_4_against_6:
  ld hl, w_save_valid_flags
  bit 5, (hl)
  jp z, load_saved_block_4
  ld hl, SAVE_BLOCK_4 + SAVE_COUNTER
  ld de, SAVE_BLOCK_6 + SAVE_COUNTER
  ld a, (de)
  cp (hl)
  jr c, load_saved_block_4
  jr nz, load_saved_block_6
  inc hl
  inc de
  ld a, (de)
  cp (hl)
  jp c, load_saved_block_4
  jr nz, load_saved_block_6
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp c, load_saved_block_4
  jp nz, load_saved_block_6
  inc de
  inc hl
  ld a, (de)
  cp (hl)
  jp z, load_saved_block_4
  jp c, load_saved_block_4
  jp load_saved_block_6
  org $5EDE
load_saved_block_5:
  ld hl, SAVE_BLOCK_5 + SAVE_MARKER_SIZE
  call load_level_record
  call restore_map_area
  mark_loaded_block 4
newest_save_5_against_6:
  ld a, (w_save_valid_flags)
  bit 5, a
  jp z, load_saved_block_5
  ld a, (SAVE_BLOCK_5 + SAVE_COUNTER + 0)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 0
  cp (hl)
  jp c, load_saved_block_6
  jr nz, load_saved_block_5
  ld a, (SAVE_BLOCK_5 + SAVE_COUNTER + 1)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 1
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_5
  ld a, (SAVE_BLOCK_5 + SAVE_COUNTER + 2)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 2
  cp (hl)
  jp c, load_saved_block_6
  jp nz, load_saved_block_5
  ld a, (SAVE_BLOCK_5 + SAVE_COUNTER + 3)
  ld hl, SAVE_BLOCK_6 + SAVE_COUNTER + 3
  cp (hl)
  jr c, load_saved_block_6
  jr load_saved_block_5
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
