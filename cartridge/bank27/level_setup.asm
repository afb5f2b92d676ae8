; Sub-state 0x0D: a level built from nothing in one frame with the LCD off,
; then the common tail that the area change shares: LCD on with a fade
; prepared, and the play group and raster effects of the level's kind.

; Kinds 3 and 5: the top band's handler (TOP_HANDLER) and the field's
; installed with interrupts off, the LY=LYC interrupt from line 0, the splits'
; scroll cleared, both bands at the screen's scroll.
start_top_band macro top_handler
  di
  call top_handler
  call install_field_handler
  ei
  xor a
  ldh (rIF), a
  ldh (rLYC), a
  ld hl, rIE
  set 1, (hl)
  ld a, STAT_LYC_SOURCE
  ldh (rSTAT), a
  xor a
  ld (w_split_scroll), a
  ld (w_split_scroll + 1), a
  ld (w_quake_timer), a
  ldh a, (h_scroll_y)
  ld (w_field_scroll_y), a
  ld (w_band_scroll_y), a
  ret
  endm

  org $40C6
set_up_level:
  call switch_lcd_off
  call install_standard_vblank_handler
  call disable_stat_handler
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
; The seventh checksum of the three copies of the save header.
  ld (s_map_checksum), a
  ld (s_map_checksum + $100), a
  ld (s_map_checksum + $200), a
  ld (s_map_checksum + 1), a
  ld (s_map_checksum + $101), a
  ld (s_map_checksum + $201), a
  call fill_bg_map_9800
  call clear_shadow_oam
  call $10EA                  ; far call 0A:4079, the level start
  call $0A38                  ; far call 20:4794, the level's tile behaviours
  call load_level
  call $0FAD                  ; far call 02:424E, the level's song
  call install_tile_copy_routine
  ld a, (w_wy_value)
  ldh (rWY), a
  ld a, (w_wx_value)
  ldh (rWX), a

; Also the end of the area change.
start_level_display:
  call stat_interrupt_off
  call $1D1E                  ; start the palette fade
  ld a, (w_lcdc_value)
  ldh (rLCDC), a
  ld a, (w_level_kind)
  cp $30
  jr nc, .fixed_screen
  cp $20
  jr nc, .free
  cp $10
  jr c, .sectioned
  ld a, $20
  ld (w_game_substate), a
  ret
.free:
  ld a, $30
  ld (w_game_substate), a
  ret
.fixed_screen:
  ld a, $40
  ld (w_game_substate), a
  ret
.sectioned:
  call $2A7C                  ; far call 05:77CA, the view's section
  ld a, $10
  ld (w_game_substate), a
  ld a, (w_level_kind)
  cp 2
  jr z, .bottom_band
  cp 3
  jr z, .top_band
  cp 1
  jr z, .locking_screen
  cp 4
  jr z, .field_scroll_only
  cp 5
  jr z, .top_band_in_hblank
  ret
; The lock position: the start camera X + 0x78.
.locking_screen:
  ldh a, (h_camera_x + 1)
  add $78
  ld (w_lock_camera_x + 1), a
  ldh a, (h_camera_x)
  adc 0
  ld (w_lock_camera_x), a
  ret
.bottom_band:
  di
  call install_bottom_band_handler
  ei
  xor a
  ldh (rIF), a
  ld a, BOTTOM_BAND_LINE
  ldh (rLYC), a
  ld hl, rIE
  set 1, (hl)
  ld a, STAT_LYC_SOURCE
  ldh (rSTAT), a
  ldh a, (h_scroll_y)
  ld (w_field_scroll_y), a
  add 8
  ld (w_band_scroll_y), a
  xor a
  ld (w_split_scroll), a
  ld (w_quake_timer), a
  ret
.top_band:
  start_top_band install_top_band_handler
.field_scroll_only:
  xor a
  ldh (rLYC), a
  ld (w_quake_timer), a
  ldh a, (h_scroll_y)
  ld (w_field_scroll_y), a
  ld (w_band_scroll_y), a
  ret
.top_band_in_hblank:
  start_top_band install_hblank_top_band_handler
