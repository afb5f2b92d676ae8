; Game state 6: the screen shown once all three progress totals reach 100. It
; fades the previous picture out, lays out its own picture and ten sprite
; records, fades in, starts its song and, after 255 run frames, leaves on a
; new press of A, B or Start. The soft reset stays locked from the set-up to
; the exit.

STATE6_SONG equ $0135
STATE6_RUN_FRAMES equ $FF       ; run frames before input is accepted
STATE6_EXIT_BUTTONS equ PAD_A | PAD_B | PAD_START
STATE6_LCDC equ $87             ; LCD, background and 8x16 objects on, tiles 8800-97FF

; The records: 0-7 in w_scene_sprites, 8 and 9 behind the shadow OAM.
STATE6_RECORD_0 equ w_scene_sprites
STATE6_RECORD_1 equ w_scene_sprites + 8
STATE6_RECORD_2 equ w_scene_sprites + 16
STATE6_RECORD_3 equ w_scene_sprites + 24
STATE6_RECORD_4 equ w_scene_sprites + 32
STATE6_RECORD_5 equ w_scene_sprites + 40
STATE6_RECORD_6 equ w_scene_sprites + 48
STATE6_RECORD_7 equ w_scene_sprites + 56
STATE6_RECORD_8 equ w_scene_sprites2
STATE6_RECORD_9 equ w_scene_sprites2 + 8
; Their fields.
STATE6_FIELD_Y equ 1
STATE6_FIELD_X equ 3
STATE6_FIELD_FRAME equ 4
STATE6_FIELD_ATTR equ 5
STATE6_FIELD_PHASE equ 6
STATE6_FIELD_COUNTER equ 7

; A record's initial fields from Y on, with A = 0 stored as its counter.
; Records 0, 1 and 6 are written out, storing A for their zero fields.
state6_record macro record, y, x, frame, attr, phase
  ld hl, record + STATE6_FIELD_Y
  ld (hl), y
  inc l
  inc l
  ld (hl), x
  inc l
  ld (hl), frame
  inc l
  ld (hl), attr
  inc l
  ld (hl), phase
  inc l
  ld (hl), a
  endm

  org $4000
state6_screen:
  ld a, (w_game_substate)
  rst $28
  dw next_substate, fade_out, state6_set_up, fade_in, state6_run

; Sub-state 2, with the LCD off: the picture, the records, the fade-in's
; targets and the song; the LCD goes on last.
state6_set_up:
  ld a, 1
  ld (w_soft_reset_lock), a
  call switch_lcd_off
  xor a
  ldh (rIF), a
  ld a, 1
  ldh (rIE), a
  call install_standard_vblank_handler
  call disable_stat_handler
  call fill_bg_map_9800
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, $65
  ld (w_load_bank), a
  ld hl, state6_tiles_monochrome
  call decode_tiles_from_load_bank
  call load_state6_map_monochrome
  jr .records
.colour:
  ld a, $25
  ld (w_load_bank), a
  ld hl, state6_tiles
  ld bc, $8000
  call decode_run_length_from_bank
  call load_state6_maps_and_palettes
.records:
  xor a
  ld hl, STATE6_RECORD_0 + STATE6_FIELD_Y
  ld (hl), $60
  inc l
  inc l
  ld (hl), $50
  inc l
  ld (hl), a
  inc l
  ld (hl), a
  inc l
  ld (hl), a
  inc l
  ld (hl), a
  ld hl, STATE6_RECORD_1 + STATE6_FIELD_Y
  ld (hl), $72
  inc l
  inc l
  ld (hl), $4A
  inc l
  ld (hl), $12
  inc l
  ld (hl), $03
  inc l
  ld (hl), a
  inc l
  ld (hl), a
  state6_record STATE6_RECORD_2, $38, $FF, $04, $14, $0F
  state6_record STATE6_RECORD_3, $38, $FF, $04, $02, $0E
  state6_record STATE6_RECORD_4, $38, $FF, $04, $02, $0D
  state6_record STATE6_RECORD_5, $38, $FF, $04, $14, $0C
  ld hl, STATE6_RECORD_6 + STATE6_FIELD_Y
  ld (hl), $40
  inc l
  inc l
  ld (hl), $34
  inc l
  ld (hl), $10
  inc l
  ld (hl), $01
  inc l
  ld (hl), a
  inc l
  ld (hl), a
  state6_record STATE6_RECORD_7, $40, $6C, $11, $01, $27
  state6_record STATE6_RECORD_8, $10, $54, $10, $01, $14
  state6_record STATE6_RECORD_9, $10, $4C, $11, $01, $13
  xor a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rSCY), a
  ldh (rSCX), a
  ld (w_fade_step), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $E6
  ld (w_fade_obp1), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .song
  ld a, $0B
  call xqv_packet
.song:
  xor a
  ld (w_anim_tiles_delay), a
  ld a, STATE6_RUN_FRAMES
  ld (w_step_timer), a
  ld a, STATE6_SONG >> 8
  ld (w_level_music), a
  ld a, STATE6_SONG & $FF
  ld (w_level_music + 1), a
  ld a, 1
  ld (w_fade_active), a
  call restart_level_song
  call start_fade_in
  ld a, STATE6_LCDC
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; 415D-4164 are unused.

; Sub-state 4, every frame: the records, then the test for the exit.
  org $4165
state6_run:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ; The monochrome drawer fills the shadow OAM upward: each record is
  ; updated and drawn in turn, 0 to 9.
  call step_state6_sequence
  call draw_state6_record_0
  call blink_state6_record_1
  call sweep_state6_record_2
  call draw_state6_record_2
  call sweep_state6_record_3
  call draw_state6_record_3
  call sweep_state6_record_4
  call draw_state6_record_4
  call sweep_state6_record_5
  call draw_state6_record_5
  call pace_state6_record_6
  call move_state6_record_6
  call draw_state6_record_6
  call pace_state6_record_7
  call move_state6_record_7
  call draw_state6_record_7
  call pace_state6_record_8
  call move_state6_record_8
  call draw_state6_record_8
  call pace_state6_record_9
  call move_state6_record_9
  call draw_state6_record_9
  jr .end_frame
.colour:
  ; The colour drawer fills it downward: all updates first, then the draws
  ; from record 9 to 0, so record 0 still takes the lowest slots.
  call step_state6_sequence
  call sweep_state6_record_2
  call sweep_state6_record_3
  call sweep_state6_record_4
  call sweep_state6_record_5
  call pace_state6_record_6
  call move_state6_record_6
  call pace_state6_record_7
  call move_state6_record_7
  call pace_state6_record_8
  call move_state6_record_8
  call pace_state6_record_9
  call move_state6_record_9
  call draw_state6_record_9
  call draw_state6_record_8
  call draw_state6_record_7
  call draw_state6_record_6
  call draw_state6_record_5
  call draw_state6_record_4
  call draw_state6_record_3
  call draw_state6_record_2
  call blink_state6_record_1
  call draw_state6_record_0
.end_frame:
  call end_sprite_frame
  ld hl, w_step_timer
  ld a, (hl)
  and a
  jr z, .input
  dec (hl)
  ret
.input:
  ld a, (w_joy_pressed)
  and STATE6_EXIT_BUTTONS
  jr nz, state6_exit
  ret

; The request is cleared before the exit's far call tests it, so the screen
; never comes back.
state6_exit:
  xor a
  ld (w_soft_reset_lock), a
  ld (w_state6_request), a
  jp leave_level_to_map

; The colour model's picture: its tile map, attribute map and palettes.
  org $4519
load_state6_maps_and_palettes:
  ld hl, state6_tile_map
  ld bc, $9800
  ld a, $25
  ld (w_load_bank), a
  call decode_run_length_from_bank
  ld a, 1
  ldh (rVBK), a
  ld hl, state6_attribute_map
  ld bc, $9800
  call decode_run_length_from_bank
  xor a
  ldh (rVBK), a
  ld hl, state6_bg_palettes
  call load_bg_palettes
  ld hl, state6_obj_palettes
  call load_obj_palettes
  ret

; The monochrome model's tile map, 1010 cells: the last 14 keep tile 7F.
load_state6_map_monochrome:
  ld hl, state6_tile_map_monochrome
  ld bc, $9800
  ld a, $65
  ld (w_load_bank), a
  call decode_bytes_from_load_bank
  ret
