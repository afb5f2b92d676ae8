; Sub-states 0xN3, the area change: in one frame with the LCD off, the area
; that the player's position now lies in (entry, player, graphics, camera,
; background, objects), ending in the level set-up's tail. Sub-states 0xN4,
; the block-chain frame: one step of the chain and the frame work that play
; needs while the objects stand still.

  org $4606
change_area:
  call switch_lcd_off
  ld a, (w_state4_door)
  and a
  jr z, .screen_kept
  call $1010                  ; far call 21:6643, the level screen restored
  xor a
  ld (w_state4_door), a
  ld a, (w_door_saved_scroll)
  ldh (h_scroll_y), a
  ld a, (w_door_saved_scroll + 1)
  ldh (h_scroll_x), a
.screen_kept:
  call $37FF                  ; far call 08:66F8, the objects back to the map
  call $0785                  ; far call 08:7198, the object slots reset
  ld a, 0
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
; The entry of the point 16 pixels above the player.
  ld a, (w_player_y + 1)
  sub $10
  ld (w_player_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ld (w_player_y), a
  ld hl, w_player_y
  call find_screen_of_position
  call reset_entry_state
  ld a, (w_level_entry)
  ld (w_saved_level_entry), a
  call set_up_level_entry
  call fill_bg_map_9800
  call clear_shadow_oam
  call place_player_at_entry
  call load_screen_graphics
  call $2FC9                  ; the additional sprite palette
  call place_camera
  call set_stream_camera
  ld a, (w_door_info)
  bit 6, a
  jr z, .object_map_kept
  call $12AC                  ; the level's object map unpacked again
.object_map_kept:
  xor a
  ld (w_door_info), a
  call flip_toggle_blocks
  call_with_sram_bank_1 fill_whole_view
  call_with_sram_bank_1 spawn_whole_view
  level_fade_targets
  call write_status_line
  call place_player_on_screen
  call draw_player_unless_off
  update_objects_held
  ld a, (w_wy_value)
  ldh (rWY), a
  ld a, (w_wx_value)
  ldh (rWX), a
  call $0FAD                  ; far call 02:424E, the level's song
  ld a, (w_special_entry)
  and a
  jr z, .music_kept
; Music request 0xFF00: stop the music.
  xor a
  ld (w_music_request + 1), a
  ld a, $FF
  ld (w_music_request), a
.music_kept:
  jp start_level_display

  org $46E7
chain_frame:
  call run_block_chain
  scroll_from_camera
  call draw_player_unless_off
  map_sram_bank_1
  ld a, (w_chain_state)
  bit CHAIN_PACED, a
  jr z, .immediate
  call $136D                  ; far call 0B:4000, the background stream
  call apply_block_change
.immediate:
  di
  call generate_bg_update_code
  ei
  restore_sram_bank
  call $0FC1                  ; far calls 02:4107 and 24:5400, the effects
  call end_sprite_frame
  ret
