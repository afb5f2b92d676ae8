; The band layouts that a page's set-up starts from: closed (the top and
; bottom bands meet at lines 70 and 72) or open (the middle band from line 32
; to line 111), with the middle band's scroll.

; The closed layout's edges, then the step count kept for the closing.
  org $501C
set_closed_band_edges:
  ld a, $48
  ld (w_band_bottom_start), a
  ld (w_band_bottom_start_latched), a
  ldh (rLYC), a
  ld a, $46
  ld (w_band_top_end), a
  ld (w_band_top_end_latched), a
save_band_steps:
  ld a, (w_band_steps)
  ld (w_band_steps_saved), a
  ret

  org $503A
set_bands_closed:
  xor a
  ld (w_band_pace_mask), a
  ld a, $E0
  ldh (h_scroll_y), a
  ld (w_band_mid_scy), a
  jr set_closed_band_edges

; Open with the middle band's SCX 0x60, then the shared part: SCX = A, SCY 0xE0.
  org $5049
set_bands_open_scx_60:
  ld a, $60
set_bands_open_scx_a:
  ldh (h_scroll_x), a
  ld (w_band_mid_scx), a
  ldh (rSCX), a
  ld a, $E0
set_bands_open_scy_a:
  ldh (h_scroll_y), a
  ld (w_band_mid_scy), a
  ld a, $28
  ld (w_band_top_scy), a
  ld a, $D8
  ld (w_band_bottom_scy), a
  ld a, $80
  ld (w_band_opened), a
  ld a, $6F
  ld (w_band_bottom_start), a
  ld (w_band_bottom_start_latched), a
  ld a, $1F
  ld (w_band_top_end), a
  ld (w_band_top_end_latched), a
  ldh (rLYC), a
  jr save_band_steps

  org $507C
set_bands_open_scx_00:
  xor a
  jr set_bands_open_scx_a

  org $5086
set_bands_open_scx_10:
  ld a, $10
  jr set_bands_open_scx_a

; Open with SCX 0 and the middle band's SCY 0x90.
  org $5091
set_bands_open_scy_90:
  xor a
  ldh (h_scroll_x), a
  ld (w_band_mid_scx), a
  ldh (rSCX), a
  ld a, $90
  jr set_bands_open_scy_a
