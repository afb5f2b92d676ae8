; Step 6: the play screen built after the fee, with its VBlank and STAT
; handlers, the arc sprites below the screen and the 256 move kinds of the
; game drawn from DIV; its song started and the fade-in next.

ARC_SPRITE_HIDDEN_Y equ $C0
PLAY_SCREEN_SONG equ $0000

  org $4265
play_screen_set_up:
  call send_xqv_border_25
  call switch_lcd_off
  call fill_bg_map_9800
  call stat_interrupt_off
  xor a
  ld (rIF), a                 ; long form
  ld a, $01
  ld (rIE), a                 ; long form
  call install_play_vblank_handler
  call install_play_stat_handler
  call fill_bg_map_9800
  call clear_shadow_oam
  ld a, (h_kqv_flag)          ; long form
  and a
  jr nz, .colour_tiles
  nop                         ; spacers: the tile decode's call stands at 429A
  nop
  nop
  nop
  nop
  nop
  ld a, $68
  ld (w_load_bank), a
  ld hl, $4000
  call decode_tiles_from_load_bank
  jr .maps
.colour_tiles:
  ld a, $28
  ld (w_load_bank), a
  ld hl, $621A
  ld bc, $8000
  call decode_run_length_from_bank
.maps:
  call load_play_screen_map
  call load_play_screen_panels
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ld a, ARC_SPRITE_HIDDEN_Y
  ld (w_s16_arc_sprite_a), a
  ld (w_s16_arc_sprite_b), a
  call set_screen_fade_targets
  call fill_kind_sequence
  ld a, high(PLAY_SCREEN_SONG)
  ld (w_level_music), a
  ld a, low(PLAY_SCREEN_SONG)
  ld (w_level_music + 1), a
  ld a, 1
  ld (w_fade_active), a
  call restart_level_song
  ldh a, (h_xqv_flag)
  and a
  jr z, .no_xqv
  ld a, $1A
  call xqv_packet
.no_xqv:
  jp start_screen_fade

; The kinds of moves 0-255: 0-3 in moves 0-9, the first B (4) in move 10,
; 0-4 in moves 11-14, the first A (5) in move 15, then any of 0-5.
  org $430B
fill_kind_sequence:
  ld hl, w_s16_kind_sequence
  ld d, 10
.first_ten:
  ld c, 4
  call number_below_c
  ld (hl+), a
  dec d
  jr nz, .first_ten
  ld a, 4
  ld (hl+), a
  ld d, 4
.with_b:
  ld c, 5
  call number_below_c
  ld (hl+), a
  dec d
  jr nz, .with_b
  ld a, 5
  ld (hl+), a
  ld d, 240
.with_a:
  ld c, 6
  call number_below_c
  ld (hl+), a
  dec d
  jr nz, .with_a
  ret

; A = ((DIV + 255) mod 256) mod C, counted one pass per count of DIV, so that
; the time a call takes depends on the value it read; B = 0 and Z set.
  org $51BA
number_below_c:
  ldh a, (rDIV)
  ld b, a
.restart:
  xor a
.count:
  dec b
  ret z
  inc a
  cp c
  jr z, .restart
  jr .count

; The play screen's VBlank handler to C800.
  org $51D1
install_play_vblank_handler:
  ld hl, play_vblank_handler
  ld de, w_vblank_handler
  ld b, PLAY_VBLANK_HANDLER_SIZE
  call copy_short
  ret
