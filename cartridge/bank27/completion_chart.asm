; The third record screen: a chart 512 pixels tall, the map at 9800 above the
; one at 9C00, which comes in through the window as the view scrolls down, then
; replaces the background. The view scrolls down, rests, scrolls back up,
; rests, until A or B.

CHART_RESTING_AT_TOP equ $81
CHART_SCROLLING_UP equ $80
WINDOW_BELOW_SCREEN equ $90
LCDC_CHART_LOWER equ $CF

  org $4E1A
set_up_completion_chart:
  call switch_lcd_off
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_tiles
  ld a, $42
  ld (w_load_bank), a
  ld hl, $4000
  call $08DB                  ; two-plane tiles from bank w_load_bank
  call $0B28                  ; the two maps, their attributes and palettes
  jr .marks
.colour_tiles:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $4370
  ld bc, $8000
  call decode_run_length_from_bank
  call $0B28                  ; the two maps, their attributes and palettes
.marks:
  call $06D1                  ; far call 01:770A, the completion marks
  call $06E5                  ; far call 21:5243, the VBlank handler
  call stat_interrupt_off
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_y_high), a
  ldh (h_scroll_x), a
  ld a, 1
  ld (w_fade_active), a
  call $128F                  ; the song started after a stop
  ld a, $D2
  ld (w_fade_bgp), a
  ld a, $D0
  ld (w_fade_obp0), a
  ld a, $2C
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  xqv_packet_if_present XQV_RECORD_SCREEN
  ld a, LCDC_WINDOW_SCREEN
  ld (w_lcdc_value), a
  xor a
  ldh (h_scroll_y), a
  ld a, WINDOW_BELOW_SCREEN
  ld (w_wy_value), a
  xor a
  ld (w_chart_scroll_phase), a
  ld hl, chart_sprite_records
  ld de, w_scene_sprites + 8
  ld c, CHART_SPRITE_RECORDS
.next_record:
  ld a, (hl+)                 ; the record's address, low byte first
  ld e, a
  ld a, (hl+)
  ld d, a
  xor a
  ld (de), a
  inc de
  ld a, (hl+)                 ; Y
  ld (de), a
  inc de
  xor a
  ld (de), a
  inc de
  ld b, 3                     ; X, frame, attributes
.record_bytes:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .record_bytes
  xor a
  ld (de), a
  inc de
  ld (de), a
  dec c
  jr nz, .next_record
  call $1D1E                  ; start the palette fade
  ld a, 7
  ldh (rWX), a
  ld (w_wx_value), a
  ld a, (w_lcdc_value)
  ldh (rLCDC), a
  ld a, (w_wy_value)
  ldh (rWY), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Address, Y, X, frame, attributes of each record.
chart_sprite_records:
  dw w_scene_sprites + $08
  db $F0, $18, $0F, $03
  dw w_scene_sprites + $10
  db $F0, $90, $0B, $01
  dw w_scene_sprites + $18
  db $98, $48, $14, $04
  dw w_scene_sprites + $20
  db $50, $80, $16, $04
  dw w_scene_sprites + $28
  db $C8, $38, $17, $04
  dw w_scene_sprites + $30
  db $28, $50, $17, $04
  dw w_scene_sprites + $38
  db $38, $88, $15, $04
  dw w_scene_sprites2
  db $98, $70, $18, $04
  dw w_scene_sprites2 + $08
  db $D8, $40, $19, $04
CHART_SPRITE_RECORDS equ (@ - chart_sprite_records) / 6

  org $4F6F
run_completion_chart:
  call scroll_completion_chart
  call $0A60                  ; far call 21:671E, the chart's sprites
  call end_sprite_frame
  ld a, (w_joy_pressed)
  and PAD_A | PAD_B
  ret z
  jp NEXT_SUBSTATE_WITH_SOUND

; One pixel of the view s (h_scroll_y_high:h_scroll_y) per frame, with the
; window's line and the background map that go with it.
scroll_completion_chart:
  ld hl, w_chart_scroll_phase
  ld a, (hl)
  and a
  jr z, .down
  cp CHART_SCROLLING_UP
  jr z, .up
  inc (hl)                    ; resting
  ret
.down:
  ld hl, h_scroll_y
  inc (hl)
  jr nz, .same_page
  inc l
  inc (hl)
.same_page:
  ldh a, (h_scroll_y_high)
  and a
  jr nz, .down_in_lower_map
; The window rises with the chart from s = 0x71 on.
  ldh a, (h_scroll_y)
  cp $71
  ret c
  ld hl, w_wy_value
  dec (hl)
  ret
.down_in_lower_map:
  ldh a, (h_scroll_y)
  dec a
  jr nz, .bottom_test
  ld a, LCDC_CHART_LOWER
  ld (w_lcdc_value), a
  ret
.bottom_test:
  cp $70
  ret nz
  ld a, $70
  ldh (h_scroll_y), a
  ld a, 1
  ld (w_chart_scroll_phase), a
  ret
.up:
  ld hl, h_scroll_y
  ld a, (hl)
  sub 1
  ld (hl+), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  jr c, .at_top
  and a
  jr nz, .up_in_lower_map
  ldh a, (h_scroll_y)
  cp $70
  jr z, .window_hidden
  ret c
  ld hl, w_wy_value
  inc (hl)
  ret
.window_hidden:
  ld a, WINDOW_BELOW_SCREEN
  ld (w_wy_value), a
  ret
.up_in_lower_map:
  ldh a, (h_scroll_y)
  and a
  ret nz
  ld a, LCDC_WINDOW_SCREEN
  ld (w_lcdc_value), a
  xor a
  ld (w_wy_value), a
  ret
.at_top:
  xor a
  ldh (h_scroll_y), a
  ldh (h_scroll_y_high), a
  ld a, CHART_RESTING_AT_TOP
  ld (w_chart_scroll_phase), a
  ret
