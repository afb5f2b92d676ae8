; The save of a level in progress (step 18 of game state 5, after the saving
; screen): the extended progress record, the object slots and the object
; set's bytes go into the four level-in-progress blocks, and the level map
; into its backup, each piece under the journal and followed by its checksum
; copies one by one; a start after a power cut at any moment finds the newest
; block that still counts. Then the after-save screen is set up.


; The level-in-progress record from WRAM to DE: the extended progress record,
; the object slots and the object set's 20 bytes (22 bytes).
copy_level_record_to_de macro
  ld b, EXTENDED_PROGRESS_SIZE
  ld hl, w_progress
  call copy_short
  ld hl, w_object_slots
  call copy_short               ; B = 0: 256 bytes
  ld hl, w_object_templates
  ld b, OBJECT_SET_BYTES
  call copy_short
  endm

; Block BLOCK's marker and record under journal code STATUS.
write_level_block macro status, block
  store_save_status status
  write_save_marker block
  copy_level_record_to_de
  endm

; The last block, in a shape of its own that keeps each block's instructions
; where the game's units resume them: each model's marker path steps past its
; last byte, the record's source is loaded before its length, and the slots'
; 256 bytes are counted out.
write_last_level_block macro status, block
  store_save_status status
  ld de, block
  ldh a, (h_kqv_flag)
  and a
  jr nz, @ + 20                 ; to the colour model's bytes
  put_marker_byte NQV_MARKER_0
  put_marker_byte NQV_MARKER_1
  put_marker_byte NQV_MARKER_2
  put_marker_byte NQV_MARKER_3
  jr @ + 18                     ; past the colour model's bytes
  put_marker_byte KQV_MARKER_0
  put_marker_byte KQV_MARKER_1
  put_marker_byte KQV_MARKER_2
  put_marker_byte KQV_MARKER_3
  ld hl, w_progress
  ld b, EXTENDED_PROGRESS_SIZE
  call copy_short
  ld hl, w_object_slots
  ld b, 0
  call copy_short
  ld b, OBJECT_SET_BYTES
  call copy_short               ; HL is past the slots: the object set
  endm

; The record's sum, computed again from WRAM, for the block of STATUS.
record_checksum macro status, offset
  store_save_status status + 1
  call sum_level_record_in_wram
  store_checksum_phases status, offset
  endm

  org $4E34
save_level_in_progress:
  call switch_lcd_off
  call count_progress
  push_sram_bank
  select_sram_bank 0
  write_level_block $30, SAVE_BLOCK_3
  record_checksum $30, CHECKSUM_3
; The map area as the level left it.
  store_save_status $41
  call sum_map_area
  store_checksum_phases $40, CHECKSUM_MAP_AREA
  write_level_block $50, SAVE_BLOCK_4
  record_checksum $50, CHECKSUM_4
  write_level_block $60, SAVE_BLOCK_5
  record_checksum $60, CHECKSUM_5
  call back_up_map_area         ; under 70, closed with 00
  store_save_status $71
  call sum_map_backup
  store_checksum_phases $70, CHECKSUM_MAP_BACKUP
  write_last_level_block $80, SAVE_BLOCK_6
  record_checksum $80, CHECKSUM_6
  close_save_journal
  ld (w_soft_reset_lock), a
  pop_sram_bank
; The after-save screen.
  call install_palette_step_vblank_handler
  call load_screen_01_63c7
  call start_fade_in
  ld a, LCDC_SCREEN
  ldh (rLCDC), a
  ld a, 1
  ld (w_fade_active), a
  xor a
  ld (w_fade_step), a
  ld (w_step_timer), a
  ld a, 2
  ld (w_step_timer + 1), a
  ld hl, w_game_substate
  inc (hl)
  ret
