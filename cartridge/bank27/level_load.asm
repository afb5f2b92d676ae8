; The level load sequence of the level set-up, once the level's data are in
; memory: entry, player, screen graphics, camera, the level's VBlank handler
; and its code, the starting view with its objects, the first drawing, the
; LCDC value and the window status line. Runs with the LCD off.

RESUMED_GAME equ $3C          ; bits of w_level_load_flags

  org $52F7
load_level:
  call reset_entry_state
  call set_up_level_entry
  ld a, (w_level_load_flags)
  and RESUMED_GAME
  jr z, .fresh_start
  call reset_player_to_standing
  jr .player_placed
.fresh_start:
  call place_player_at_entry
.player_placed:
  call load_screen_graphics
  call $2FC9                  ; the additional sprite palette
  call place_camera
  call set_stream_camera
  call copy_level_vblank_handler
  call generate_bg_update_code
  call_with_sram_bank_1 fill_whole_view
  ld a, (w_level_load_flags)
  and RESUMED_GAME
  jr nz, .objects_restored
  call_with_sram_bank_1 spawn_whole_view
.objects_restored:
  level_fade_targets
  update_objects_held
  call place_player_on_screen
  call draw_player_unless_off
  ld a, LCDC_SCREEN
  ld (w_lcdc_value), a
  call write_status_line
  ret
