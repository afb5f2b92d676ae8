; The check and repair of the six save blocks and the two map regions at every
; start: w_save_valid_flags gets a bit for each block that carries this
; model's marker, matches a copy of its checksum (blocks 3-6 only beside a
; matching map region) and holds a non-zero counter; a failing block is
; rebuilt from the model's default record under its own journal step, and a
; region neither of whose blocks counts is zeroed.

; Votes the three copies of the checksum at header offset OFFSET.
vote_stored_checksum macro offset
  ld a, (s_save_header + offset)
  ld b, a
  ld a, (s_save_header + offset + 1)
  ld c, a
  ld a, (SAVE_HEADER_COPY_2 + offset)
  ld d, a
  ld a, (SAVE_HEADER_COPY_2 + offset + 1)
  ld e, a
  ld a, (SAVE_HEADER_COPY_3 + offset)
  ld h, a
  ld a, (SAVE_HEADER_COPY_3 + offset + 1)
  ld l, a
  call vote_checksum
  endm

; Jumps to MATCHED when DE equals one of the three candidates, tried in
; order, each high byte first, and to NO_MATCH with FAIL_JUMP (jr or jp)
; otherwise. The check of each block or region takes one of the forms below,
; whose bytes keep its entries where they lie.
match_candidates macro matched, no_match, fail_jump
  ld a, (w_save_checksum)
  cp d
  jp nz, @ + 10                 ; to the second candidate
  ld a, (w_save_checksum + 1)
  cp e
  jp z, matched
  ld a, (w_save_checksum2)
  cp d
  jp nz, @ + 10                 ; to the third candidate
  ld a, (w_save_checksum2 + 1)
  cp e
  jp z, matched
  ld a, (w_save_checksum3)
  cp d
  fail_jump nz, no_match
  ld a, (w_save_checksum3 + 1)
  cp e
  fail_jump nz, no_match
matched:
  endm

; Compares the candidate byte at ADDRESS with REG and jumps with JUMP (jr or
; jp) on CONDITION to TARGET: the byte read directly, or through HL, a byte
; longer, where a check keeps its entries where they lie that way.
compare_candidate_byte macro address, reg, jump, condition, target
  ld a, (address)
  cp reg
  jump condition, target
  endm

compare_candidate_byte_through_hl macro address, reg, jump, condition, target
  ld hl, address
  ld a, (hl)
  cp reg
  jump condition, target
  endm

; The three candidates as above, the second's low byte read through HL.
match_candidates_second_low_through_hl macro matched, no_match, fail_jump
  compare_candidate_byte w_save_checksum, d, jr, nz, @ + 9                  ; to the second candidate
  compare_candidate_byte w_save_checksum + 1, e, jp, z, matched
  compare_candidate_byte w_save_checksum2, d, jp, nz, @ + 11                ; to the third candidate
  compare_candidate_byte_through_hl w_save_checksum2 + 1, e, jp, z, matched
  compare_candidate_byte w_save_checksum3, d, fail_jump, nz, no_match
  compare_candidate_byte w_save_checksum3 + 1, e, fail_jump, nz, no_match
matched:
  endm

; The same with the first candidate's low byte read through HL.
match_candidates_first_low_through_hl macro matched, no_match, fail_jump
  compare_candidate_byte w_save_checksum, d, jp, nz, @ + 10                 ; to the second candidate
  compare_candidate_byte_through_hl w_save_checksum + 1, e, jr, z, matched
  compare_candidate_byte w_save_checksum2, d, jp, nz, @ + 10                ; to the third candidate
  compare_candidate_byte w_save_checksum2 + 1, e, jp, z, matched
  compare_candidate_byte w_save_checksum3, d, fail_jump, nz, no_match
  compare_candidate_byte w_save_checksum3 + 1, e, fail_jump, nz, no_match
matched:
  endm

; The same with HL stepping over the bytes of the first two candidates, the
; third's read through HL.
match_candidates_stepping_hl macro matched, no_match, fail_jump
  ld hl, w_save_checksum
  ld a, (hl+)
  cp d
  jr nz, @ + 6                  ; to the second candidate, HL at the first's low byte
  ld a, (hl)
  cp e
  jr z, matched
  inc hl
  ld a, (hl)
  cp d
  jp nz, @ + 9                  ; to the third candidate
  inc hl
  ld a, (hl)
  cp e
  jp z, matched
  compare_candidate_byte_through_hl w_save_checksum3, d, fail_jump, nz, no_match
  compare_candidate_byte_through_hl w_save_checksum3 + 1, e, fail_jump, nz, no_match
matched:
  endm

; Sets bit FLAG_BIT of w_save_valid_flags unless the counter of BLOCK is zero.
count_block_unless_empty macro block, flag_bit
  ld hl, block + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jp z, @ + 8                   ; past the set
  ld hl, w_save_valid_flags
  set flag_bit, (hl)
  endm

; The bit FLAG_BIT set in A: by set, or by an or where the flags are set
; again before use (its bytes decode in step from the jump before them).
set_flag_bit_of_a macro flag_bit
  set flag_bit, a
  endm

or_flag_bit_into_a macro flag_bit
  or 1 << flag_bit
  endm

; The same for a level-in-progress block, with SKIP_JUMP (jr or jp) to EMPTY
; and the bit set by SET_BIT (one of the two above).
count_level_block_unless_empty macro block, flag_bit, skip_jump, empty, set_bit
  ld hl, block + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  skip_jump z, empty
  ld a, (w_save_valid_flags)
  set_bit flag_bit
  ld (w_save_valid_flags), a
empty:
  endm

; The check of BLOCK (checksum at OFFSET, record summed by SUM) up to its
; counter: a jump to FAILS when its marker (with MARKER_JUMP) or its sum (with
; SUM_JUMP, compared by COMPARE, one of the forms above) fails; MATCHED is the
; label after the sum's test.
check_block macro block, offset, sum, fails, marker_jump, sum_jump, matched, compare
  ld hl, block
  call test_own_marker
  marker_jump c, fails
  vote_stored_checksum offset
  ld hl, block + SAVE_MARKER_SIZE
  call sum
  compare matched, fails, sum_jump
  endm

; HL = the model's default save record; NQV (a label after it) is taken
; with JUMP (jr or jp).
default_record_to_hl macro jump, nqv
  ldh a, (h_kqv_flag)
  and a
  ld hl, default_save_record_nqv
  jump z, nqv
  ld hl, default_save_record_kqv
nqv:
  endm

; The same with the NQV address loaded before the model's test and a jr.
default_record_to_hl_nqv_first macro nqv
  ld hl, default_save_record_nqv
  ldh a, (h_kqv_flag)
  and a
  jr z, nqv
  ld hl, default_save_record_kqv
nqv:
  endm

; Phases 1-3 and the close of a rebuild's journal step STEP: the record of
; BLOCK summed by SUM into the three copies at OFFSET, and copy 1's value
; into w_save_checksum.
store_rebuilt_checksum macro step, block, offset, sum
  store_save_status step + 1
  ld hl, block + SAVE_MARKER_SIZE
  call sum
  store_checksum_phases step, offset
  close_save_journal
  endm

; A progress block from the default record's marker and 51 record bytes;
; the copy's DE and B are loaded before the journal step opens.
rebuild_progress_block macro step, block, offset, nqv
  ld de, block
  ld b, DEFAULT_PROGRESS_BLOCK
  store_save_status step
  default_record_to_hl_nqv_first nqv
  call copy_short
  store_rebuilt_checksum step, block, offset, sum_progress_record
  endm

; The opening of a level-in-progress block's rebuild: its journal step
; STEP, HL the default record, DE and B the copy's; blocks 3 and 4 load DE
; and B first, blocks 5 and 6 last, which keeps their bytes where they lie.
level_rebuild_copy_first macro step, block, nqv
  ld de, block
  ld b, DEFAULT_LEVEL_BLOCK
  store_save_status step
  default_record_to_hl jp, nqv
  endm

level_rebuild_copy_last macro step, block, nqv
  store_save_status step
  default_record_to_hl jp, nqv
  ld de, block
  ld b, DEFAULT_LEVEL_BLOCK
  endm

; A level-in-progress block from the default record's marker and 69 record
; bytes, then 276 zero bytes, opened by OPENING (one of the two above).
rebuild_level_block macro opening, step, block, offset, nqv
  opening step, block, nqv
  call copy_short
  ld h, d
  ld l, e
  xor a
  call fill_short               ; B = 0: 256 bytes
  ld b, OBJECT_SET_BYTES
  call fill_short
  store_rebuilt_checksum step, block, offset, sum_stored_level_record
  endm

; Rebuilds a level-in-progress block (opened by OPENING) unless its bit
; FLAG_BIT is set; NQV and DONE are labels inside and after it.
rebuild_level_block_unless_counted macro opening, flag_bit, step, block, offset, nqv, done
  ld a, (w_save_valid_flags)
  bit flag_bit, a
  jp nz, done
  rebuild_level_block opening, step, block, offset, nqv
done:
  endm

; Map cartridge-RAM bank 0 again after a zeroing: by a load of 0, or a byte
; shorter by clearing A with xor where the flags are set again before use.
remap_sram_bank_0 macro
  select_sram_bank 0
  endm

remap_sram_bank_0_by_xor macro
  xor a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  endm

; Zeroes COUNT bytes from START in cartridge-RAM bank BANK, then maps bank 0
; with REMAP (one of the two above).
zero_banked_bytes macro bank, start, count, remap
  select_sram_bank bank
  ld hl, start
  ld bc, count
  xor a
  call fill_bytes
  remap
  endm

; The same with the fill's address and count loaded between the bank's value
; and its mapping, which moves the bytes on without changing the effect.
zero_banked_bytes_filled_inside macro bank, start, count, remap
  ld a, bank
  ld hl, start
  ld bc, count
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  xor a
  call fill_bytes
  remap
  endm

; Sets bit FLAG_BIT of w_save_valid_flags in place, or through A (3 bytes
; longer).
set_valid_flag macro flag_bit
  ld hl, w_save_valid_flags
  set flag_bit, (hl)
  endm

set_valid_flag_through_a macro flag_bit
  ld a, (w_save_valid_flags)
  set flag_bit, a
  ld (w_save_valid_flags), a
  endm

; The region check: the vote of the checksum at OFFSET, skipped to
; NOT_SAVED when it gives 0000, then the region summed by SUM and compared by
; COMPARE; its bit FLAG_BIT set by SET_FLAG (one of the two above). MATCHED is
; the label after the sum's test.
check_map_region macro offset, sum, flag_bit, not_saved, matched, compare, set_flag
  vote_stored_checksum offset
  ld a, (w_save_checksum)
  ld b, a
  ld a, (w_save_checksum + 1)
  or b
  jp z, not_saved
  call sum
  compare matched, not_saved, jp
  set_flag flag_bit
  endm

  org $52E7
verify_save_blocks:
  xor a
  ld (w_save_valid_flags), a
  check_block SAVE_BLOCK_1, CHECKSUM_1, sum_progress_record, .rebuild_block_1, jr, jr, .block_1_matched, match_candidates_second_low_through_hl
  count_block_unless_empty SAVE_BLOCK_1, 0
  jp .block_2
.rebuild_block_1:
  rebuild_progress_block $10, SAVE_BLOCK_1, CHECKSUM_1, .block_1_nqv
.block_2:
  check_block SAVE_BLOCK_2, CHECKSUM_2, sum_progress_record, .rebuild_block_2, jr, jr, .block_2_matched, match_candidates_second_low_through_hl
  count_block_unless_empty SAVE_BLOCK_2, 1
  jp .map_area
.rebuild_block_2:
  rebuild_progress_block $20, SAVE_BLOCK_2, CHECKSUM_2, .block_2_nqv
.map_area:
  check_map_region CHECKSUM_MAP_AREA, sum_map_area, 6, .rebuild_blocks_3_and_4, .map_area_matched, match_candidates_stepping_hl, set_valid_flag_through_a
  check_block SAVE_BLOCK_3, CHECKSUM_3, sum_stored_level_record, .block_4, jr, jp, .block_3_matched, match_candidates
  count_level_block_unless_empty SAVE_BLOCK_3, 2, jr, .block_3_empty, or_flag_bit_into_a
  jp .block_4
.block_4:
  check_block SAVE_BLOCK_4, CHECKSUM_4, sum_stored_level_record, .rebuild_blocks_3_and_4, jr, jr, .block_4_matched, match_candidates
  count_level_block_unless_empty SAVE_BLOCK_4, 3, jp, .block_4_empty, set_flag_bit_of_a
.rebuild_blocks_3_and_4:
  rebuild_level_block_unless_counted level_rebuild_copy_first, 2, $30, SAVE_BLOCK_3, CHECKSUM_3, .block_3_nqv, .block_3_kept
  rebuild_level_block_unless_counted level_rebuild_copy_first, 3, $50, SAVE_BLOCK_4, CHECKSUM_4, .block_4_nqv, .block_4_kept
  ld a, (w_save_valid_flags)
  bit 2, a
  jp nz, .map_backup
  bit 3, a
  jr nz, .map_backup
  store_save_status $40
  zero_banked_bytes_filled_inside 1, $A000, $2000, remap_sram_bank_0
  zero_banked_bytes 2, $A000, $1000, remap_sram_bank_0_by_xor
  close_save_journal
.map_backup:
  check_map_region CHECKSUM_MAP_BACKUP, sum_map_backup, 7, .rebuild_blocks_5_and_6, .map_backup_matched, match_candidates, set_valid_flag
  check_block SAVE_BLOCK_5, CHECKSUM_5, sum_stored_level_record, .block_6, jr, jr, .block_5_matched, match_candidates_first_low_through_hl
  count_level_block_unless_empty SAVE_BLOCK_5, 4, jr, .block_5_empty, set_flag_bit_of_a
  jp .block_6
.block_6:
  check_block SAVE_BLOCK_6, CHECKSUM_6, sum_stored_level_record, .rebuild_blocks_5_and_6, jr, jr, .block_6_matched, match_candidates
  count_level_block_unless_empty SAVE_BLOCK_6, 5, jp, .block_6_empty, set_flag_bit_of_a
.rebuild_blocks_5_and_6:
  rebuild_level_block_unless_counted level_rebuild_copy_last, 4, $60, SAVE_BLOCK_5, CHECKSUM_5, .block_5_nqv, .block_5_kept
  rebuild_level_block_unless_counted level_rebuild_copy_last, 5, $80, SAVE_BLOCK_6, CHECKSUM_6, .block_6_nqv, .block_6_kept
  ld a, (w_save_valid_flags)
  bit 4, a
  ret nz
  bit 5, a
  ret nz
  store_save_status $70
  zero_banked_bytes 3, $A000, $2000, remap_sram_bank_0_by_xor
  zero_banked_bytes 2, $B000, $1000, remap_sram_bank_0
  close_save_journal
  ret                           ; the two bytes before the default records stay zero
