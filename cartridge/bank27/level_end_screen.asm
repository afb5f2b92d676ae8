; Sub-state 0x51: the level-end screen built in one frame with the LCD off:
; tiles, map (with attributes and palettes on the colour model), both
; counters, the player's start frame, up to two scene sprites, the screen's
; VBlank handler and song; then a fade prepared and the LCD on.

SCENE_RECORD_1 equ w_scene_sprites + 8
SCENE_RECORD_3 equ w_scene_sprites + 24
RECORD_Y equ 1
RECORD_X equ 3
RECORD_FRAME equ 4
RECORD_ATTR equ 5
RECORD_COUNTERS equ 6
STAGE_TIMED equ $51
SONG_LEVEL_END equ $0128
SONG_LEVEL_END_SCENE equ $0129
ANIM_TALLY equ $5269          ; frame table of bank 04
LCDC_SCREEN equ $87
XQV_LEVEL_END equ 5

  org $471E
set_up_level_end_screen:
  ld a, 1
  ld (w_soft_reset_lock), a
  call switch_lcd_off
  xor a
  ld (w_anim_tiles_hold), a
  ld (w_entry_gfx_switch), a
  ld (w_state4_door), a
  ld (w_level_kind), a
  ldh (rIF), a
  ld a, 1
  ld (rIE), a
  call install_level_end_vblank_handler
  call disable_stat_handler
  call fill_bg_map_9800
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome_tiles
  ld a, $26
  ld (w_load_bank), a
  ld hl, $4146
  ld bc, $8800
  call decode_run_length_from_bank
  jr .tiles_loaded
.monochrome_tiles:
  ld a, $66
  ld (w_load_bank), a
  ld hl, $5800
  ld bc, $8800
  call decode_run_length_from_bank
.tiles_loaded:
  call $0CDB                  ; the level's picture at 8FA0
  call load_tile_block
  ld a, (w_progress_flags)
  bit 6, a
  jr nz, .alternative_tiles
  ld a, high(ANIM_TALLY)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TALLY)
  ld (w_player_anim_table + 1), a
  ld a, 0
  ld (w_player_frame), a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  jp .player_placed
.alternative_tiles:
  call load_alt_tileset_1
.player_placed:
  ld a, $80
  ld (w_player_screen_y), a
  ld a, $30
  ld (w_player_screen_x), a
  call load_level_end_map
  ld bc, $98E3
  call draw_level_counter
  ld bc, $98EC
  call draw_total_counter
  ld a, (w_stage_code)
  cp STAGE_TIMED
  jr z, .timed_stage
  ld hl, SCENE_RECORD_1 + RECORD_Y
  ld (hl), $80
  inc l
  inc l
  ld (hl), $7A
  inc l
  inc l
  ld (hl), 1
  inc l
  ld (hl), 0
  inc l
  ld (hl), 0
  ld a, (w_level_bit1_set)
  and a
  jr nz, .second_sprite
  xor a
  ld (SCENE_RECORD_1 + RECORD_FRAME), a
  ld a, high(SONG_LEVEL_END)
  ld (w_level_music), a
  ld a, low(SONG_LEVEL_END)
  ld (w_level_music + 1), a
  jr .camera
.second_sprite:
  ld a, 2
  ld (SCENE_RECORD_1 + RECORD_FRAME), a
  ld hl, SCENE_RECORD_3 + RECORD_Y
  ld (hl), $70
  inc l
  inc l
  ld (hl), $7A
  inc l
  ld (hl), 3
  inc l
  ld (hl), 7
  inc l
  xor a
  ld (hl+), a
  ld (hl), a
  ld a, high(SONG_LEVEL_END_SCENE)
  ld (w_level_music), a
  ld a, low(SONG_LEVEL_END_SCENE)
  ld (w_level_music + 1), a
  jr .camera

  org $47FE
.timed_stage:
  ld a, high(SONG_LEVEL_END_SCENE)
  ld (w_level_music), a
  ld a, low(SONG_LEVEL_END_SCENE)
  ld (w_level_music + 1), a
  call update_best_time
.camera:
  xor a
  ldh (h_camera_y), a
  ldh (h_camera_y + 1), a
  ldh (h_camera_x), a
  ldh (h_camera_x + 1), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rSCY), a
  ldh (rSCX), a
  xor a
  ld (w_fade_step), a
  ld a, $D2
  ld (w_fade_bgp), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .no_xqv
  ld a, XQV_LEVEL_END
  call $3144                  ; Super Quorvel command packet
.no_xqv:
  xor a
  ld (w_anim_tiles_delay), a
  ld a, 1
  ld (w_fade_active), a
  call $128F                  ; the song started after a stop
  call $1D1E                  ; start the palette fade
  ld a, LCDC_SCREEN
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret
