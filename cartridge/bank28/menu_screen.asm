; The menu screen of game state 16: its set-up (step 1), the menu with its
; three rows (step 3: leave, the second screen, a game for a fee of 100) and
; the tally that counts the fee off w_bcd_counter6 (step 4).

MENU_RECORD_4_Y equ w_scene_sprites + 3 * 8 + 1   ; the cursor's Y
MENU_ROW_0_Y equ $70
MENU_ROW_1_Y equ $78
MENU_ROW_2_Y equ $80
SFX_MENU_CHOICE equ $C7
SFX_FEE_REFUSED equ $D7
GAME_FEE_HIGH equ $01         ; 100, as w_bcd_counter3's two BCD bytes
MENU_SONG equ $0135
STEP_FEE_REFUSED equ 16
STEP_MENU_LEFT equ 28
STEP_SECOND_SCREEN equ 32
MENU_LEFT_FRAMES equ $40
LCDC_SCREEN_ON equ $93        ; LCD, sprites and BG on, tiles 8000, map 9800

; Field FIELD (1 Y, 3 X, 4 frame, 5 attribute XOR) of menu record RECORD (1-5).
menu_record_field macro record, field, value
  ld a, value
  ld (w_scene_sprites + (record - 1) * 8 + field), a
  endm

; Step 1, with the LCD on: the screen built with the LCD off, its handler,
; records and song, then the fade started and the LCD on again.
  org $4058
menu_set_up:
  call switch_lcd_off
  call clear_work_area
  di
  call install_menu_vblank_handler
  call disable_stat_handler
  ei
  call clear_shadow_oam
  ld a, $3F
  ld (w_load_bank), a
  ld hl, $5744
  ld bc, $8000
  call decode_run_length_from_bank
  call set_up_screen_3f_645d
  ld bc, $994F
  call draw_best_score
  ld bc, $99CD
  call draw_total_counter
  xor a
  ldh (rSCY), a
  ldh (h_scroll_y), a
  ldh (rSCX), a
  ldh (h_scroll_x), a
  call set_screen_fade_targets
  ldh a, (h_xqv_flag)
  and a
  jr z, .no_xqv
  ld a, $19
  call xqv_packet
.no_xqv:
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld hl, w_scene_sprites
  ld bc, 5 * 8
  call fill_bytes
  menu_record_field 1, 1, $60
  menu_record_field 1, 3, $40
  menu_record_field 1, 5, $01
  menu_record_field 2, 1, $40
  menu_record_field 2, 3, $1C
  menu_record_field 2, 4, 2
  menu_record_field 2, 5, $02
  menu_record_field 3, 1, $40
  menu_record_field 3, 3, $78
  menu_record_field 3, 4, 4
  menu_record_field 4, 1, MENU_ROW_0_Y
  menu_record_field 4, 3, $20
  menu_record_field 4, 4, 6
  menu_record_field 4, 5, $03
  menu_record_field 5, 1, $84
  menu_record_field 5, 3, $38
  menu_record_field 5, 4, 8
  menu_record_field 5, 5, $04
  ld a, 1
  ld (w_fade_active), a
  ld a, high(MENU_SONG)
  ld (w_level_music), a
  ld a, low(MENU_SONG)
  ld (w_level_music + 1), a
  call restart_level_song
  jp start_screen_fade

; The NQV fade targets of the screens of game state 16.
set_screen_fade_targets:
  ld a, $E4
  ld (w_fade_bgp), a
  ld a, $6C
  ld (w_fade_obp0), a
  ld a, $C4
  ld (w_fade_obp1), a
  ret

; Step 3, every frame: the records animated and drawn, then Down, Up, B, or
; A and Start, the first of them newly pressed.
  org $4140
menu_step:
  call draw_menu_records
  call end_sprite_frame
  ld a, (w_joy_pressed)
  bit 7, a
  jr nz, .down
  bit 6, a
  jr nz, .up
  bit 1, a
  jr nz, .b
  and $09
  ret z
  request_effect SFX_MENU_CHOICE
  ld a, (w_s16_menu_cursor)
  and a
  jp z, leave_level_to_map
  dec a
  jr nz, .play
  call stop_all_sound
  ld a, STEP_SECOND_SCREEN
  ld (w_game_substate), a
  ret
.play:
  ld a, GAME_FEE_HIGH
  ld (w_bcd_counter3), a
  xor a
  ld (w_bcd_counter3 + 1), a
  ld hl, w_game_substate
  inc (hl)
  ret
.b:
  xor a
  ld (w_s16_menu_cursor), a
  ld a, MENU_ROW_0_Y
  ld (MENU_RECORD_4_Y), a
  request_effect SFX_MENU_CHOICE
  xor a
  ld (w_step_timer + 1), a
  ld a, MENU_LEFT_FRAMES
  ld (w_step_timer), a
  ld a, STEP_MENU_LEFT
  ld (w_game_substate), a
  ret
.down:
  ld hl, w_s16_menu_cursor
  ld a, (hl)
  cp 2
  ret z
  inc (hl)
  jr .place
.up:
  ld hl, w_s16_menu_cursor
  ld a, (hl)
  and a
  ret z
  dec (hl)
.place:
  ld a, (hl)
  and a
  jr z, .row_0
  dec a
  jr z, .row_1
  ld a, (w_bcd_counter6)
  and a
  jr nz, .row_2
  ld a, (w_bcd_counter6 + 1)
  and a
  jr nz, .row_2
  ld a, MENU_ROW_0_Y
  ld (MENU_RECORD_4_Y), a
  request_effect SFX_FEE_REFUSED
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld a, STEP_FEE_REFUSED
  ld (w_game_substate), a
  ret
.row_2:
  ld a, MENU_ROW_2_Y
  ld (MENU_RECORD_4_Y), a
  request_effect SFX_MENU_MOVE
  ret
.row_0:
  request_effect SFX_MENU_MOVE
  ld a, MENU_ROW_0_Y
  ld (MENU_RECORD_4_Y), a
  ret
.row_1:
  request_effect SFX_MENU_MOVE
  ld a, MENU_ROW_1_Y
  ld (MENU_RECORD_4_Y), a
  ret

; Records 1-4 as the menu animates them, each drawn after its step; records
; 1 and 2 change every 15 frames, record 3 stands still.
draw_menu_records:
  call animate_menu_record_1
  call draw_s16_menu_record_1
  call animate_menu_record_2
  call draw_s16_menu_record_2
  call draw_s16_menu_record_3
  call animate_menu_cursor
  call draw_s16_menu_record_4
  ret


; Step 4, every frame: records 1-3 change faster (every 7, 7 and 11 frames);
; one unit of the fee a frame, the whole rest on A, B or Start, and the
; fade-out towards the play screen once it is all taken.
  org $4224
fee_tally:
  call animate_tally_record_1
  call draw_s16_menu_record_1
  call animate_tally_record_2
  call draw_s16_menu_record_2
  call animate_tally_record_3
  call draw_s16_menu_record_3
  call animate_menu_cursor
  call draw_s16_menu_record_4
  call end_sprite_frame
  ld a, (w_bcd_counter3)
  ld hl, w_bcd_counter3 + 1
  or (hl)
  jr nz, .take
  call stop_all_sound
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret
.take:
  ld a, (w_joy_pressed)
  and $0B
  jp nz, take_whole_fee
  jp take_fee_unit
