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
  ldh a, (h_sram_bank)
  push af
  ld a, 1
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call fill_whole_view
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (w_level_load_flags)
  and RESUMED_GAME
  jr nz, .objects_restored
  ldh a, (h_sram_bank)
  push af
  ld a, 1
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call spawn_whole_view
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
.objects_restored:
  xor a
  ld (w_player_anim_counter), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld a, $D2
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ld a, 1
  ld (w_object_halt), a
  call update_objects
  xor a
  ld (w_object_halt), a
  call place_player_on_screen
  call draw_player_unless_off
  ld a, LCDC_SCREEN
  ld (w_lcdc_value), a
  call write_status_line
  ret
