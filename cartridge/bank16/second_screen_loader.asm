; The closing-screen loader of every scene, in one call: a blank screen with
; the LCD off, the closing screen's graphics, the far calls into RAM, the fade
; targets, the split frame with its main-area scroll from the section's
; opening preset, the three actors, the line-interrupt handler with the line
; interrupt off, the palettes on the colour model, the song and the fade.

CLOSING_SCREEN_FAMILY equ 2
CLOSING_SCREEN_SONG equ $012F
COLOUR_EFFECT_CLOSING_SCREEN equ 2

  org $6A8F
load_closing_scene_screen:
  call switch_lcd_off
  call prepare_scene_screen
  ld a, CLOSING_SCREEN_FAMILY
  ld (w_screen_family), a
  call load_screen_graphics_for_model
  call load_screen_maps_for_model
  call install_motion_snippet
  call install_tile_reveal_snippet
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $FE
  ld (w_fade_obp1), a
  ld a, 1
  ld (w_scene_busy), a
  ld (w_raster_mode), a
  ld (w_raster_scroll_source), a
  xor a
  ld (w_timeline_phase), a
  call place_closing_screen_actors
  call section_opening_preset
  ; The preset took the timeline's first step; the section takes it itself.
  xor a
  ld (w_timeline_step), a
  ld a, (w_raster_main_scy_src)
  ld (w_raster_main_scy), a
  ld a, (w_raster_main_scx_src)
  ld (w_raster_main_scx), a
  ; The handler's installation and the palette request stand at their fixed
  ; addresses, past bytes that nothing runs.
  jr .handler

  org $6AE2
.handler:
  call install_sequencer_stat_handler
  call switch_line_interrupt_off
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .song
  ld a, COLOUR_EFFECT_CLOSING_SCREEN
  ld (w_kqv_effect), a
  call run_colour_effect
.song:
  screen_loader_song CLOSING_SCREEN_SONG
  ld a, SCREEN_LCDC_ON
  ldh (rLCDC), a
  jp next_scene_step
