; The progress save at a level's end (sub-state 0x5A of game state 3, step 22
; of game state 16): the level's results go into the progress record, whose
; counter grows by one, and the record is written to both progress blocks
; under the journal, so that a power cut at any moment leaves at least one of
; them whole beside a checksum copy that matches it. Then the after-save
; screen is set up.

; The status copies' journal code, the marker and the record of a progress
; block, written at BLOCK.
write_progress_block macro status, block
  store_save_status status
  write_save_marker block
  ld hl, w_progress
  ld b, PROGRESS_RECORD_SIZE
  call copy_short
  endm

  org $4948
save_progress_record:
  call switch_lcd_off
; A level played again by its stage code changes none of the progress.
  ld a, (w_stage_code)
  cp $52
  jr z, .count_save
  call set_level_bit4
  call choose_successor_level
  call check_completion
  call set_alt_level_bit3
  ld a, (w_scene_select)
  and a
  jr z, .count_save
  ld a, (w_progress_mode)
  and a
  jr nz, .count_save
  ld a, 1
  ld (w_progress_mode), a
  ld a, 1
  ld (w_mode_change_flag), a
.count_save:
  call count_save
  push_sram_bank
  select_sram_bank 0
  write_progress_block $10, SAVE_BLOCK_1
  store_save_status $11
  ld hl, w_progress
  call sum_progress
  store_checksum_phases $10, CHECKSUM_1
  write_progress_block $20, SAVE_BLOCK_2
; Block 2 takes the sum that block 1's copies hold, kept in w_save_checksum.
  store_save_status $21
  ld a, (w_save_checksum)
  ld d, a
  ld (s_save_header + CHECKSUM_2), a
  ld a, (w_save_checksum + 1)
  ld e, a
  ld (s_save_header + CHECKSUM_2 + 1), a
  store_save_status $22
  store_checksum_copy SAVE_HEADER_COPY_2, CHECKSUM_2
  store_save_status $23
  store_checksum_copy SAVE_HEADER_COPY_3, CHECKSUM_2
  close_save_journal
  pop_sram_bank
; The after-save screen.
  call install_vblank_handler_21_66bb
  call load_screen_01_63c7
  xor a
  ld (w_level_load_flags), a
  ld a, $FF
  ld (w_map_level_choice), a
  ld a, 1
  ld (w_fade_active), a
  xor a
  ld (w_fade_step), a
  ld (w_step_timer), a
  ld a, 2
  ld (w_step_timer + 1), a
  call start_fade_in
  ld a, LCDC_SCREEN
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret
