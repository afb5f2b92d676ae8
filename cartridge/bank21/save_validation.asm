; The validation of the save data at every start, before the main loop: with
; a block of this model the status copies are voted and the blocks checked,
; repaired and the newest loaded; a cartridge RAM that holds only the other
; model's save sends the game to game state 9 untouched.

; No usable save: status FF, with the vote's failure recorded as 8.
mark_no_usable_save macro
  ld a, $FF
  ld (w_save_status), a
  ld a, 8
  ld (w_save_vote_failed), a
  endm

  org $60B0
validate_saves_at_start:
  push_sram_bank
  select_sram_bank 0
  ld hl, SAVE_BLOCK_1
  call test_own_marker
  jp nc, .vote_status
  ld hl, SAVE_BLOCK_3
  call test_own_marker
  jp nc, .vote_status
  ld hl, SAVE_BLOCK_5
  call test_own_marker
  jp nc, .vote_status
  ld hl, SAVE_BLOCK_2
  call test_own_marker
  jr nc, .vote_status
  ld hl, SAVE_BLOCK_4
  call test_own_marker
  jr nc, .vote_status
  ld hl, SAVE_BLOCK_6
  call test_own_marker
  jr nc, .vote_status
; No block of this model: does any block hold a save at all?
  ld hl, SAVE_BLOCK_1 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  ld hl, SAVE_BLOCK_2 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  ld hl, SAVE_BLOCK_3 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  ld hl, SAVE_BLOCK_4 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  ld hl, SAVE_BLOCK_5 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  ld hl, SAVE_BLOCK_6 + SAVE_MARKER_SIZE
  call test_save_counter
  and a
  jr nz, .other_model
  jp .no_usable_save
.other_model:
  ld hl, SAVE_BLOCK_1
  call test_other_marker
  jr nc, .other_model_only
  ld hl, SAVE_BLOCK_3
  call test_other_marker
  jr nc, .other_model_only
  ld hl, SAVE_BLOCK_5
  call test_other_marker
  jr nc, .other_model_only
  ld hl, SAVE_BLOCK_2
  call test_other_marker
  jr nc, .other_model_only
  ld hl, SAVE_BLOCK_4
  call test_other_marker
  jr nc, .other_model_only
  ld hl, SAVE_BLOCK_6
  call test_other_marker
  jr nc, .other_model_only
  jp .no_usable_save
; The majority of the status copies s1, s2, s3 (B, C, A).
.vote_status:
  ld a, (s_save_status)
  ld b, a
  ld a, (SAVE_HEADER_COPY_2)
  ld c, a
  ld a, (SAVE_HEADER_COPY_3)
  cp b
  jp z, .third_agrees
  cp c
  jr z, .third_agrees
  ld a, b
  cp c
  jr z, .first_agrees
  mark_no_usable_save           ; three different copies
  jp .check_and_load
.third_agrees:
  ld (w_save_status), a
  jp .check_and_load
.first_agrees:
  ld a, b
  ld (w_save_status), a
  jp .check_and_load
.no_usable_save:
  mark_no_usable_save
  jr .check_and_load
.check_and_load:
  call verify_save_blocks
  call restore_newest_save
  pop_sram_bank
  ret
.other_model_only:
  pop_sram_bank
  ld a, 9
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret
