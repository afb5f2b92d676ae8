; What bank 21 does for the level around the other screens: the test of the
; level's bit in w_level_bits2, and the reload of the level's picture after a
; screen that used the tile memory, the palettes and the VBlank handler.

; A = 1 with Z clear when the bit of w_level is set in w_level_bits2, else
; A = 0 with Z set; C = w_level, DE = w_level >> 3, HL its byte. One branch
; per bit number, each ending in the shared answer.
  org $65E8
test_current_level_bit2:
  ld a, (w_level)
  ld c, a
  srl a
  srl a
  srl a
  ld e, a
  ld d, 0
  ld hl, w_level_bits2
  add hl, de
  ld a, c
  and 7
  jr z, .bit_0
  cp 1
  jr z, .bit_1
  cp 2
  jr z, .bit_2
  cp 3
  jr z, .bit_3
  cp 4
  jr z, .bit_4
  cp 5
  jr z, .bit_5
  cp 6
  jr z, .bit_6
  bit 7, (hl)
  jp .answer
.bit_6:
  bit 6, (hl)
  jp .answer
.bit_5:
  bit 5, (hl)
  jp .answer
.bit_4:
  bit 4, (hl)
  jp .answer
.bit_3:
  bit 3, (hl)
  jp .answer
.bit_2:
  bit 2, (hl)
  jp .answer
.bit_1:
  bit 1, (hl)
  jp .answer
.bit_0:
  bit 0, (hl)
.answer:
  jr nz, .set
  ld a, 0
  ret
.set:
  ld a, 1
  ret

; The level's picture back with the LCD off, from what its start stored: the
; VBlank code, every tile set, the objects' graphics, the palettes, the status
; line, the song and the window; the BG map at 9800 and the level map stay.
; The caller switches the LCD on and starts the fade.
  org $6643
restore_level_graphics:
  call install_level_vblank_handler
  call build_level_interrupt_handlers
  call clear_shadow_oam
  xor a
  ld (w_pause_state), a
  ld (w_object_halt), a
  call load_level_tiles3
  ld a, (w_object_set)
  call load_object_set
  call load_screen_graphics
  ld a, (w_level_tiles1_bank)
  ld (w_load_bank), a
  call load_level_tiles1
  ld a, (w_level_tiles2_bank)
  ld (w_load_bank), a
  call load_level_tiles2
  call load_anim_tiles
  call clear_music_replaced
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (w_level_xqv_palette)
  call xqv_command
  jr .status_line
.colour:
  ld a, (w_level_palette_set)
  call load_level_palettes
.status_line:
  call draw_progress_status_line
  call set_level_song
  ld a, 1
  ld (w_fade_active), a
  call draw_player_unless_off
; One pass of the objects on their halted path draws them where they stand.
  ld a, 1
  ld (w_object_halt), a
  call update_objects
  xor a
  ld (w_object_halt), a
  ld a, (w_wy_value)
  ldh (rWY), a
  ld a, (w_wx_value)
  ldh (rWX), a
  ret

  org $6719
clear_music_replaced:
  xor a
  ld (w_music_replaced), a
  ret
