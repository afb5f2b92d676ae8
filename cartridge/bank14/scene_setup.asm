; The set-up of one page of the scripted scene screens, a step of their step
; lists: with the LCD off it clears the screen work area, loads the page's
; graphics, installs the two handlers, places the bands and the actors, asks
; for the page's song and starts the fade-in; then the step list goes on.

; The animated tiles of a page: DELAY and tile PAGE, the first frame loaded.
page_anim_tiles macro delay, page
  ld a, delay
  ld (w_anim_tiles_delay), a
  ld a, page
  ld (w_anim_tiles_page), a
  call load_anim_tiles
  xor a
  ld (w_anim_tiles_frame), a
  ld (w_anim_tiles_counter), a
  endm

; The pending byte of the VBlank write queue cleared.
clear_vram_queue macro
  xor a
  ld (w_vram_queue), a
  endm

; The split scroll of scenes 1, 9 and 10 cleared, with the queue.
clear_split_scx_and_queue macro
  xor a
  ld (w_scene_split_scx), a
  ld (w_scene_split_scx + 1), a
  ld (w_vram_queue), a
  endm

; Bands closed, LYC interrupt off: the first page of a scene.
closed_page macro
  call set_bands_closed
  call switch_lyc_interrupt_off
  endm

; Bands open at SCX 0, LYC interrupt on, in two calls.
open_page_00 macro
  call set_bands_open_scx_00
  call switch_lyc_interrupt_on
  endm

; Tail A: the scenes' song, 0x0133 during the title's demonstration.
  org $4CB3
page_tail_song:
  ld a, (w_alt_scene_flag)
  and a
  ld c, $1C
  jr z, .song
  ld c, $33
.song:
  ld a, $01
  ld (w_level_music), a
  ld a, c
  ld (w_level_music + 1), a
  jr page_tail_resume

; Tail B: the effects stopped, the song of w_level_music resumed.
  org $4CCB
page_tail_resume:
  ld a, $FF
  ldh (h_sfx_request), a
  ld a, $00
  ldh (h_sfx_request + 1), a
  call restart_level_song
; Tail C: the fade-in started and the LCD on (window off, BG map 9C00, tile
; data 8800-97FF, 8x16 sprites).
page_tail_lcd_on:
  call start_fade_in
  ld a, $8F
  ldh (rLCDC), a
; Tail D: the step list's next step.
end_scene_step:
  ld hl, w_game_substate
  inc (hl)
  xor a
  ld (w_scene_timer), a
  ret

scene_1_pages:
  page_dispatch
  dw scene_1_page_0
  dw scene_1_page_1
  dw scene_1_page_2
  dw scene_1_page_3
  dw scene_1_page_4
  dw scene_1_page_5
  dw scene_1_page_6

; Outside the title's demonstration the first page changes no song.
scene_1_page_0:
  clear_split_scx_and_queue
  ld a, $FB
  ld (w_fade_bgp), a
  closed_page
  call set_up_actors_1_0
  ld a, (w_alt_scene_flag)
  and a
  jr nz, page_tail_silent
  jp page_tail_lcd_on

scene_1_page_1:
  call set_bands_open_with_lyc
  page_anim_tiles $06, $03
  call set_up_actors_1_1
  jp page_tail_song

scene_1_page_2:
  open_page_00
  call set_up_actors_1_2
  jp page_tail_song

scene_1_page_3:
  call set_bands_open_scx_60
  call switch_lyc_interrupt_on
  call set_up_actors_1_3
  jp page_tail_song

scene_1_page_4:
  call set_bands_open_with_lyc
  call set_up_actors_1_4
  jp page_tail_song

scene_1_page_5:
  call set_bands_open_scx_60
  call switch_lyc_interrupt_on
  call set_up_actors_1_5
  jp page_tail_song

scene_1_page_6:
  call set_bands_open_with_lyc
  call set_up_actors_1_6
; Tail E: no song (0xFF00, beyond the sound table), 0x0133 during the title's
; demonstration.
page_tail_silent:
  ld a, (w_alt_scene_flag)
  and a
  ld a, $FF
  ld c, $00
  jr z, .song
  ld a, $01
  ld c, $33
.song:
  ld (w_level_music), a
  ld a, c
  ld (w_level_music + 1), a
  jp page_tail_resume

  org $4D84
set_bands_open_with_lyc:
  call set_bands_open_scx_00
  jp switch_lyc_interrupt_on

scene_2_pages:
  page_dispatch
  dw scene_2_page_0
  dw scene_2_page_1
  dw scene_2_page_2

; Also the first page of scene 7.
scene_2_page_0:
  clear_vram_queue
  closed_page
  page_anim_tiles $06, $03
  call set_up_actors_2_0
  jp page_tail_song

scene_2_page_1:
  call set_bands_open_scx_60
  call switch_lyc_interrupt_on
  call set_up_actors_2_1
  jp page_tail_song

scene_2_page_2:
  open_page_00
  call set_up_actors_2_2
  jp page_tail_song

scene_3_pages:
  page_dispatch
  dw scene_3_page_0
  dw scene_3_page_1

scene_3_page_0:
  clear_vram_queue
  closed_page
  call set_up_actors_3_0
  jp page_tail_song

scene_3_page_1:
  open_page_00
  page_anim_tiles $08, $02
  call set_up_actors_3_1
  jp page_tail_song

scene_4_page:
  closed_page
  call set_up_actors_4
  jp page_tail_song

scene_5_pages:
  page_dispatch
  dw scene_5_page_0
  dw scene_5_page_1
  dw scene_5_page_2

scene_5_page_0:
  clear_vram_queue
  closed_page
  call set_up_actors_5_0
  jp page_tail_song

scene_5_page_1:
  call set_bands_open_scy_90
  call switch_lyc_interrupt_on
  call set_up_actors_5_1
  jp page_tail_song

scene_5_page_2:
  open_page_00
  call set_up_actors_5_2
  jp page_tail_song

scene_6_pages:
  page_dispatch
  dw scene_6_page_0
  dw scene_6_page_1
  dw scene_6_page_2

scene_6_page_0:
  clear_vram_queue
  closed_page
  call set_up_actors_6_0
  jp page_tail_silent

; Pages 1 and 2 open the bands after placing their actors.
scene_6_page_1:
  call set_up_actors_6_1
  jr scene_6_open

scene_6_page_2:
  ld a, $92
  ld (w_fade_obp1), a
  call set_up_actors_6_2
scene_6_open:
  open_page_00
  jp page_tail_song

scene_7_pages:
  page_dispatch
  dw scene_2_page_0
  dw scene_7_page_1

scene_7_page_1:
  call set_bands_open_scx_10
  call switch_lyc_interrupt_on
  page_anim_tiles $06, $03
  call set_up_actors_7_1
  jp page_tail_song

scene_8_pages:
  page_dispatch
  dw scene_8_page_0
  dw scene_8_page_1

scene_8_page_0:
  clear_vram_queue
  closed_page
  call set_up_actors_8_0
  jp page_tail_song

scene_8_page_1:
  call set_bands_open_scx_60
  call switch_lyc_interrupt_on
  page_anim_tiles $06, $02
  call set_up_actors_8_1
  jp page_tail_song

scene_10_page:
  clear_split_scx_and_queue
  closed_page
  page_anim_tiles $06, $0D
  call set_up_actors_10
  jp page_tail_song

scene_9_page:
  clear_split_scx_and_queue
  closed_page
  call set_up_actors_9
  jp page_tail_song

scene_11_pages:
  page_dispatch
  dw scene_11_page_0
  dw scene_11_page_1
  dw scene_11_page_2

scene_11_page_0:
  closed_page
  call set_up_actors_11_0
  jp page_tail_song

scene_11_page_1:
  open_page_00
  call set_up_actors_11_1
  jp page_tail_song

scene_11_page_2:
  call set_bands_open_scy_90
  call switch_lyc_interrupt_on
  call set_up_actors_11_0
  jp page_tail_song

; The bands' defaults: 40 steps of one line, no speed shift.
set_band_defaults:
  ld a, $28
  ld (w_band_steps), a
  ld a, 1
  ld (w_band_speed), a
  ld a, 0
  ld (w_band_speed_shift), a
  ret

  org $4F54
set_up_scene_page:
  call switch_lcd_off
  ld hl, w_screen_family
  ld bc, $03FB                ; D005-D3FF
  xor a
  call fill_bytes
  call fill_bg_map_9800
  call clear_shadow_oam
  ld a, (h_kqv_flag)          ; long form
  sub 1
  call z, clear_attribute_maps
  call install_bank12_copy_routine
  call load_initial_obj_palettes
  call set_player_palette
  ld a, 0
  ld (w_screen_family), a
  call load_screen_graphics_for_model
  call load_screen_maps_for_model
  call install_scene_vblank_handler
  xor a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rSCX), a
  ldh (rSCY), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  ld a, 1
  ld (w_fade_active), a
  ld a, $FF                   ; song 0xFF00, high byte first
  ld (w_level_music), a
  ld a, $00
  ld (w_level_music + 1), a
  ld a, 1
  ld (w_scene_tasks), a
  ld (w_bands_on), a
  call set_band_defaults
  call install_band_raster_handler
  call send_scene_xqv_packet
  ld a, (w_screen_state)
  rst $28
  dw scene_page_none
  dw scene_1_pages
  dw scene_2_pages
  dw scene_3_pages
  dw scene_4_page
  dw scene_5_pages
  dw scene_6_pages
  dw scene_7_pages
  dw scene_8_pages
  dw scene_9_page
  dw scene_10_page
  dw scene_11_pages
scene_page_none:
  ret

; The LYC interrupt switched off or on at once. Writing 0 to IF also drops
; every other pending request.
switch_lyc_interrupt_off:
  ld hl, rSTAT
  res 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  res 1, (hl)
  ret

switch_lyc_interrupt_on:
  ld hl, rSTAT
  set 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  set 1, (hl)
  ret
