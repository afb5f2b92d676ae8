; The Super Quorvel border change of the scene screens: the adapter's picture
; masked, the handheld screen blanked, the level's border uploaded through a
; far-call snippet in RAM, the mask removed. Reached only with an adapter.

; BC delay units.
xqv_delay macro units
  ld bc, units
  call xqv_delay_frames
  endm

  org $5273
change_scene_border:
  ld hl, w_xqv_border_request ; the blanking clears it
  ld a, (hl)
  push af
  ld a, (w_scene_request)
  and a
  jr z, .border_mode
  ld a, $0D
  call xqv_command
  jr .masked
.border_mode:
  ld a, $00
  call xqv_command
.masked:
  xqv_delay 2
  ld hl, xqv_mask_on_packet
  call xqv_send_packet
  xqv_delay 2
  call blank_scene_screen
  pop af
  ld hl, w_xqv_border_request
  ld (hl), a
  rst $28
  dw border_0_entry
  dw border_1_entry
  dw border_2_entry
  dw border_3_entry
  dw border_4_entry
  dw border_5_entry
  dw border_6_entry
  dw border_7_entry

; The upload through the snippet, a plain screen, the mask off.
upload_scene_border:
  call w_farcall_snippets
  ld a, (w_scene_request)
  and a
  jr z, .plain
  ld a, $FF
.plain:
  ldh (rBGP), a
  ld hl, xqv_mask_off_packet
  call xqv_send_packet
  xqv_delay 2
  ld a, (w_xqv_border_request)
  ld (w_xqv_border), a
  xor a
  ld (w_xqv_border_request), a
  inc a
  ld (w_fade_active), a
  ret

; Adapter packets: command 0x17 (screen mask), one packet, mask 3 and 0.
  org $53ED
xqv_mask_on_packet:
  db $B9, $03
  ds 14
xqv_mask_off_packet:
  db $B9, $00
  ds 14

; The screen blank with the LCD on, the minimal VBlank handler installed.
blank_scene_screen:
  call switch_lcd_off
  ld hl, rSTAT
  res 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  res 1, (hl)
  ld hl, w_screen_family
  ld bc, $03FB                ; D005-D3FF
  xor a
  call fill_bytes
  call fill_bg_map_9800
  call clear_shadow_oam
  call install_blank_screen_vblank_handler
  xor a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rSCX), a
  ldh (rSCY), a
  ld a, $E4
  ldh (rBGP), a
  ldh (rOBP0), a
  ldh (rOBP1), a
  ld a, $81
  ldh (rLCDC), a
  ret
