; The steps around the menu: the timed exits after a refused fee (step 16)
; and after B (step 28), the end of the save sequence after a game (steps 25
; and 27) and the second screen (steps 33 and 35).

; Step 16: the menu stays with record 5 flashing for 256 frames, then the
; state is left.
  org $4F32
fee_refused_step:
  call draw_menu_records
  call flash_s16_menu_record_5
  call end_sprite_frame
  ld hl, w_step_timer
  inc (hl)
  ret nz
  jp leave_level_to_map

; Step 25: sound off and the reset lock lifted; a fade-out next.
  org $4F58
save_sequence_end:
  ld a, 1
  ld (w_fade_active), a
  xor a
  ld (w_soft_reset_lock), a
  call stop_all_sound
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 27: the border transfers, then the menu set-up again.
  org $4F69
back_to_menu_set_up:
  call send_xqv_border_35
  ld a, 1
  ld (w_game_substate), a
  ret

; Step 28: the menu stays for 64 frames, then the state is left.
  org $4F72
menu_left_step:
  call draw_menu_records
  call end_sprite_frame
  ld hl, w_step_timer
  dec (hl)
  ret nz
  jp leave_level_to_map

; Step 33: the second screen, with the standard VBlank handler.
  org $4F95
second_screen_set_up:
  call switch_lcd_off
  call clear_work_area
  di
  call install_standard_vblank_handler
  call disable_stat_handler
  ei
  call clear_shadow_oam
  ld a, $3F
  ld (w_load_bank), a
  ld hl, $64AE
  ld bc, $8000
  call decode_run_length_from_bank
  call set_up_screen_3f_6485
  xor a
  ldh (rSCY), a
  ldh (h_scroll_y), a
  ldh (rSCX), a
  ldh (h_scroll_x), a
  call set_screen_fade_targets
  ldh a, (h_xqv_flag)
  and a
  jr z, .no_xqv
  ld a, $1B
  call xqv_packet
.no_xqv:
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld a, 1
  ld (w_fade_active), a
  call restart_level_song
; The end of the screens' set-ups: the fade started, the LCD on, the next
; step (a fade-in).
start_screen_fade:
  xor a
  ld (w_fade_step), a
  call start_fade_in
  ld a, LCDC_SCREEN_ON
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 35: A, B or Start newly pressed: sound off, back to step 0.
  org $4FFB
second_screen_wait:
  ld a, (w_joy_pressed)
  and $0B
  ret z
  call stop_all_sound
  xor a
  ld (w_game_substate), a
  ret
